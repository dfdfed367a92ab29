/*
 * Fills components and records from content, binds events to actions, and copies fields when a
 * tree is cloned. All three run a class's `Describe` against a `Fields`, whose state decides the
 * outcome: with `_node` set, `Visit` reads each field as it is named; without it, fields are
 * merely listed, for `Copy` to pair up; with `_wantedAction` set, the matching method is kept for
 * `BindActions`. A `FieldValue` carries the text together with its element and origin, so that
 * paths can be resolved and `Fail` can name the place.
 */
#include "platform/content/Fields.h"

#include <charconv>
#include <stdexcept>

#include "platform/content/ContentCheck.h"
#include "platform/content/ContentNode.h"
#include "platform/content/SceneBuilder.h"
#include "platform/device/Log.h"
#include "platform/scene/Component.h"
#include "platform/scene/Scene.h"

namespace {

constexpr std::size_t NOWHERE = std::string_view::npos;

template <class Number>
Number ParseNumber(const FieldValue& source, std::string_view text) {
    Number number{};
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), number);
    // The whole text must be used up, so "12px", an empty text and "1.5" for an integer all fail.
    // `from_chars` accepts "inf" and "nan", which the last test turns away.
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(static_cast<double>(number))) {
        source.Fail(std::is_integral_v<Number> ? "this is no whole number" : "this is no number");
    }
    return number;
}

// Several matches are a fault instead of a silent pick, since the choice would then hang on the
// order of objects in the scene.
SceneObject* Only(const FieldValue& source, const std::vector<SceneObject*>& matches) {
    if (matches.size() > 1) {
        source.Fail(fmt::format("{} and {} are equally near", matches[0]->Path(), matches[1]->Path()));
    }
    return matches.empty() ? nullptr : matches.front();
}

/// Looks below `origin`, then below each of its ancestors.
SceneObject* FindOutward(const FieldValue& source, SceneObject& origin, std::string_view name) {
    const SceneObject* searched = nullptr;
    // `searched` becomes the level just left, whose subtree has been covered. From Handle inside
    // Door inside Room, "Lamp" is sought below Handle, then below Door, then below Room.
    for (SceneObject* level = &origin; level; searched = std::exchange(level, level->Parent())) {
        if (SceneObject* found = Only(source, SceneBuilder::NearestNamed(*level, name, searched))) return found;
        // Tried after the objects below, so a child named like its ancestor wins over that
        // ancestor.
        if (level->Name() == name) return level;
    }
    return nullptr;
}

SceneObject& Resolve(const FieldValue& source, SceneObject* origin, std::string_view path) {
    if (path.starts_with('@')) {
        SceneObject* original = Resources::Find<SceneObject>(path.substr(1));
        if (!original) source.Fail("there is no such template");
        return *original;
    }
    SceneObject* object = path.starts_with('/') ? &Scene::Root() : origin;
    if (!object) source.Fail("outside a scene, only a template ('@path') can be named");
    // In "Door/Handle", Door is sought outward from `origin`, but Handle only below the Door that
    // was found.
    bool outward = object == origin;
    // A path without any names skips the loop and gives the starting object, which lets an action
    // written without a path act on `origin`.
    for (const std::string_view name : SplitList(path, '/')) {
        if (name == "..") {
            object = object->Parent();
        } else if (name != ".") {
            object =
                outward ? FindOutward(source, *object, name) : Only(source, SceneBuilder::NearestNamed(*object, name));
        }
        if (!object) source.Fail(fmt::format("there is no object '{}'", name));
        // Cleared by "." and ".." as well, so "./Lamp" looks only below `origin` and "../Lamp"
        // only below its parent.
        outward = false;
    }
    return *object;
}

Component* ComponentNamed(const SceneObject& object, std::string_view name) {
    for (const auto& component : object.ComponentList()) {
        if (Registry::NameOf(*component) == name) return component.get();
    }
    return nullptr;
}

