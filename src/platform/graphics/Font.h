#pragma once

#include "platform/scene/Math.h"

struct Bitmap;

/// The game's two fonts: Comfortaa has Latin and Cyrillic, M+ 2 has Japanese and Latin.
enum class Typeface { Rounded, Japanese };

/// One character of one font, measured in ems from its origin on the baseline, y up.
struct Glyph {
    /// The glyph of `preferred`, else of the other font, else null. It lives as long as the program. Throws
    /// `std::runtime_error` when a font is not installed.
    static const Glyph* Find(char32_t character, Typeface preferred);

    /// False for blanks.
    bool HasInk() const { return inkMax.x > inkMin.x; }

    char32_t character = 0;
    Typeface font = Typeface::Rounded;
    float advance = 0;
    Vec2 inkMin{0}, inkMax{0};
};

/// A glyph as a white picture, grown all round by `outline` ems.
struct GlyphImage {
    /// The picture's corners in ems: the ink, the outline and a clear margin for filtering.
    Vec2 Min() const;
    Vec2 Max() const;
    Bitmap Rasterize(int width, int height) const;

    const Glyph* glyph = nullptr;
    float outline = 0;
    /// Canvas units per em.
    float size = 0;
};
