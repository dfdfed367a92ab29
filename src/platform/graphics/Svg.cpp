/*
 * Parses the picture's text afresh for each job: construction takes the measures from the root,
 * the check walks the elements for what cannot be drawn, and rasterising rewrites the root's size
 * in a parsed copy and hands that to SDL_image. The text and the measures are kept between calls
 * but no parsed document is, so a change to the text would leave the measures behind.
 */
#include "platform/graphics/Svg.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <pugixml.hpp>
#include <set>
#include <sstream>
#include <stdexcept>

#include "platform/graphics/Bitmap.h"

namespace {

const std::set<std::string_view> SUPPORTED_ELEMENTS = {
    "svg",     "g",    "defs",  "path", "rect",           "circle",         "ellipse", "line",
    "polygon", "stop", "title", "desc", "linearGradient", "radialGradient", "polyline"};
const std::set<std::string_view> UNSUPPORTED_ATTRIBUTES = {"clip-path", "filter", "mask", "class", "paint-order"};

// Counts the line breaks before the offset, so an offset just past the first break gives 2.
int LineAt(const std::string& text, std::ptrdiff_t offset) {
    return 1 + static_cast<int>(std::ranges::count(std::string_view(text).substr(0, offset), '\n'));
}

// The node points into `document`, which the caller must keep alive for as long as it uses the
// node.
pugi::xml_node ParseRoot(pugi::xml_document& document, const std::string& text) {
    if (const auto result = document.load_buffer(text.data(), text.size()); !result) {
        throw std::runtime_error(fmt::format("line {}: {}", LineAt(text, result.offset), result.description()));
    }
    if (!document.child("svg")) throw std::runtime_error("the root element is not <svg>");
    return document.child("svg");
}

/// Reads an attribute of exactly as many numbers as there are `values`; false when it is absent.
template <class... Floats>
bool ReadNumbers(pugi::xml_node root, const char* name, Floats&... values) {
    const pugi::xml_attribute attribute = root.attribute(name);
    if (!attribute) return false;
    std::istringstream stream(attribute.value());
    // A stream starts with the global locale, under which "1.5" might not read as one number.
    stream.imbue(std::locale::classic());
    // The second read catches leftovers: "48%" gives 48 and then "%", so it throws, as "12 30"
    // does where one number is wanted.
    if (std::string rest; !(stream >> ... >> values) || stream >> rest) {
        throw std::runtime_error(fmt::format("{} must be {} plain number(s)", name, sizeof...(values)));
    }
    return true;
}

// Appends only where there is none, since XML forbids two attributes of one name on an element.
pugi::xml_attribute Attribute(pugi::xml_node node, const char* name) {
    return node.attribute(name) ? node.attribute(name) : node.append_attribute(name);
}

// Parents come before their children, in document order; text and comments are passed over.
void CollectElements(pugi::xml_node node, std::vector<pugi::xml_node>& elements) {
    if (node.type() != pugi::node_element) return;
    elements.push_back(node);
    for (const pugi::xml_node child : node.children()) CollectElements(child, elements);
}

}  // namespace

Svg::Svg(std::string source) : text(std::move(source)) {
    pugi::xml_document document;
    const pugi::xml_node root = ParseRoot(document, text);
    if (!ReadNumbers(root, "width", size.x) || !ReadNumbers(root, "height", size.y) || size.x <= 0 || size.y <= 0) {
        throw std::runtime_error("<svg> needs a width and a height above 0");
    }
    if (Vec2 point; ReadNumbers(root, "data-pivot", point.x, point.y)) {
        // The y axis turns over: a point of (50, 20) in a picture of 100 by 80 gives (0.5, 0.75).
        pivot = {point.x / size.x, 1 - point.y / size.y};
    }
    ReadNumbers(root, "data-border", border.left, border.top, border.right, border.bottom);
    // Opposite margins may meet but not overlap; without the attribute all four are 0 and pass.
    if (std::min({border.left, border.top, border.right, border.bottom}) < 0 || border.left + border.right > size.x ||
        border.top + border.bottom > size.y) {
        throw std::runtime_error("data-border does not fit in the picture");
    }
}

std::vector<Svg::Problem> Svg::Check() const {
    pugi::xml_document document;
    std::vector<pugi::xml_node> elements;
    CollectElements(ParseRoot(document, text), elements);

    // Gathered before any element is judged, so that a shape may use a gradient defined further
    // down.
    std::set<std::string> paints;
    for (const pugi::xml_node element : elements) {
        if (std::string_view(element.name()).ends_with("Gradient")) {
            paints.insert(fmt::format("url(#{})", element.attribute("id").value()));
        }
    }

    std::vector<Problem> problems;
    for (const pugi::xml_node element : elements) {
        const auto report = [&](std::string message) {
            problems.push_back({LineAt(text, element.offset_debug()), std::move(message)});
        };
        if (!SUPPORTED_ELEMENTS.contains(element.name())) report(fmt::format("<{}> cannot be drawn", element.name()));
        for (const pugi::xml_attribute attribute : element.attributes()) {
            const std::string value = attribute.value();
            if (UNSUPPORTED_ATTRIBUTES.contains(attribute.name())) {
                report(fmt::format("the attribute {} cannot be drawn", attribute.name()));
            } else if (value.starts_with("url(") && !paints.contains(value)) {
                // The whole value has to match: with a gradient of id a, "url(#a)" passes, but
                // "url(#a) red" is reported.
                report(fmt::format("{} names no gradient", value));
            }
        }
    }
    return problems;
}

Bitmap Svg::Rasterize(int width, int height) const {
    // Asking SDL for a size would keep the aspect and leave a half-covered last row or column: a seam between tiles.
    pugi::xml_document document;
    const pugi::xml_node root = ParseRoot(document, text);
    // Keeps the drawing's own coordinates: without a viewBox, a new width and height would change
    // how much of the canvas shows, not the scale of what is on it.
    if (!root.attribute("viewBox")) Attribute(root, "viewBox") = fmt::format("0 0 {} {}", size.x, size.y).c_str();
    Attribute(root, "width") = width;
    Attribute(root, "height") = height;
    // Lets the axes scale apart: 100 by 50 drawn at 64 by 64 scales by 0.64 and 1.28.
    Attribute(root, "preserveAspectRatio") = "none";
    std::ostringstream stream;
    document.save(stream, "", pugi::format_raw);
    const std::string sized = stream.str();

    // SDL reads straight from `sized` without a copy, so the string must outlive the source.
    SDL_RWops* source = SDL_RWFromConstMem(sized.data(), static_cast<int>(sized.size()));
    Bitmap bitmap = Bitmap::Take(IMG_LoadSVG_RW(source));
    SDL_RWclose(source);
    // When no pixels come back the answer is 1 by 1, so a caller cannot count on the size it asked
    // for.
    if (bitmap.pixels.empty()) return {1, 1};
    bitmap.Bleed();
    return bitmap;
}