/// The nearest such component on `origin` or above it, or else the only one in the scene.
Component* NearestComponent(const FieldValue& source, SceneObject* origin, std::string_view name) {
    for (SceneObject* object = origin; object; object = object->Parent()) {
        if (Component* found = ComponentNamed(*object, name)) return found;
    }
    // Made only to learn the class behind the name. An unknown name gives null, which
    // `BindActions` reports.
    const auto sample = Registry::Make<Component>(name);
    if (!sample) return nullptr;
    std::vector<SceneObject*> holders;
    const auto collect = [&, &type = typeid(*sample)](const auto& self, SceneObject& object) -> void {
        for (const auto& component : object.ComponentList()) {
            // The class must match exactly; a component of a derived class does not count.
            if (typeid(*component) == type) holders.push_back(&object);
        }
        for (const auto& child : object.ChildList()) self(self, *child);
    };
    collect(collect, Scene::Root());
    const SceneObject* holder = Only(source, holders);
    return holder ? ComponentNamed(*holder, name) : nullptr;
}

/// "path:Component.Action(argument)", taken apart.
struct ActionText {
    explicit ActionText(std::string_view text) {
        // The argument comes off first, then the path, so that dots and colons inside them are not
        // taken for separators. "Door:Sound.Play(a.b)" gives path "Door", component "Sound",
        // action "Play" and argument "a.b".
        if (const std::size_t open = text.find('('); open != NOWHERE && text.ends_with(')')) {
            argument = text.substr(open + 1, text.size() - open - 2);
            text = text.substr(0, open);
        }
        if (const std::size_t colon = text.find(':'); colon != NOWHERE) {
            path = text.substr(0, colon);
            text.remove_prefix(colon + 1);
        }
        if (const std::size_t dot = text.find('.'); dot != NOWHERE) {
            component = text.substr(0, dot);
            text.remove_prefix(dot + 1);
        }
        action = text;
    }

    std::string_view path;
    std::string_view component;
    std::string_view action;
    // "Play()" holds an empty argument, while "Play" holds none and takes what the event passes.
    std::optional<std::string> argument;
};

}  // namespace

std::vector<float> FieldValue::Numbers(std::size_t least, std::size_t most) const {
    std::vector<float> numbers;
    for (const std::string_view word : SplitList(_text, ' ')) numbers.push_back(ParseNumber<float>(*this, word));
    if (numbers.size() < least || numbers.size() > most) Fail(fmt::format("give {} to {} numbers", least, most));
    return numbers;
}

std::vector<FieldValue> FieldValue::Items() const {
    std::vector<FieldValue> items;
    const auto add = [&](std::string_view text, const ContentNode* owner) -> FieldValue& {
        FieldValue& item = items.emplace_back(text);
        item._name = _name;
        item._owner = owner;
        item._origin = _origin;
        return item;
    };
    // Elements take precedence over text. Each becomes the owner of its item, so a fault in one
    // entry names that entry's own line. The reference from `add` is used at once, because the
    // next `add` may move the items.
    for (const ContentNode* element : _elements) add(element->text, element)._elements = {element};
    if (_elements.empty()) {
        for (const std::string_view text : SplitList(_text, ',')) add(text, _owner);
    }
    return items;
}

SceneObject& FieldValue::Object() const {
    return Resolve(*this, _origin, _text);
}

int FieldValue::Choice(std::span<const std::string_view> names) const {
    if (const std::optional<int> index = enum_names::IndexOf(names, _text)) return *index;
    // The gaps left by values that are no members are dropped from the message.
    std::vector<std::string_view> members(names.begin(), names.end());
    std::erase(members, std::string_view());
    Fail(fmt::format("choose one of {}", fmt::join(members, ", ")));
}

void FieldValue::ReadRecord(Describer record) const {
    if (_elements.size() != 1) Fail("give this field as one child element");
    // `Read` logs the faults of the inner fields itself, so a bad one does not end the reading of
    // the outer record.
    Fields::Read(*_elements.front(), record, _origin);
}

