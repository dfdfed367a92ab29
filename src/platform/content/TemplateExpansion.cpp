/*
 * Rewrites a content tree so that uses of templates, repeats, slots, conditions and braces are
 * replaced by plain elements. Apply expands the root's children; Expand fills in the braces of a
 * node, drops it if its conditions fail, and passes Repeat and Use on to functions that call back
 * into Expand. A Scope carries the parameters down and starts afresh for each use, so a template
 * sees just what it was given. Its slots are shared by pointer and emptied as Slot elements take
 * them, which lets ExpandUse see afterwards what found no place.
 */
#include "platform/content/TemplateExpansion.h"

#include <fmt/format.h>

#include <algorithm>
#include <charconv>
#include <deque>
#include <map>
#include <optional>
#include <set>

#include "platform/scene/PerRun.h"

namespace {

// A template that uses itself would expand without end; uses nested this deep are taken for that.
constexpr int MAX_NESTING = 32;
constexpr std::string_view OPERATIONS = "+-*/";
constexpr std::string_view MUST_BE_GIVEN = "?";

using Nodes = std::vector<ContentNode>;
using Slots = std::map<std::string, Nodes, std::less<>>;

PerRun<std::set<std::string, std::less<>>> usedFiles;

/// What one use of a template gave it.
struct Scope {
    std::map<std::string, std::string, std::less<>> parameters;
    Slots* slots = nullptr;
    std::shared_ptr<const ContentLocation> usedAt;
    int nesting = 0;
};

/// Takes a number off the front of the text.
std::optional<double> TakeNumber(std::string_view& text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    if (error != std::errc()) return std::nullopt;
    text.remove_prefix(end - text.data());
    return number;
}

/// Takes a number, or the name of a parameter that is one, off the front of the text.
std::optional<double> TakeOperand(std::string_view& text, const Scope& scope) {
    const auto parameter = scope.parameters.find(text.substr(0, text.find_first_of(OPERATIONS)));
    // A Repeat without `index` or `as` stores a parameter with an empty name. In "-3" the text
    // before the operator is empty as well, so without this check that parameter would be taken
    // instead of the number.
    if (parameter == scope.parameters.end() || parameter->first.empty()) return TakeNumber(text);
    text.remove_prefix(parameter->first.size());
    std::string_view value = parameter->second;
    return TakeNumber(value);
}

/// The value of "name" or "name*2-1"; nothing when the braces held something else, such as a text's "{0}".
std::optional<std::string> Evaluate(std::string_view expression, const Scope& scope) {
    // The lookup stops at the first operator, so a parameter called "max-size" could not be found:
    // it would be sought as "max".
    const auto parameter = scope.parameters.find(expression.substr(0, expression.find_first_of(OPERATIONS)));
    if (parameter == scope.parameters.end()) return std::nullopt;
    if (parameter->first == expression) return parameter->second;

    std::optional<double> value = TakeOperand(expression, scope);
    // Works from left to right without precedence: with size 3, "size+1*2" is 4*2, so 8.
    while (value && !expression.empty()) {
        const char operation = expression.front();
        expression.remove_prefix(1);
        const std::optional<double> operand = TakeOperand(expression, scope);
        if (!operand) return std::nullopt;
        switch (operation) {
            case '+': *value += *operand; break;
            case '-': *value -= *operand; break;
            case '*': *value *= *operand; break;
            case '/': *value /= *operand; break;
            default: return std::nullopt;
        }
    }
    return value ? std::optional(fmt::format("{:g}", *value)) : std::nullopt;
}

std::string Substitute(std::string_view text, const Scope& scope) {
    std::string result;
    for (std::size_t open; (open = text.find('{')) != std::string_view::npos;) {
        const std::size_t close = text.find('}', open);
        if (close == std::string_view::npos) break;
        const std::optional<std::string> value = Evaluate(text.substr(open + 1, close - open - 1), scope);
        // Unknown braces are copied whole: with name = Bo, "Hi {name} {0}" becomes "Hi Bo {0}".
        // Inserted values are not searched again here, so braces inside them stay as text.
        result += text.substr(0, value ? open : close + 1);
        result += value.value_or("");
        text.remove_prefix(close + 1);
    }
    return result += text;
}

std::optional<std::string> TakeValue(ContentNode& node, std::string_view name) {
    const auto found = std::ranges::find(node.attributes, name, &ContentNode::Attribute::name);
    if (found == node.attributes.end()) return std::nullopt;
    std::string value = std::move(found->value);
    node.attributes.erase(found);
    return value;
}

// Both attributes are taken out whatever they say, so neither reaches the result. Empty text and
// "false" count as false, but "0" counts as true.
bool ConditionsHold(ContentNode& node) {
    const auto isTrue = [](const std::string& text) { return !text.empty() && text != "false"; };
    const bool wanted = isTrue(TakeValue(node, "if").value_or("true"));
    const bool unwanted = isTrue(TakeValue(node, "unless").value_or(""));
    return wanted && !unwanted;
}

// Each name is sought breadth first below the object found for the one before, so "Body/Hand" also
// finds a Hand with other objects in between. The nearest match wins; a path without names is the
// root itself.
ContentNode* FindObject(ContentNode& root, std::string_view path) {
    ContentNode* found = &root;
    for (const std::string_view name : SplitList(path, '/')) {
        std::deque<ContentNode*> open{std::exchange(found, nullptr)};
        for (; !open.empty() && !found; open.pop_front()) {
            for (ContentNode& child : open.front()->children) {
                if (child.name != "Object") continue;
                if (!found && child.Value("name") == name) found = &child;
                open.push_back(&child);
            }
        }
        if (!found) break;
    }
    return found;
}

/// Lays the attributes and children of `changes` over `target`.
void Merge(ContentNode& target, ContentNode changes) {
    for (ContentNode::Attribute& attribute : changes.attributes) {
        target.SetValue(attribute.name, std::move(attribute.value));
    }
    for (ContentNode& child : changes.children) {
        ContentNode* existing = nullptr;
        if (child.name == "Set") {
            const std::string path = TakeValue(child, "path").value_or("");
            existing = FindObject(target, path);
            if (!existing) throw ContentError(child.location, fmt::format("the template has no object '{}'", path));
        } else if (target.name == "Object" && child.name != "Object") {
            // A component in the changes alters the first of its name instead of adding a second.
            // A nested object is not matched this way but appended; Set is the way to change an
            // existing one.
            const auto same = std::ranges::find(target.children, child.name, &ContentNode::name);
            if (same != target.children.end()) existing = &*same;
        }
        if (existing) {
            Merge(*existing, std::move(child));
        } else {
            target.children.push_back(std::move(child));
        }
    }
}

void Expand(const ContentNode& source, const Scope& scope, Nodes& into);

Nodes ExpandChildren(const ContentNode& source, const Scope& scope) {
    Nodes children;
    for (const ContentNode& child : source.children) Expand(child, scope, children);
    return children;
}

/// Moves the parameters of `definition` out of `use` into the scope.
void TakeParameters(const ContentNode& definition, ContentNode& use, Scope& scope) {
    // Goes in the order of definition, so a fallback can use an earlier parameter: with width="2",
    // height="{width*2}" gives 4. Attributes of `use` that are no parameters stay behind as
    // changes to the template's root.
    for (const auto& [name, fallback] : definition.attributes) {
        std::string value = TakeValue(use, name).value_or(Substitute(fallback, scope));
        if (value == MUST_BE_GIVEN) throw ContentError(use.location, fmt::format("parameter '{}' is not given", name));
        scope.parameters[name] = std::move(value);
    }
}

/// Moves what is meant for a slot out of `use`: objects, or any element when the template makes no object.
Slots TakeSlotted(ContentNode& use, bool makesObject) {
    Slots slots;
    Nodes rest;
    for (ContentNode& child : use.children) {
        const std::optional<std::string> slot = TakeValue(child, "slot");
        // Without a `slot`, a component stays as a change to the root when the template makes an
        // object, and goes to the unnamed slot when it makes none.
        const bool slotted = slot || child.name == "Object" || (!makesObject && child.name != "Set");
        (slotted ? slots[slot.value_or("")] : rest).push_back(std::move(child));
    }
    use.children = std::move(rest);
    return slots;
}

void ExpandUse(ContentNode use, const Scope& outer, Nodes& into) {
    const std::string path = TakeValue(use, "template").value_or("");
    if (outer.nesting >= MAX_NESTING) throw ContentError(use.location, fmt::format("'{}' uses itself", path));
    const ContentNode* definition = nullptr;
    try {
        definition = &ContentNode::Source(path);
    } catch (const ContentError& error) {
        throw ContentError(use.location, error.what());
    }
    if (definition->name != "Template") throw ContentError(use.location, fmt::format("'{}' is no template", path));
    usedFiles->insert(path);

    // A Use counts as an object here, before it is expanded, since it may produce one.
    const bool makesObject = std::ranges::any_of(
        definition->children, [](const ContentNode& child) { return child.name == "Object" || child.name == "Use"; });
    Slots slots = TakeSlotted(use, makesObject);
    Scope scope{{}, &slots, std::make_shared<ContentLocation>(use.location), outer.nesting + 1};
    TakeParameters(*definition, use, scope);
    Nodes made = ExpandChildren(*definition, scope);

    // A named slot still here met no Slot element; what is left for the unnamed one becomes
    // children of the root.
    for (auto& [name, nodes] : slots) {
        if (!name.empty()) throw ContentError(use.location, fmt::format("'{}' has no slot '{}'", path, name));
        std::ranges::move(nodes, std::back_inserter(use.children));
    }
    if (!made.empty() && (!use.attributes.empty() || !use.children.empty())) {
        if (made.size() > 1) throw ContentError(use.location, fmt::format("'{}' has no single root to change", path));
        Merge(made.front(), std::move(use));
    }
    std::ranges::move(made, std::back_inserter(into));
}

// `repeat` has its braces filled in, for reading the attributes, while `source` keeps the raw
// children, which are expanded again in each pass. The scope is a copy, so the loop's names end
// with the loop.
void ExpandRepeat(const ContentNode& repeat, const ContentNode& source, Scope scope, Nodes& into) {
    const std::vector<std::string_view> items = SplitList(repeat.Value("each"), ',');
    const std::string_view countText = repeat.Value("count");
    if (items.empty() && countText.empty()) throw ContentError(repeat.location, "Repeat needs 'count' or 'each'");
    std::size_t count = items.size();
    if (items.empty()) {
        const char* end = countText.data() + countText.size();
        const auto [stop, error] = std::from_chars(countText.data(), end, count);
        if (error != std::errc() || stop != end) {
            throw ContentError(repeat.location, fmt::format("Repeat count=\"{}\" is no whole number", countText));
        }
    }
    for (std::size_t i = 0; i < count; ++i) {
        // each="red,blue" index="i" as="c" runs with i=0, c=red and then i=1, c=blue.
        scope.parameters[std::string(repeat.Value("index"))] = std::to_string(i);
        scope.parameters[std::string(repeat.Value("as"))] = items.empty() ? std::to_string(i) : std::string(items[i]);
        for (const ContentNode& child : source.children) Expand(child, scope, into);
    }
}

void Expand(const ContentNode& source, const Scope& scope, Nodes& into) {
    ContentNode node{source.name, {}, {}, Substitute(source.text, scope), source.location};
    node.location.usedAt = scope.usedAt;
    node.attributes.reserve(source.attributes.size());
    for (const auto& [name, value] : source.attributes) node.attributes.push_back({name, Substitute(value, scope)});
    // Comes before anything below is expanded, so a dropped element neither loads nor marks as
    // used the templates inside it.
    if (!ConditionsHold(node)) return;

    if (node.name == "Repeat") return ExpandRepeat(node, source, scope, into);
    if (node.name == "Slot") {
        if (!scope.slots) return;
        // Extracting moves the filling out, so a second Slot of the same name gets nothing.
        auto filling = scope.slots->extract(std::string(node.Value("name")));
        if (filling) std::ranges::move(filling.mapped(), std::back_inserter(into));
        return;
    }
    // The children of a Use are expanded here with the caller's scope, so their braces mean the
    // caller's parameters and not the template's.
    node.children = ExpandChildren(source, scope);
    if (node.name == "Use") return ExpandUse(std::move(node), scope, into);
    into.push_back(std::move(node));
}

}  // namespace

ContentNode TemplateExpansion::Apply(const ContentNode& root) {
    ContentNode result{root.name, {}, {}, root.text, root.location};
    Scope scope;
    if (root.name == "Template") {
        // A template expanded as the root gets its fallbacks, as `result` has no attributes to
        // give; a parameter marked "?" therefore throws.
        TakeParameters(root, result, scope);
    } else {
        result.attributes = root.attributes;
    }
    result.children = ExpandChildren(root, scope);
    return result;
}

// Counts templates reached through a Use in this run; being expanded as a root does not mark one.
bool TemplateExpansion::WasUsed(std::string_view path) {
    return usedFiles->contains(path);
}
