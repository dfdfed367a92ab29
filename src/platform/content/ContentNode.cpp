/*
 * Turns XML text into trees of `ContentNode` that remember the line each element stood on.
 * `XmlReader` parses with pugixml and copies names, values and text out of the document, so a tree
 * does not depend on the XML it came from. `Source` keeps one unexpanded tree per path in
 * `sources`; `Load` and `Parse` return what `TemplateExpansion::Apply` makes of a tree.
 */
#include "platform/content/ContentNode.h"

#include <fmt/format.h>

#include <algorithm>
#include <map>
#include <pugixml.hpp>
#include <set>

#include "platform/content/Resources.h"
#include "platform/content/TemplateExpansion.h"
#include "platform/scene/PerRun.h"

namespace {

// Adding to a map does not move its other entries, so references that `Source` gave out earlier
// survive later loads.
PerRun<std::map<std::string, ContentNode, std::less<>>> sources;

/// File names are kept for good, so that a location can hold a mere view of one.
std::string_view Intern(std::string_view file) {
    static std::set<std::string, std::less<>> files;
    return *files.emplace(file).first;
}

class XmlReader {
public:
    XmlReader(std::string_view xml, std::string_view file) : _xml(xml), _file(Intern(file)) {}

    ContentNode Read() {
        pugi::xml_document document;
        const pugi::xml_parse_result result = document.load_buffer(_xml.data(), _xml.size());
        if (!result) throw ContentError(LocationAt(result.offset), result.description());
        return Convert(document.document_element());
    }

private:
    /// Offsets must be asked for in ascending order.
    ContentLocation LocationAt(std::ptrdiff_t offset) {
        const std::size_t end = std::clamp<std::size_t>(offset, _counted, _xml.size());
        _line += static_cast<int>(std::count(_xml.begin() + _counted, _xml.begin() + end, '\n'));
        _counted = end;
        return {_file, _line, nullptr};
    }

    ContentNode Convert(const pugi::xml_node& element) {
        ContentNode node;
        node.name = element.name();
        // Must come before the children are converted: a parent starts ahead of them, which keeps
        // the offsets ascending.
        node.location = LocationAt(element.offset_debug());
        // pugixml gives the first run of text only, so `a<b/>c` yields "a".
        node.text = Trim(element.child_value());
        for (const pugi::xml_attribute& attribute : element.attributes()) {
            // Looking up by name finds the first attribute of that name, so a repeated one differs
            // from what is found.
            if (element.attribute(attribute.name()) != attribute) {
                throw ContentError(node.location, fmt::format("'{}' is given twice", attribute.name()));
            }
            node.attributes.push_back({attribute.name(), attribute.value()});
        }
        for (const pugi::xml_node& child : element.children()) {
            if (child.type() == pugi::node_element) node.children.push_back(Convert(child));
        }
        return node;
    }

    std::string_view _xml;
    std::string_view _file;
    std::size_t _counted = 0;
    int _line = 1;
};

}  // namespace

std::string ContentLocation::Explain(std::string_view message) const {
    std::string text = line > 0 ? fmt::format("{}:{}: {}", file, line, message) : fmt::format("{}: {}", file, message);
    for (const ContentLocation* use = usedAt.get(); use; use = use->usedAt.get()) {
        text += fmt::format(" < {}:{}", use->file, use->line);
    }
    return text;
}

const ContentNode& ContentNode::Source(std::string_view path) {
    if (const auto known = sources->find(path); known != sources->end()) return known->second;
    const std::string file = fmt::format("{}.xml", path);
    const std::optional<std::string> xml = Resources::ReadText(file);
    if (!xml) throw ContentError({Intern(file), 0, nullptr}, "there is no such content file");
    // A reader that throws leaves nothing stored, so the next call for this path reads the file
    // again.
    return sources->emplace(path, XmlReader(*xml, file).Read()).first->second;
}

ContentNode ContentNode::Load(std::string_view path) {
    return TemplateExpansion::Apply(Source(path));
}

ContentNode ContentNode::Parse(std::string_view xml, std::string_view name) {
    return TemplateExpansion::Apply(XmlReader(xml, name).Read());
}

// The view points into this node and lasts only until the attribute changes; `SetValue` may also
// move the others when it adds one.
std::string_view ContentNode::Value(std::string_view attribute) const {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    return found == attributes.end() ? std::string_view() : found->value;
}

void ContentNode::SetValue(std::string_view attribute, std::string value) {
    const auto found = std::ranges::find(attributes, attribute, &Attribute::name);
    if (found == attributes.end()) {
        attributes.push_back({std::string(attribute), std::move(value)});
    } else {
        found->value = std::move(value);
    }
}

std::string_view Trim(std::string_view text) {
    constexpr std::string_view SPACE = " \t\r\n";
    const std::size_t first = text.find_first_not_of(SPACE);
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(SPACE) - first + 1);
}

std::vector<std::string_view> SplitList(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        // The last piece has no separator behind it, hence the limit. With ',' the text "a, ,b"
        // gives "a" and "b", so a piece's index is not its place in the text.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}