void FieldValue::BindActions(EventBase& event) const {
    // Actions are bound one by one, so those ahead of a failing one stay bound.
    for (const std::string_view written : SplitList(_text, ';')) {
        const ActionText text(written);
        Fields fields;
        // Set before `Describe` runs, because `Fields::Action` ignores every other name. As
        // `_node` stays null, that run reads no content and leaves the component's fields alone.
        fields._wantedAction = text.action;
        Tracked* target = nullptr;
        if (text.component.empty()) {
            // Without a component the target is the object itself, and `SetActive` is the one
            // action on offer.
            target = &Resolve(*this, _origin, text.path);
            fields.Action("SetActive", &SceneObject::SetActive);
        } else {
            Component* component = text.path.empty()
                                       ? NearestComponent(*this, _origin, text.component)
                                       : ComponentNamed(Resolve(*this, _origin, text.path), text.component);
            if (!component) Fail(fmt::format("no component '{}' is there", text.component));
            component->Describe(fields);
            target = component;
        }
        if (!fields._action) Fail(fmt::format("unknown action '{}'", text.action));
        if (!text.argument) {
            event.Bind(target, std::move(fields._action->call));
            continue;
        }
        if (!fields._action->takesArgument) Fail(fmt::format("'{}' takes no argument", text.action));
        try {
            // Converts the argument once now, so a wrong one is reported while loading instead of
            // when the event fires. The argument has no owner, so its fault arrives as
            // `std::invalid_argument` and is given the file and line here.
            fields._action->checkArgument(*text.argument);
        } catch (const std::invalid_argument& error) {
            Fail(error.what());
        }
        // The closure owns its copy of the argument and disregards the text that the event passes.
        event.Bind(target, [call = std::move(fields._action->call), argument = *text.argument](
                               Tracked& on, std::string_view) { call(on, argument); });
    }
}

void FieldValue::Fail(std::string_view message) const {
    // The type of exception matters: `BindActions` catches this one, while `Visit` catches the
    // `ContentError` below. A full message reads `Door.xml:4: Lamp size="x": this is no number`.
    if (!_owner) throw std::invalid_argument(fmt::format("argument '{}': {}", _text, message));
    throw ContentError(_owner->location, fmt::format("{} {}=\"{}\": {}", _owner->name, _name, _text, message));
}

void ReadField(const FieldValue& source, bool& value) {
    constexpr std::string_view NAMES[] = {"false", "true"};
    // The index in `NAMES` is the value, so just these two spellings are accepted; "1" and "True"
    // fail.
    value = source.Choice(NAMES) == 1;
}

void ReadField(const FieldValue& source, int& value) {
    value = ParseNumber<int>(source, source.Text());
}

void ReadField(const FieldValue& source, std::int64_t& value) {
    value = ParseNumber<std::int64_t>(source, source.Text());
}

void ReadField(const FieldValue& source, float& value) {
    value = ParseNumber<float>(source, source.Text());
}

void ReadField(const FieldValue& source, double& value) {
    value = ParseNumber<double>(source, source.Text());
}

void ReadField(const FieldValue& source, std::string& value) {
    value = source.Text();
}

void ReadField(const FieldValue& source, Vec2& value) {
    const std::vector<float> numbers = source.Numbers(1, 2);
    // With one number, front and back are the same element. The lower limit of 1 keeps the list
    // from being empty.
    value = {numbers.front(), numbers.back()};
}

void ReadField(const FieldValue& source, Vec3& value) {
    const std::vector<float> n = source.Numbers(1, 3);
    value = n.size() == 1 ? Vec3(n[0]) : Vec3(n[0], n[1], n.size() == 3 ? n[2] : value.z);
}

void ReadField(const FieldValue& source, Vec4& value) {
    const std::vector<float> numbers = source.Numbers(1, 4);
    if (numbers.size() == 3) source.Fail("give one, two or four numbers");
    // "1 2" becomes 1 2 1 2. Three numbers are refused above, since the fourth place would quietly
    // repeat the first.
    for (int i = 0; i < 4; ++i) value[i] = numbers[i % numbers.size()];
}

void ReadField(const FieldValue& source, Color& value) {
    const std::vector<std::string_view> words = SplitList(source.Text(), ' ');
    if (words.empty() || words.size() > 2) source.Fail("this is no colour");
    // A name missing from the palette gives an empty text, which the length test below turns away.
    const std::string_view hex = words[0].starts_with('#') ? words[0] : ContentNode::Source("Palette").Value(words[0]);
    if (hex.size() != 7 && hex.size() != 9) source.Fail("this is no colour");

    std::uint32_t bits = 0;
    if (std::from_chars(hex.data() + 1, hex.data() + hex.size(), bits, 16).ptr != hex.data() + hex.size()) {
        source.Fail("this is no colour");
    }
    // Six digits get a full alpha byte: "#FF8000" becomes FF8000FF, which gives 1, 128/255, 0 and
    // 1.
    if (hex.size() == 7) bits = bits << 8 | 0xFF;
    const auto channel = [bits](int shift) { return static_cast<float>(bits >> shift & 0xFF) / 255; };
    // A second word replaces the alpha of the hex digits; the two are not multiplied.
    value = {channel(24), channel(16), channel(8),
             words.size() == 2 ? ParseNumber<float>(source, words[1]) : channel(0)};
}

