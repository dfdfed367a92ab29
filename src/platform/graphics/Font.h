#pragma once

#include "platform/scene/Math.h"

struct Bitmap;

/// The game's fonts: Comfortaa has Latin, M+ 2 has Japanese and Latin, and MigMix 2P has M+ 2's Cyrillic. Comfortaa's
/// own Cyrillic draws т, д and и as handwriting, which reads as other letters, so every Cyrillic letter comes from
/// the third, whichever font a text prefers.
enum class Typeface { Rounded, Japanese, Cyrillic };

/// One character of one font, measured in ems from its origin on the baseline, y up.
struct Glyph {
    /// The glyph of `preferred`, else of the other font, else null; a Cyrillic letter's is always the Cyrillic font's.
    /// It lives as long as the program. Throws `std::runtime_error` when a font is not installed.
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
