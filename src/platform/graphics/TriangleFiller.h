/*
 * Each triangle is snapped to a fixed grid, turned to one winding and cut, row by row, to a single
 * run of pixels, which is then blended into the target. Integers alone decide which pixels are
 * covered; floats only shade them, so their rounding can neither open a gap nor fill a pixel
 * twice. The clip is the one bound on what is written, so it must lie within the target.
 */
#pragma once

#include <SDL_rect.h>

#include <algorithm>
#include <cmath>
#include <cstdint>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawList.h"

/// Fills triangles as a graphics card does: a pixel belongs to the triangle that holds its centre, and to exactly one
/// of two that share an edge, so translucent meshes show no seams.
class TriangleFiller {
public:
    TriangleFiller(Bitmap& target, SDL_Rect clip, const Bitmap* texture, Blend blend)
        : _target(target), _clip(clip), _texture(texture), _blend(blend) {}

    void Fill(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Point corners[] = {Snap(a), Snap(b), Snap(c)};
        Edge edges[] = {{corners[1], corners[2]}, {corners[2], corners[0]}, {corners[0], corners[1]}};
        // Twice the signed area. It is also what each edge gives at the corner opposite it, so an
        // edge's value divided by it is that corner's weight.
        const Fixed area = edges[2].At(corners[2]);
        if (area == 0) return;
        // Swapping two corners turns the sign, so this recurses once at most and the edges below
        // are positive inside.
        if (area < 0) return Fill(a, c, b);

        const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
        // Rows are only bounded here; `Narrow` drops those whose centres miss. Heights from 300 to
        // 700 give rows 1 and 2.
        const int top = static_cast<int>(std::max<Fixed>(minY / ONE, _clip.y));
        const int bottom = static_cast<int>(std::min<Fixed>(maxY / ONE + 1, _clip.y + _clip.h));
        const Values atA = ValuesOf(a), toB = ValuesOf(b) - atA, toC = ValuesOf(c) - atA;
        const auto share = [&](Fixed value) { return static_cast<float>(value) / static_cast<float>(area); };
        const Values step = toB * share(edges[1].PerPixel()) + toC * share(edges[2].PerPixel());

        for (int y = top; y < bottom; ++y) {
            Fixed left = _clip.x, right = _clip.x + _clip.w;
            for (const Edge& edge : edges) edge.Narrow(y, left, right);
            if (left >= right) continue;
            const Point first = CenterOf(left, y);
            FillSpan(&_target.At(static_cast<int>(left), y), static_cast<int>(right - left),
                     atA + toB * share(edges[1].At(first)) + toC * share(edges[2].At(first)), step);
        }
    }

private:
    /// Positions are whole 256ths of a pixel, so that two triangles agree exactly on their common edge.
    using Fixed = std::int64_t;
    static constexpr Fixed ONE = 256;
    // Keeps the products in `Edge::At` within 64 bits: differences reach 512 million units, and
    // two products of them about 5e17.
    static constexpr float MAX_COORDINATE = 1e6f;

    struct Point {
        Fixed x, y;
    };

    struct Edge {
        /// Positive on the triangle's side.
        Fixed At(Point point) const {
            return (to.x - from.x) * (point.y - from.y) - (to.y - from.y) * (point.x - from.x);
        }
        Fixed PerPixel() const { return (from.y - to.y) * ONE; }

        /// Cuts the pixels from `left` up to `right` of row `y` down to those on the triangle's side.
        void Narrow(int y, Fixed& left, Fixed& right) const {
            const Fixed slope = PerPixel();
            // A centre exactly on a left or top edge counts as inside. The neighbour runs along
            // the same edge the other way and refuses it, as the 1 taken off below turns "at least
            // 0" into "above 0".
            const bool ownsItsPixels = slope > 0 || (slope == 0 && to.x > from.x);
            const Fixed atZero = At(CenterOf(0, y)) - (ownsItsPixels ? 0 : 1);
            if (slope > 0) {
                // Division rounded up, to the first pixel not below 0: slope 512 and -700 at zero
                // give 1211 / 512 = 2.
                if (atZero < 0) left = std::max(left, (slope - 1 - atZero) / slope);
            } else if (atZero < 0) {
                // The edge's value does not grow to the right, so nothing from column 0 onwards is
                // inside.
                right = 0;
            } else if (slope < 0) {
                // One past the last pixel inside: slope -512 and 1100 at zero give 2 + 1 = 3.
                right = std::min(right, atZero / -slope + 1);
            }
        }

        Point from, to;
    };

    /// What is interpolated across a triangle.
    struct Values {
        Values operator+(const Values& other) const { return {uv + other.uv, color + other.color}; }
        Values operator-(const Values& other) const { return {uv - other.uv, color - other.color}; }
        Values operator*(float factor) const { return {uv * factor, color * factor}; }

        Vec2 uv;
        Vec4 color;
    };

    static Point CenterOf(Fixed x, Fixed y) { return {x * ONE + ONE / 2, y * ONE + ONE / 2}; }

    static Point Snap(const Vertex& vertex) {
        const Vec2 position = glm::clamp(vertex.position, -MAX_COORDINATE, MAX_COORDINATE);
        return {std::llround(position.x * ONE), std::llround(position.y * ONE)};
    }

    static Values ValuesOf(const Vertex& vertex) {
        const Color& color = vertex.color;
        return {vertex.uv, glm::clamp(Vec4(color.r, color.g, color.b, color.a), 0.0f, 1.0f)};
    }

    static Vec4 Channels(Pixel pixel) { return {pixel.r, pixel.g, pixel.b, pixel.a}; }

    /// Bilinear, with the edge texels continuing outwards.
    Vec4 Sample(Vec2 uv) const {
        if (!_texture) return Vec4(255);
        // Texel centres lie at halves: 0.5 across a width of 4 becomes 1.5, midway between texels
        // 1 and 2.
        const float x = std::clamp(uv.x * _texture->width - 0.5f, 0.0f, _texture->width - 1.0f);
        const float y = std::clamp(uv.y * _texture->height - 0.5f, 0.0f, _texture->height - 1.0f);
        const int left = static_cast<int>(x), top = static_cast<int>(y);
        const int right = std::min(left + 1, _texture->width - 1), bottom = std::min(top + 1, _texture->height - 1);
        const auto row = [&](int at) {
            return glm::mix(Channels(_texture->At(left, at)), Channels(_texture->At(right, at)), x - left);
        };
        return glm::mix(row(top), row(bottom), y - top);
    }

    void FillSpan(Pixel* pixels, int count, const Values& first, const Values& step) const {
        for (int i = 0; i < count; ++i) {
            // Computed afresh from the first pixel, not summed up, so that rounding errors do not
            // pile up along a long run.
            const Values values = first + step * static_cast<float>(i);
            const Vec4 source = Sample(values.uv) * values.color;
            const float alpha = source.a / 255;
            if (alpha <= 0) continue;
            // Colours are not premultiplied, so the source is scaled by its alpha below. White at
            // half alpha over 100 gives 178 when blended and 228 when added; the 0.5 rounds, since
            // the conversion to bytes cuts off.
            const Vec4 kept = Channels(pixels[i]) * (_blend == Blend::Add ? 1 : 1 - alpha);
            const glm::u8vec4 result = glm::clamp(source * alpha + kept + 0.5f, 0.0f, 255.0f);
            pixels[i] = {result.r, result.g, result.b, 255};
        }
    }

    Bitmap& _target;
    SDL_Rect _clip;
    const Bitmap* _texture;
    Blend _blend;
};