std::vector<FieldValue> Field::CheckedItems() const {
    // `Describe` also runs for copying and for finding actions, where there is no element to take
    // names from.
    if (!_fields._node || !ContentCheck::IsRunning()) return {};
    const std::optional<FieldValue> value = _fields.ValueOf(_name);
    return value ? value->Items() : std::vector<FieldValue>();
}

const Field& Field::Names(std::string_view kind, std::string_view prefix) const {
    for (const FieldValue& item : CheckedItems()) {
        // With prefix "Sounds/", the text "bell, door" notes "Sounds/bell" and "Sounds/door", both
        // at the line of the element that holds the field.
        ContentCheck::Use(kind, fmt::format("{}{}", prefix, item.Text()), _fields._node->location);
    }
    return *this;
}

const Field& Field::Defines(std::string_view kind) const {
    for (const FieldValue& item : CheckedItems()) ContentCheck::Define(kind, item.Text());
    return *this;
}

std::optional<FieldValue> Fields::ValueOf(std::string_view name) const {
    FieldValue value(_node->Value(name));
    for (const ContentNode& child : _node->children) {
        if (child.name == name) value._elements.push_back(&child);
    }
    // An attribute wins over the text of child elements, and an empty one counts as absent. A
    // child element makes the field present even without text, as a record made of attributes
    // needs.
    if (value._text.empty()) {
        if (value._elements.empty()) return std::nullopt;
        value._text = value._elements.front()->text;
    }
    value._name = name;
    value._owner = _node;
    value._origin = _origin;
    return value;
}

Field Fields::Visit(std::string_view name, void* value, const Type& type, bool required) {
    // Listed even when nothing is read: `Read` uses the list to tell unknown names, and `Copy` to
    // pair fields.
    _visited.push_back({name, value, &type});
    if (!_node) return {*this, name};
    try {
        if (const std::optional<FieldValue> source = ValueOf(name)) {
            type.read(*source, value);
        } else if (required) {
            Check(false, fmt::format("'{}' is required", name));
        }
    } catch (const ContentError& error) {
        // A fault costs this field alone, and `Describe` goes on to the next. A value that was
        // already in place may remain or be partly overwritten, as with a list whose second entry
        // fails.
        Log::Fault("{}", error.what());
    }
    return {*this, name};
}

void Fields::Check(bool holds, std::string_view rule) const {
    if (_node && !holds) Log::Fault("{}", _node->location.Explain(fmt::format("{}: {}", _node->name, rule)));
}

void Fields::Read(const ContentNode& node, Describer record, SceneObject* origin) {
    Fields fields;
    fields._node = &node;
    fields._origin = origin;
    // Has to run before the names are compared, as it fills `_visited`. Whatever the element holds
    // beyond those names is reported, which catches misspelt fields.
    record(fields);

    const auto expectKnown = [&](std::string_view name) {
        if (std::ranges::find(fields._visited, name, &Visited::name) != fields._visited.end()) return;
        fields.Check(false, fmt::format("unknown field '{}'", name));
    };
    for (const ContentNode::Attribute& attribute : node.attributes) expectKnown(attribute.name);
    for (const ContentNode& child : node.children) expectKnown(child.name);
}

void Fields::Copy(Describer to, Describer from, const CloneMap& copies) {
    Fields source;
    Fields target;
    from(source);
    to(target);
    // Fields are paired by position, and only their number is compared. `Describe` must therefore
    // name the same fields in the same order whatever values the record holds, or a value would be
    // copied as the wrong type.
    if (source._visited.size() != target._visited.size()) {
        throw std::logic_error("Describe must name the same fields every time");
    }
    for (std::size_t i = 0; i < source._visited.size(); ++i) {
        source._visited[i].type->copy(target._visited[i].value, source._visited[i].value, copies);
    }
}

Tracked* Fields::CopyOf(Tracked* original, const CloneMap& copies) {
    const auto found = copies.find(original);
    // A reference to something inside the cloned tree moves to its copy; one that points outside
    // the tree keeps its target.
    return found == copies.end() ? original : found->second;
}

void Fields::CopyEvent(EventBase& to, const EventBase& from, const CloneMap& copies) {
    // Bindings follow the same rule as references, so a button cloned together with its door works
    // the cloned door.
    to.CopyBindings(from, [&](Tracked* target) { return CopyOf(target, copies); });
}
