/*
 * Converts, rescales and saves images held as four bytes a pixel, in the order red, green, blue,
 * alpha. Resampling averages the source area under each new pixel, with colours weighted by alpha
 * so that transparent pixels do not tint the edges. Bleed then gives transparent pixels the colour
 * of a neighbour, so that later filtering across an edge does not mix in a foreign one.
 */
#include "platform/graphics/Bitmap.h"

#include <SDL_image.h>

#include <algorithm>
#include <cmath>
#include <stdexcept>

namespace {

/// How much of pixel `index` lies between `from` and `to`.
float Overlap(int index, float from, float to) {
    // For pixel 2 and the range 2.5 to 4 this is 3 - 2.5 = 0.5. It goes negative for a pixel
    // outside the range, so callers pass only pixels that touch it.
    return std::min(to, index + 1.0f) - std::max(from, static_cast<float>(index));
}

std::uint8_t Byte(float value) {
    return static_cast<std::uint8_t>(std::min(value + 0.5f, 255.0f));
}

}  // namespace

// Takes over the surface and frees it, so the caller must not use it afterwards. Null gives an
// empty bitmap.
Bitmap Bitmap::Take(SDL_Surface* surface) {
    if (!surface) return {};
    Bitmap bitmap(surface->w, surface->h);
    SDL_ConvertPixels(surface->w, surface->h, surface->format->format, surface->pixels, surface->pitch,
                      SDL_PIXELFORMAT_RGBA32, bitmap.pixels.data(), surface->w * 4);
    SDL_FreeSurface(surface);
    return bitmap;
}

Bitmap Bitmap::Resampled(float left, float top, float right, float bottom, int newWidth, int newHeight) const {
    Bitmap result(newWidth, newHeight);
    const float stepX = (right - left) / newWidth, stepY = (bottom - top) / newHeight;
    for (int y = 0; y < newHeight; ++y) {
        const float fromY = std::max(top + y * stepY, 0.0f), toY = std::min<float>(top + (y + 1) * stepY, height);
        for (int x = 0; x < newWidth; ++x) {
            const float fromX = std::max(left + x * stepX, 0.0f), toX = std::min<float>(left + (x + 1) * stepX, width);
            float r = 0, g = 0, b = 0, a = 0;
            for (int row = static_cast<int>(fromY); row < toY; ++row) {
                const float rowShare = Overlap(row, fromY, toY);
                for (int column = static_cast<int>(fromX); column < toX; ++column) {
                    const Pixel pixel = At(column, row);
                    const float weight = pixel.a * rowShare * Overlap(column, fromX, toX);
                    r += pixel.r * weight;
                    g += pixel.g * weight;
                    b += pixel.b * weight;
                    a += weight;
                }
            }
            // Colours are divided by the summed weights, alpha by the full area, including any
            // part outside the source. With steps of 2 and half the area over opaque pixels, alpha
            // is 510 / 4 = 127.5, stored as 128. A sum of zero is skipped, as it would divide by
            // zero.
            if (a > 0) result.At(x, y) = {Byte(r / a), Byte(g / a), Byte(b / a), Byte(a / (stepX * stepY))};
        }
    }
    result.Bleed();
    return result;
}

void Bitmap::Bleed() {
    for (int y = 0; y < height; ++y) {
        const Pixel* rows[] = {&At(0, std::max(y - 1, 0)), &At(0, y), &At(0, std::min(y + 1, height - 1))};
        for (int x = 0; x < width; ++x) {
            if (rows[1][x].a != 0) continue;
            Pixel strongest;
            for (const Pixel* row : rows) {
                for (const int column : {std::max(x - 1, 0), x, std::min(x + 1, width - 1)}) {
                    if (row[column].a > strongest.a) strongest = row[column];
                }
            }
            // Alpha stays 0, so a filled pixel never wins the comparison above for a later one.
            // Colour thus spreads by one pixel only, and working in place is sound.
            At(x, y) = {strongest.r, strongest.g, strongest.b, 0};
        }
    }
}

void Bitmap::SavePng(const std::filesystem::path& file) const {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Pixel*>(pixels.data()), width, height, 32,
                                                              width * 4, SDL_PIXELFORMAT_RGBA32);
    const bool saved = surface && IMG_SavePNG(surface, file.c_str()) == 0;
    // The surface merely borrowed the bitmap's memory, which stays intact; null is accepted here.
    SDL_FreeSurface(surface);
    if (!saved) throw std::runtime_error("cannot write " + file.string() + ": " + SDL_GetError());
}
