/*
 * Measures characters in ems and turns them into white pictures whose alpha is their cover.
 * `Glyph::Find` picks a font, which measures a character on its first request and keeps the
 * answer; `GlyphImage::Rasterize` has the same font render it large and averages that down to the
 * box between `Min` and `Max`. The fonts are shared and hold changing state without a lock, so
 * calls must not overlap between threads.
 */
#include "platform/graphics/Font.h"

#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <stdexcept>
#include <string>
#include <unordered_map>

#include "platform/graphics/Bitmap.h"

namespace {

constexpr const char* ROUNDED_FILE = "/usr/share/fonts/truetype/comfortaa/Comfortaa-Bold.ttf";
constexpr const char* JAPANESE_FILE = "/usr/share/fonts/opentype/mplus/Mplus2-Medium.otf";
/// Its strokes match M+ 2's Medium beside the bold of Comfortaa better than its regular weight does.
constexpr const char* CYRILLIC_FILE = "/usr/share/fonts/truetype/migmix/migmix-2p-bold.ttf";
/// SDL measures in whole pixels, so glyphs are measured at a size where that is exact enough for any other.
constexpr int MEASURING_SIZE = 1000;
/// Glyphs are rendered at least this large and averaged down, which keeps their places true to a fraction of a pixel.
constexpr int MIN_RENDERING_SIZE = 128;
constexpr float MARGIN = 0.08f;

/// A font file and the glyphs measured so far.
class Font {
public:
    // A font is opened on its first use and then lives until the program ends. If opening throws,
    // the static stays unconstructed and the next call tries again.
    static Font& Of(Typeface typeface) {
        switch (typeface) {
            case Typeface::Rounded: {
                static Font rounded(typeface, ROUNDED_FILE);
                return rounded;
            }
            case Typeface::Japanese: {
                static Font japanese(typeface, JAPANESE_FILE);
                return japanese;
            }
            default: {
                static Font cyrillic(typeface, CYRILLIC_FILE);
                return cyrillic;
            }
        }
    }

    // The entry goes in before the font is asked, so a character the font lacks stays as null and
    // is not looked up twice. Each glyph has its own allocation, so pointers handed out stay good
    // as the map grows.
    const Glyph* Find(char32_t character) {
        const auto [entry, isNew] = _glyphs.try_emplace(character);
        int minX = 0, maxX = 0, minY = 0, maxY = 0, advance = 0;
        if (isNew && TTF_GlyphIsProvided32(_measurer.get(), character) &&
            TTF_GlyphMetrics32(_measurer.get(), character, &minX, &maxX, &minY, &maxY, &advance) == 0) {
            constexpr float EM = MEASURING_SIZE;
            entry->second = std::make_unique<Glyph>(
                Glyph{character, _typeface, advance / EM, Vec2(minX, minY) / EM, Vec2(maxX, maxY) / EM});
        }
        return entry->second.get();
    }

    Bitmap Render(char32_t character, int size, int outline) {
        // Size and outline stay set on the handle, so both are set on every call. Measuring has a
        // handle of its own, which therefore stays at `MEASURING_SIZE`.
        TTF_SetFontSize(_renderer.get(), size);
        TTF_SetFontOutline(_renderer.get(), outline);
        return Bitmap::Take(TTF_RenderGlyph32_Blended(_renderer.get(), character, {255, 255, 255, 255}));
    }

private:
    using Handle = std::unique_ptr<TTF_Font, decltype(&TTF_CloseFont)>;

    Font(Typeface typeface, const char* file) : _typeface(typeface), _measurer(Open(file)), _renderer(Open(file)) {}

    static Handle Open(const char* file) {
        TTF_Font* font = TTF_WasInit() || TTF_Init() == 0 ? TTF_OpenFont(file, MEASURING_SIZE) : nullptr;
        if (!font) throw std::runtime_error(std::string("cannot open the font ") + file + ": " + SDL_GetError());
        TTF_SetFontHinting(font, TTF_HINTING_NONE);
        return {font, TTF_CloseFont};
    }

    Typeface _typeface;
    Handle _measurer, _renderer;
    std::unordered_map<char32_t, std::unique_ptr<Glyph>> _glyphs;
};

/// SDL puts a glyph somewhere in a whole line of text; this finds where.
Vec2 InkCenter(const Bitmap& line) {
    // Right and bottom are one past the ink: columns 3 to 6 give 3 and 7, centre 5. Without ink
    // the starting values give the middle of the picture.
    int left = line.width, right = 0, top = line.height, bottom = 0;
    for (int y = 0; y < line.height; ++y) {
        for (int x = 0; x < line.width; ++x) {
            if (line.At(x, y).a < 64) continue;
            left = std::min(left, x);
            right = std::max(right, x + 1);
            top = std::min(top, y);
            bottom = y + 1;
        }
    }
    return Vec2(left + right, top + bottom) / 2.0f;
}

}  // namespace

const Glyph* Glyph::Find(char32_t character, Typeface preferred) {
    constexpr char32_t CYRILLIC_FIRST = 0x0400, CYRILLIC_LAST = 0x052F;
    if (character >= CYRILLIC_FIRST && character <= CYRILLIC_LAST) {
        if (const Glyph* glyph = Font::Of(Typeface::Cyrillic).Find(character)) return glyph;
    }
    if (const Glyph* glyph = Font::Of(preferred).Find(character)) return glyph;
    return Font::Of(preferred == Typeface::Japanese ? Typeface::Rounded : Typeface::Japanese).Find(character);
}

Vec2 GlyphImage::Min() const {
    return glyph->inkMin - (outline + MARGIN);
}

Vec2 GlyphImage::Max() const {
    return glyph->inkMax + (outline + MARGIN);
}

Bitmap GlyphImage::Rasterize(int width, int height) const {
    // A box 1.25 ems tall in 300 pixels needs 240 pixels an em; in 60 pixels it needs 48, so 128
    // is used.
    const int em = std::max(MIN_RENDERING_SIZE, static_cast<int>(height / (Max().y - Min().y)));
    const Vec2 half = (Max() - Min()) * (em / 2.0f);
    const auto render = [&](int stroke) {
        const Bitmap line = Font::Of(glyph->font).Render(glyph->character, em, stroke);
        // Outline and margin grow the box equally on every side, so its centre is the ink's, and a
        // box laid about the centre found here fits with or without a stroke.
        const Vec2 center = InkCenter(line), min = center - half, max = center + half;
        return line.Resampled(min.x, min.y, max.x, max.y, width, height);
    };

    Bitmap image = render(0);
    if (outline > 0) {
        // SDL strokes the contour and leaves the inside hollow.
        const Bitmap contour = render(static_cast<int>(std::lround(outline * em)));
        // Both pictures have the same size and centre, so pixels match by index, and the larger
        // cover is kept.
        std::ranges::transform(image.pixels, contour.pixels, image.pixels.begin(), [](Pixel inside, Pixel edge) {
            return Pixel{255, 255, 255, std::max(inside.a, edge.a)};
        });
    }
    return image;
}
