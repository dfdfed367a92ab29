#pragma once

#include <string>
#include <vector>

#include "platform/scene/Math.h"

struct Bitmap;

/// The text of an SVG picture and the measures on its root element.
struct Svg {
    /// The nine-slice margins, in the picture's units.
    struct Margins {
        float left = 0, top = 0, right = 0, bottom = 0;

        bool operator==(const Margins&) const = default;
    };

    struct Problem {
        int line;
        std::string message;
    };

    /// Throws `std::runtime_error` when the text is malformed or its measures are missing or impossible.
    explicit Svg(std::string source);

    /// All that the rasteriser would silently draw wrong: unsupported elements and attributes, unknown gradients.
    std::vector<Problem> Check() const;
    /// The picture stretched to exactly this many pixels.
    Bitmap Rasterize(int width, int height) const;

    std::string text;
    Vec2 size{0};
    /// A fraction of the size, from the bottom left. `data-pivot` gives it in the picture's own coordinates.
    Vec2 pivot{0.5f};
    Margins border;
};
