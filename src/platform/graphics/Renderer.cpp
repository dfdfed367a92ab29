#include "platform/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <optional>
#include <span>
#include <stdexcept>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/TextureCache.h"

namespace {

/// What shows where nothing is drawn.
constexpr Pixel BACKGROUND{0xFF, 0xF6, 0xE5, 0xFF};

/// How many frames the top of the list holds still before it is kept.
constexpr int STEADY_FRAMES = 3;
/// How many frames the window's size holds still before it is read back, and the two shades of its corner then.
constexpr int PROBE_AFTER_FRAMES = 30;
constexpr Pixel PROBE_SHADES[] = {BACKGROUND, {BACKGROUND.r, BACKGROUND.g - 1, BACKGROUND.b, 0xFF}};
/// The areas of a frame that are drawn again at most, each on its own.
constexpr std::size_t MAX_DAMAGED_AREAS = 24;
/// More than this many, as of falling snow, are first gathered by where they lie on a grid of this many cells.
constexpr std::size_t MANY_DAMAGED_AREAS = 96;
constexpr glm::ivec2 GRID{10, 14};
/// How far ahead in the last frame's list a command's match is looked for.
constexpr int MATCH_AHEAD = 8;
/// How many times over the kept top of the list must cover a damaged area for one copy of it to cost less.
constexpr double TOP_WORTH_KEEPING = 1.5;
/// Rectangles smaller than this, where a command hides what is below it or draws nothing, would seldom hold a whole
/// damaged area, and are not looked for; nor are more than a few for each command.
constexpr long LEAST_RECTANGLE = 48 * 48;
constexpr std::size_t MOST_RECTANGLES = 4;
/// Vertex colours this close to opaque round to it.
constexpr float OPAQUE_ALPHA = 254.5f / 255;
/// A damaged area is cut into this many pieces at most round what hides parts of it.
constexpr std::size_t MOST_PIECES = 16;
/// How far a corner that lies on the centres of a row of pixels is moved down. Drawn into a texture, the driver turns
/// the picture upside down, and a row whose centres lie exactly on an edge then falls to the edge's other side; so
/// slight a move keeps the edge off them, and the kept layers the same as the window.
constexpr float OFF_CENTRE = 1.0f / 64;

SDL_Rect WholePixels(const Rect& rect, Vec2 zoom) {
    const glm::ivec2 min = glm::round(rect.min * zoom), max = glm::round(rect.max * zoom);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

Uint8 Byte(float fraction) {
    return static_cast<Uint8>(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f);
}

/// Fills triangles as a graphics card does: a pixel belongs to the triangle that holds its centre, and to exactly one
/// of two that share an edge, so translucent meshes show no seams.
class TriangleFiller {
public:
    TriangleFiller(Bitmap& target, SDL_Rect clip, const Bitmap* texture, Blend blend)
        : _target(target), _clip(clip), _texture(texture), _blend(blend) {}

    void Fill(const Vertex& a, const Vertex& b, const Vertex& c) {
        const Point corners[] = {Snap(a), Snap(b), Snap(c)};
        Edge edges[] = {{corners[1], corners[2]}, {corners[2], corners[0]}, {corners[0], corners[1]}};
        const Fixed area = edges[2].At(corners[2]);
        if (area == 0) return;
        if (area < 0) return Fill(a, c, b);

        const auto [minY, maxY] = std::minmax({corners[0].y, corners[1].y, corners[2].y});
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
            const bool ownsItsPixels = slope > 0 || (slope == 0 && to.x > from.x);
            const Fixed atZero = At(CenterOf(0, y)) - (ownsItsPixels ? 0 : 1);
            if (slope > 0) {
                if (atZero < 0) left = std::max(left, (slope - 1 - atZero) / slope);
            } else if (atZero < 0) {
                right = 0;
            } else if (slope < 0) {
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
            const Values values = first + step * static_cast<float>(i);
            const Vec4 source = Sample(values.uv) * values.color;
            const float alpha = source.a / 255;
            if (alpha <= 0) continue;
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

}  // namespace

struct WindowRenderer::Backend {
    struct Damaged {
        SDL_Rect area;
        /// The lowest place in the list of what changed there.
        int lowest;
    };

    SDL_Texture* Upload(TextureCache::Texture& texture) const {
        if (!texture.uploaded) {
            const Bitmap& bitmap = texture.bitmap;
            SDL_Texture* created = SDL_CreateTexture(renderer.get(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC,
                                                     bitmap.width, bitmap.height);
            if (!created) return nullptr;
            SDL_UpdateTexture(created, nullptr, bitmap.pixels.data(), bitmap.width * 4);
            SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
            texture.uploaded.reset(created, SDL_DestroyTexture);
            texture.bitmap.pixels = {};
        }
        return texture.uploaded.get();
    }

    /// Readies a command's mesh in window pixels, cut to the texels that show, and starts a new batch of triangles
    /// for the graphics driver unless it shares the last one's texture and blend. False when it cannot be drawn.
    bool Prepare(const DrawList& list, const DrawList::Command& command, Vec2 zoom) {
        TextureCache::Texture* cached = textures.Find(list, command, zoom.y);
        SDL_Texture* texture = cached ? Upload(*cached) : nullptr;
        if (cached && !texture) return false;
        const SDL_BlendMode blend = command.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
        if (texture != batch.texture || blend != batch.blend) {
            Flush();
            batch = {texture, blend};
        }
        meshClip = WholePixels(command.clip, zoom);
        meshVertices.clear();
        meshIndices.clear();
        if (cached) {
            cached->Cut(list.Vertices(command), list.Indices(command), meshVertices, meshIndices);
        } else {
            meshVertices.assign(list.Vertices(command).begin(), list.Vertices(command).end());
            meshIndices.assign(list.Indices(command).begin(), list.Indices(command).end());
        }
        meshBounds = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (Vertex& vertex : meshVertices) {
            vertex.position *= zoom;
            meshBounds = {glm::min(meshBounds.min, vertex.position), glm::max(meshBounds.max, vertex.position)};
        }
        return true;
    }

    /// Adds the readied mesh to the batch, cut to the pixels `within`.
    void AddWithin(const SDL_Rect& within) {
        SDL_Rect clip{};
        if (!SDL_IntersectRect(&meshClip, &within, &clip)) return;
        const Rect bounds{{clip.x, clip.y}, {clip.x + clip.w, clip.y + clip.h}};
        if (bounds.Intersection(meshBounds) == meshBounds) {
            const int first = static_cast<int>(vertices.size());
            for (const int index : meshIndices) indices.push_back(first + index);
            for (const Vertex& vertex : meshVertices) AddVertex(ToDriver(vertex));
            return;
        }
        for (std::size_t i = 0; i + 2 < meshIndices.size(); i += 3) {
            polygon.clear();
            for (std::size_t corner = i; corner < i + 3; ++corner) {
                polygon.push_back(ToDriver(meshVertices[meshIndices[corner]]));
            }
            CutToRectangle(polygon, polygonKept, bounds);
            if (polygon.size() < 3) continue;
            const int corner = static_cast<int>(vertices.size());
            for (const SDL_Vertex& vertex : polygon) AddVertex(vertex);
            for (int next = 1; next + 1 < std::ssize(polygon); ++next) {
                for (const int index : {corner, corner + next, corner + next + 1}) indices.push_back(index);
            }
        }
    }

    static SDL_Vertex ToDriver(const Vertex& vertex) {
        const auto& [position, uv, color] = vertex;
        const bool onCentres = std::abs(position.y - std::floor(position.y) - 0.5f) < OFF_CENTRE / 2;
        return {{position.x, position.y + (onCentres ? OFF_CENTRE : 0)},
                {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
                {uv.x, uv.y}};
    }

    /// SDL refuses a whole mesh for one coordinate that rounding has put outside the picture.
    void AddVertex(SDL_Vertex vertex) {
        vertex.tex_coord = {std::clamp(vertex.tex_coord.x, 0.0f, 1.0f), std::clamp(vertex.tex_coord.y, 0.0f, 1.0f)};
        vertices.push_back(vertex);
    }

    /// Cuts a convex polygon down to what lies within a rectangle of the window.
    static void CutToRectangle(std::vector<SDL_Vertex>& polygon, std::vector<SDL_Vertex>& kept, const Rect& bounds) {
        const auto mix = [](const SDL_Vertex& from, const SDL_Vertex& to, float share) {
            const auto channel = [&](Uint8 one, Uint8 other) {
                return static_cast<Uint8>(std::lround(one + (other - one) * share));
            };
            return SDL_Vertex{{from.position.x + (to.position.x - from.position.x) * share,
                               from.position.y + (to.position.y - from.position.y) * share},
                              {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g),
                               channel(from.color.b, to.color.b), channel(from.color.a, to.color.a)},
                              {from.tex_coord.x + (to.tex_coord.x - from.tex_coord.x) * share,
                               from.tex_coord.y + (to.tex_coord.y - from.tex_coord.y) * share}};
        };
        for (const auto& [axis, bound, below] : {std::tuple{0, bounds.min.x, false},
                                                 {0, bounds.max.x, true},
                                                 {1, bounds.min.y, false},
                                                 {1, bounds.max.y, true}}) {
            const auto at = [&](const SDL_Vertex& vertex) { return axis == 0 ? vertex.position.x : vertex.position.y; };
            const auto isInside = [&](const SDL_Vertex& vertex) {
                return below ? at(vertex) <= bound : at(vertex) >= bound;
            };
            kept.clear();
            for (std::size_t i = 0; i < polygon.size(); ++i) {
                const SDL_Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
                if (isInside(from)) kept.push_back(from);
                if (isInside(from) == isInside(to)) continue;
                // Two triangles that share an edge cut it at exactly the same point, found from its ends in the same
                // order whichever way round each runs, and the cut lies exactly on the side, where rounding would
                // leave a pixel out.
                const bool forwards = std::tie(from.position.x, from.position.y, from.tex_coord.x, from.tex_coord.y) <
                                      std::tie(to.position.x, to.position.y, to.tex_coord.x, to.tex_coord.y);
                const SDL_Vertex &start = forwards ? from : to, &finish = forwards ? to : from;
                SDL_Vertex cut = mix(start, finish, (bound - at(start)) / (at(finish) - at(start)));
                (axis == 0 ? cut.position.x : cut.position.y) = bound;
                kept.push_back(cut);
            }
            std::swap(polygon, kept);
            if (polygon.size() < 3) return;
        }
    }

    void Flush() {
        if (indices.empty()) return;
        SDL_Renderer* target = renderer.get();
        if (batch.texture) SDL_SetTextureBlendMode(batch.texture, batch.blend);
        SDL_SetRenderDrawBlendMode(target, batch.blend);
        SDL_RenderSetClipRect(target, nullptr);
        SDL_RenderGeometry(target, batch.texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));

        ++cost.drawCalls;
        const auto at = [&](int index) { return Vec2(vertices[index].position.x, vertices[index].position.y); };
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            const Vec2 a = at(indices[i]), ab = at(indices[i + 1]) - a, ac = at(indices[i + 2]) - a;
            cost.coveredPixels += std::abs(static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x) / 2;
        }
        vertices.clear();
        indices.clear();
    }

    /// Where a command may draw, in whole pixels of the window; empty when nowhere.
    static SDL_Rect Reach(const DrawList& list, const DrawList::Command& command, Vec2 zoom, glm::ivec2 pixels) {
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const Vertex& vertex : list.Vertices(command)) {
            bounds = {glm::min(bounds.min, vertex.position), glm::max(bounds.max, vertex.position)};
        }
        // A pixel belongs to a triangle that holds its centre; one more all round leaves room for rounding.
        const Rect clip = bounds.Intersection(command.clip).Intersection({{0, 0}, list.Size()});
        if (clip.IsEmpty()) return {};
        const glm::ivec2 low = glm::max(glm::floor(clip.min * zoom) - 1.0f, 0.0f);
        const glm::ivec2 high = glm::min(glm::ceil(clip.max * zoom) + 1.0f, Vec2(pixels));
        return {low.x, low.y, high.x - low.x, high.y - low.y};
    }

    /// Notes where the commands large enough to ask hide what is below them and where they draw nothing.
    void NoteRectangles(const DrawList& list, Vec2 zoom) {
        hiding.clear();
        clearing.clear();
        for (int i = 0; i < static_cast<int>(list.Commands().size()); ++i) {
            if (Area(reaches[i]) >= LEAST_RECTANGLE) NoteRectanglesOf(list, i, zoom);
        }
        largestHiding = hiding;
        std::ranges::stable_sort(largestHiding, std::greater{}, [](const Rectangle& one) { return Area(one.area); });
    }

    /// Notes where a command hides all that is below it and where it draws nothing at all, in whole pixels of the
    /// window: the largest of the rectangles of its upright quads that show only opaque or only transparent texels.
    /// It hides nothing where it is translucent or added, and neither is known where it is turned or a glyph.
    void NoteRectanglesOf(const DrawList& list, int place, Vec2 zoom) {
        const DrawList::Command& command = list.Commands()[place];
        if (command.glyph.glyph) return;
        const auto vertices = list.Vertices(command);
        const auto indices = list.Indices(command);
        const bool mayHide = command.blend == Blend::Normal && std::ranges::none_of(vertices, [](const Vertex& vertex) {
                                 return vertex.color.a < OPAQUE_ALPHA;
                             });
        // In texture coordinates; plain colour hides all that it covers.
        static thread_local std::vector<Rect> opaque, clear;
        opaque = {{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())}};
        clear.clear();
        if (command.picture) {
            const TextureCache::Texture* texture = textures.Find(list, command, zoom.y);
            if (!texture) return;
            // Filtering mixes the texels round a rectangle into the half texel along its edge, save along the
            // picture's own edges, where the edge texels continue outwards.
            const Vec2 halfTexel = 0.5f / Vec2(texture->size);
            const auto inward = [&](const Rect& texels) {
                Rect shown = texels;
                for (int axis = 0; axis < 2; ++axis) {
                    if (shown.min[axis] > 0) shown.min[axis] += halfTexel[axis];
                    if (shown.max[axis] < 1) shown.max[axis] -= halfTexel[axis];
                }
                return shown;
            };
            opaque.clear();
            for (const Rect& texels : texture->opaque) opaque.push_back(inward(texels));
            for (const Rect& texels : texture->clear) clear.push_back(inward(texels));
        }
        if (!mayHide) opaque.clear();
        if (opaque.empty() && clear.empty()) return;
        const Rect clip = command.clip.Intersection({{0, 0}, list.Size()});
        static thread_local std::vector<Rect> found;
        const auto note = [&](const std::vector<Rect>& texels, bool wholeMeshOnly, std::vector<Rectangle>& into) {
            found.clear();
            for (std::size_t i = 0; i + 5 < indices.size(); i += 6) {
                if (wholeMeshOnly && indices.size() != 6) break;
                for (const Rect& part : texels) {
                    const std::optional<Rect> shown = ShownInQuad(vertices, indices.subspan(i, 6), part);
                    if (shown && !shown->Intersection(clip).IsEmpty()) found.push_back(shown->Intersection(clip));
                }
            }
            JoinNeighbours(found);
            const std::size_t first = into.size();
            for (const Rect& part : found) {
                const glm::ivec2 low = glm::ceil(part.min * zoom), high = glm::floor(part.max * zoom);
                const SDL_Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
                if (pixels.w > 0 && pixels.h > 0 && Area(pixels) >= LEAST_RECTANGLE) into.push_back({place, pixels});
            }
            // Only the largest few are worth asking.
            const auto larger = [](const Rectangle& one, const Rectangle& other) {
                return Area(one.area) > Area(other.area);
            };
            std::sort(into.begin() + static_cast<std::ptrdiff_t>(first), into.end(), larger);
            if (into.size() - first > MOST_RECTANGLES) into.resize(first + MOST_RECTANGLES);
        };
        note(opaque, false, hiding);
        // Where a quad's texels are transparent, the command draws nothing only if no other quad of its mesh does.
        note(clear, true, clearing);
    }

    /// Joins rectangles that meet along the whole of a side, as the parts of a panel drawn in nine slices do.
    static void JoinNeighbours(std::vector<Rect>& parts) {
        constexpr float NEAR = 0.01f;
        const auto near = [](float one, float other) { return std::abs(one - other) < NEAR; };
        for (bool joined = true; joined;) {
            joined = false;
            for (std::size_t one = 0; one < parts.size() && !joined; ++one) {
                for (std::size_t other = 0; other < parts.size() && !joined; ++other) {
                    const Rect &a = parts[one], &b = parts[other];
                    if (one == other) continue;
                    const bool beside = near(a.max.x, b.min.x) && near(a.min.y, b.min.y) && near(a.max.y, b.max.y);
                    const bool above = near(a.max.y, b.min.y) && near(a.min.x, b.min.x) && near(a.max.x, b.max.x);
                    if (!beside && !above) continue;
                    parts[one] = {glm::min(a.min, b.min), glm::max(a.max, b.max)};
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other));
                    joined = true;
                }
            }
        }
    }

    /// Where two triangles make an upright rectangle whose texture runs along its sides, the part of it that shows
    /// the texture's rectangle `texels`.
    static std::optional<Rect> ShownInQuad(std::span<const Vertex> vertices, std::span<const int> triangles,
                                           const Rect& texels) {
        constexpr float NEAR = 0.01f;
        Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
        for (const int index : triangles) {
            bounds = {glm::min(bounds.min, vertices[index].position), glm::max(bounds.max, vertices[index].position)};
        }
        if (bounds.IsEmpty()) return std::nullopt;
        // Each corner of the rectangle, numbered by whether it is right and whether it is low, and the texture
        // coordinates along each side.
        std::array<int, 2> missing{6, 6};
        Vec2 uvLow{NAN}, uvHigh{NAN};
        for (int triangle = 0; triangle < 2; ++triangle) {
            int seen = 0;
            for (int corner = 0; corner < 3; ++corner) {
                const Vertex& vertex = vertices[triangles[triangle * 3 + corner]];
                int number = 0;
                for (int axis = 0; axis < 2; ++axis) {
                    const bool atLow = std::abs(vertex.position[axis] - bounds.min[axis]) < NEAR;
                    const bool atHigh = std::abs(vertex.position[axis] - bounds.max[axis]) < NEAR;
                    if (atLow == atHigh) return std::nullopt;
                    float& uv = atLow ? uvLow[axis] : uvHigh[axis];
                    if (std::isnan(uv)) uv = vertex.uv[axis];
                    if (std::abs(uv - vertex.uv[axis]) > 1e-5f) return std::nullopt;
                    number |= (atHigh ? 1 : 0) << axis;
                }
                if (seen & (1 << number)) return std::nullopt;
                seen |= 1 << number;
                missing[triangle] -= number;
            }
        }
        // Two halves of the rectangle cover it when each leaves out a corner opposite the other's.
        if (missing[0] + missing[1] != 3) return std::nullopt;
        Rect shown = bounds;
        for (int axis = 0; axis < 2; ++axis) {
            const float from = uvLow[axis], to = uvHigh[axis];
            if (from == to) return std::nullopt;
            const auto at = [&](float uv) {
                return bounds.min[axis] + (uv - from) / (to - from) * (bounds.max[axis] - bounds.min[axis]);
            };
            const float one = at(std::clamp(texels.min[axis], std::min(from, to), std::max(from, to)));
            const float other = at(std::clamp(texels.max[axis], std::min(from, to), std::max(from, to)));
            shown.min[axis] = std::min(one, other);
            shown.max[axis] = std::max(one, other);
        }
        if (shown.IsEmpty()) return std::nullopt;
        return shown;
    }

    /// The highest command from `first` up to `end` that hides the whole area, or -1 when none does.
    int HighestHiding(const SDL_Rect& area, int first, int end) const {
        for (auto hider = hiding.rbegin(); hider != hiding.rend(); ++hider) {
            if (hider->command >= end) continue;
            if (hider->command < first) break;
            if (Contains(hider->area, area)) return hider->command;
        }
        return -1;
    }

    /// Adds the parts of a damaged area that the commands from `first` up to `end` leave in sight, as rectangles.
    void AddUnhidden(const Damaged& part, int first, int end, std::vector<Damaged>& into) const {
        static thread_local std::vector<SDL_Rect> pieces, next;
        pieces = {part.area};
        for (auto hider = largestHiding.begin(); hider != largestHiding.end() && !pieces.empty(); ++hider) {
            if (hider->command < first || hider->command >= end) continue;
            if (pieces.size() > MOST_PIECES) break;
            next.clear();
            for (const SDL_Rect& piece : pieces) {
                SDL_Rect both{};
                if (!SDL_IntersectRect(&hider->area, &piece, &both)) {
                    next.push_back(piece);
                    continue;
                }
                AddRest(piece, both, next);
            }
            std::swap(pieces, next);
        }
        for (const SDL_Rect& piece : pieces) into.push_back({piece, part.lowest});
    }

    /// Whether the command draws nothing at all in the area.
    bool LeavesOut(int command, const SDL_Rect& area) const {
        const auto first = std::ranges::lower_bound(clearing, command, {}, &Rectangle::command);
        for (auto part = first; part != clearing.end() && part->command == command; ++part) {
            if (Contains(part->area, area)) return true;
        }
        return false;
    }

    static bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
        return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
               inner.y + inner.h <= outer.y + outer.h;
    }

    /// Notes where a command of this frame or of the last drew what differs now, and the command's place in this
    /// frame's list.
    void Damage(const SDL_Rect& area, int command) {
        if (!SDL_RectEmpty(&area)) damage.push_back({area, command});
    }

    /// Each damaged area costs a cut of every command that reaches into it, and of its copies of the kept layers, so
    /// those that overlap, and then those that grow least by it, are merged.
    static void MergeDamage(std::vector<Damaged>& parts) {
        // The parts of one thing overlap, and become one area where that costs no more than the two.
        for (bool merged = true; merged;) {
            merged = false;
            for (std::size_t first = 0; first < parts.size(); ++first) {
                for (std::size_t second = first + 1; second < parts.size(); ++second) {
                    SDL_Rect both{};
                    SDL_UnionRect(&parts[first].area, &parts[second].area, &both);
                    if (Area(both) > Area(parts[first].area) + Area(parts[second].area)) continue;
                    Merge(parts[first], parts[second]);
                    parts[second] = parts.back();
                    parts.pop_back();
                    merged = true;
                    --second;
                }
            }
        }
        if (parts.size() > MANY_DAMAGED_AREAS) {
            // Too many to weigh pair by pair: those whose centres share a cell of a grid over them all become one.
            SDL_Rect all = parts.front().area;
            for (const Damaged& part : parts) SDL_UnionRect(&all, &part.area, &all);
            static thread_local std::vector<Damaged> cells;
            cells.assign(GRID.x * GRID.y, {{}, std::numeric_limits<int>::max()});
            for (const Damaged& part : parts) {
                const glm::ivec2 centre{part.area.x + part.area.w / 2 - all.x, part.area.y + part.area.h / 2 - all.y};
                const glm::ivec2 cell = glm::min(centre * GRID / glm::max(glm::ivec2(all.w, all.h), 1), GRID - 1);
                Damaged& into = cells[cell.y * GRID.x + cell.x];
                if (SDL_RectEmpty(&into.area)) {
                    into = part;
                } else {
                    Merge(into, part);
                }
            }
            parts.clear();
            for (const Damaged& cell : cells) {
                if (!SDL_RectEmpty(&cell.area)) parts.push_back(cell);
            }
        }
        while (parts.size() > 1) {
            std::size_t bestFirst = 0, bestSecond = 1;
            long bestGrowth = std::numeric_limits<long>::max();
            for (std::size_t first = 0; first < parts.size(); ++first) {
                for (std::size_t second = first + 1; second < parts.size(); ++second) {
                    SDL_Rect both{};
                    SDL_UnionRect(&parts[first].area, &parts[second].area, &both);
                    const long growth = Area(both) - Area(parts[first].area) - Area(parts[second].area);
                    if (growth < bestGrowth)
                        std::tie(bestGrowth, bestFirst, bestSecond) = std::tuple(growth, first, second);
                }
            }
            if (bestGrowth > 0 && parts.size() <= MAX_DAMAGED_AREAS) return;
            Merge(parts[bestFirst], parts[bestSecond]);
            parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestSecond));
        }
    }

    /// Cuts areas that overlap apart, so that no pixel is drawn twice in a frame.
    static void Separate(std::vector<Damaged>& parts) {
        static thread_local std::vector<SDL_Rect> rest;
        for (std::size_t one = 0; one < parts.size(); ++one) {
            for (std::size_t other = one + 1; other < parts.size(); ++other) {
                SDL_Rect both{};
                if (!SDL_IntersectRect(&parts[one].area, &parts[other].area, &both)) continue;
                rest.clear();
                AddRest(parts[other].area, both, rest);
                const int lowest = parts[other].lowest;
                if (rest.empty()) {
                    parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other--));
                    continue;
                }
                parts[other].area = rest.front();
                for (std::size_t i = 1; i < rest.size(); ++i) parts.push_back({rest[i], lowest});
            }
        }
    }

    /// Adds what is left of a rectangle round a part of it, above, below, to the left and to the right.
    static void AddRest(const SDL_Rect& whole, const SDL_Rect& part, std::vector<SDL_Rect>& into) {
        const int bottom = whole.y + whole.h, right = whole.x + whole.w;
        const SDL_Rect rest[] = {{whole.x, whole.y, whole.w, part.y - whole.y},
                                 {whole.x, part.y + part.h, whole.w, bottom - part.y - part.h},
                                 {whole.x, part.y, part.x - whole.x, part.h},
                                 {part.x + part.w, part.y, right - part.x - part.w, part.h}};
        for (const SDL_Rect& left : rest) {
            if (!SDL_RectEmpty(&left)) into.push_back(left);
        }
    }

    static long Area(const SDL_Rect& rect) { return static_cast<long>(rect.w) * rect.h; }

    static void Merge(Damaged& into, const Damaged& other) {
        SDL_UnionRect(&into.area, &other.area, &into.area);
        into.lowest = std::min(into.lowest, other.lowest);
    }

    /// An area to draw again, and the commands from `first` up to `end` that are drawn there.
    struct Part {
        SDL_Rect area;
        int first, end;
    };

    /// What a part is drawn over where no command hides the whole of it.
    enum class Base { Nothing, Background, KeptBottom };

    /// Draws the commands again in each part. The parts lie apart, so that what a command draws in all of them goes
    /// to the driver in one batch.
    void Paint(const DrawList& list, Vec2 zoom, std::vector<Part>& parts, Base base) {
        SDL_Renderer* target = renderer.get();
        SDL_RenderSetClipRect(target, nullptr);
        static thread_local std::vector<SDL_Rect> bare;
        bare.clear();
        int first = std::numeric_limits<int>::max(), end = 0;
        for (Part& part : parts) {
            // Nothing below a command that hides the whole area shows.
            if (const int hider = HighestHiding(part.area, part.first, part.end); hider >= 0) {
                part.first = hider;
            } else {
                bare.push_back(part.area);
            }
            first = std::min(first, part.first);
            end = std::max(end, part.end);
        }
        if (base == Base::KeptBottom) Copy(under.get(), bare);
        if (base == Base::Background && !bare.empty()) {
            SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
            SDL_SetRenderDrawColor(target, BACKGROUND.r, BACKGROUND.g, BACKGROUND.b, BACKGROUND.a);
            SDL_RenderFillRects(target, bare.data(), static_cast<int>(bare.size()));
            ++cost.drawCalls;
            for (const SDL_Rect& fill : bare) cost.coveredPixels += static_cast<double>(Area(fill));
        }
        batch = {};
        for (int i = first; i < end; ++i) {
            bool ready = false;
            for (const Part& part : parts) {
                if (i < part.first || i >= part.end || !SDL_HasIntersection(&reaches[i], &part.area)) continue;
                if (LeavesOut(i, part.area)) continue;
                if (!ready && !Prepare(list, list.Commands()[i], zoom)) break;
                ready = true;
                AddWithin(part.area);
            }
        }
        Flush();
    }

    /// Finds out whether what is presented stays in the window's buffer, as where the driver copies it out instead of
    /// swapping buffers, so that the next frame can be drawn over it. Two frames in a row mark the window's corner
    /// pixel a shade apart, and the second is read back once it is presented: a driver that swaps between two or more
    /// buffers holds something else there. Only a window whose size has held still is read back, since a driver may
    /// fail reading one that is being resized, and only once: what the driver does with presented frames does not
    /// change with the window's size. Called just before each present; answers whether to read back after it.
    bool MarkForProbe(glm::ivec2 pixels) {
        if (windowKeeps || !mayDrawIntoWindow) return false;
        if (pixels != probedPixels) {
            probedPixels = pixels;
            stillFrames = 0;
        }
        const int mark = ++stillFrames - PROBE_AFTER_FRAMES;
        if (mark < 0) return false;
        SDL_Renderer* target = renderer.get();
        SDL_SetRenderTarget(target, nullptr);
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target, PROBE_SHADES[mark].r, PROBE_SHADES[mark].g, PROBE_SHADES[mark].b, 255);
        SDL_RenderDrawPoint(target, 0, 0);
        ++cost.drawCalls;
        return mark == 1;
    }

    /// Reads back the corner that `MarkForProbe` marked last, once it is presented.
    void ReadProbe() {
        Pixel kept{};
        const SDL_Rect corner{0, 0, 1, 1};
        const Pixel& marked = PROBE_SHADES[1];
        const bool read = SDL_RenderReadPixels(renderer.get(), &corner, SDL_PIXELFORMAT_RGBA32, &kept, 4) == 0;
        windowKeeps = read && kept.r == marked.r && kept.g == marked.g && kept.b == marked.b;
        mayDrawIntoWindow = *windowKeeps;
        // The next frame is drawn whole, into the window where it keeps its picture, and over the marked corner.
        framePixels = {};
    }

    /// Draws the kept bottom again where what it holds changed.
    void RepaintBottom(const DrawList& list, Vec2 zoom, const std::vector<Damaged>& damage) {
        SDL_SetRenderTarget(renderer.get(), under.get());
        bottomParts.clear();
        for (const Damaged& part : damage) bottomParts.push_back({part.area, 0, underCount});
        Paint(list, zoom, bottomParts, Base::Background);
    }

    /// Draws the kept bottom again where it is out of date and the frame's parts are about to show it.
    void FreshenBottom(const DrawList& list, Vec2 zoom) {
        static thread_local std::vector<Damaged> fresh, still;
        static thread_local std::vector<SDL_Rect> rest;
        fresh.clear();
        for (const Part& part : parts) {
            if (HighestHiding(part.area, part.first, part.end) >= 0) continue;
            still.clear();
            for (const Damaged& stale : staleBottom) {
                SDL_Rect both{};
                if (!SDL_IntersectRect(&stale.area, &part.area, &both)) {
                    still.push_back(stale);
                    continue;
                }
                fresh.push_back({both, 0});
                rest.clear();
                AddRest(stale.area, both, rest);
                for (const SDL_Rect& left : rest) still.push_back({left, 0});
            }
            std::swap(staleBottom, still);
        }
        if (fresh.empty()) return;
        MergeDamage(fresh);
        Separate(fresh);
        RepaintBottom(list, zoom, fresh);
        MergeDamage(staleBottom);
    }

    /// Draws the frame again where it changed, into the window where that keeps its picture and else into `frame`.
    /// What lies under the kept bottom is copied from `under`, and what lies over the highest change from `over`
    /// where that costs less than drawing it.
    void Repaint(const DrawList& list, Vec2 zoom, const std::vector<Damaged>& damage) {
        const int count = static_cast<int>(list.Commands().size());
        static thread_local std::vector<SDL_Rect> fromOver;
        parts.clear();
        fromOver.clear();
        for (const Damaged& part : damage) {
            const int top = IsTopWorthCopying(part.area, count) ? count - overCount : count;
            parts.push_back({part.area, underCount, top});
            if (top < count) fromOver.push_back(part.area);
        }
        if (underCount > 0 && !staleBottom.empty()) FreshenBottom(list, zoom);
        SDL_SetRenderTarget(renderer.get(), frame.get());
        Paint(list, zoom, parts, underCount > 0 ? Base::KeptBottom : Base::Background);
        Copy(over.get(), fromOver);
    }

    /// Copies the areas from a texture as large as the window, in one batch.
    void Copy(SDL_Texture* texture, const std::vector<SDL_Rect>& areas) {
        if (areas.empty()) return;
        SDL_RenderSetClipRect(renderer.get(), nullptr);
        vertices.clear();
        indices.clear();
        const Vec2 size(framePixels);
        for (const SDL_Rect& area : areas) {
            const int first = static_cast<int>(vertices.size());
            for (const auto& [x, y] : {std::pair{area.x, area.y},
                                       {area.x + area.w, area.y},
                                       {area.x + area.w, area.y + area.h},
                                       {area.x, area.y + area.h}}) {
                const Vec2 at(static_cast<float>(x), static_cast<float>(y));
                vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {at.x / size.x, at.y / size.y}});
            }
            for (const int index : {0, 1, 2, 0, 2, 3}) indices.push_back(first + index);
            cost.coveredPixels += static_cast<double>(Area(area));
        }
        SDL_RenderGeometry(renderer.get(), texture, vertices.data(), static_cast<int>(vertices.size()), indices.data(),
                           static_cast<int>(indices.size()));
        ++cost.drawCalls;
        vertices.clear();
        indices.clear();
    }

    /// Whether the kept top's commands would cover the area more than a copy of it does.
    bool IsTopWorthCopying(const SDL_Rect& area, int count) const {
        if (overCount == 0 || count - overCount < underCount) return false;
        long covered = 0;
        for (int i = count - overCount; i < count; ++i) {
            SDL_Rect both{};
            if (SDL_IntersectRect(&reaches[i], &area, &both)) covered += Area(both);
        }
        return static_cast<double>(covered) > TOP_WORTH_KEEPING * static_cast<double>(Area(area));
    }

    /// Keeps the commands above the highest change, once it has stayed below a new place for a few frames. They are
    /// drawn over nothing, each colour times its cover, so that one copy blends them all at once over what is below.
    void FollowStillTop(const DrawList& list, Vec2 zoom, const SDL_Rect& window, int highest) {
        const int count = static_cast<int>(list.Commands().size());
        const int still = std::max(count - 1 - highest, 0);
        const bool better = still > overCount && count - still >= underCount;
        overFrames = better ? overFrames + 1 : 0;
        overCommands = overFrames == 1 ? still : std::min(overCommands, still);
        if (overFrames < STEADY_FRAMES || !over) return;
        overFrames = 0;
        SDL_Renderer* target = renderer.get();
        SDL_SetRenderTarget(target, over.get());
        SDL_RenderSetClipRect(target, nullptr);
        SDL_SetRenderDrawBlendMode(target, SDL_BLENDMODE_NONE);
        SDL_SetRenderDrawColor(target, 0, 0, 0, 0);
        SDL_RenderClear(target);
        parts = {{window, count - overCommands, count}};
        Paint(list, zoom, parts, Base::Nothing);
        overCount = overCommands;
    }

    /// Moves the kept bottom of the list to the place where it saves most, once the frames since that place became
    /// the better one would have saved more there than drawing the whole bottom again costs. In a frame, a bottom
    /// saves drawing its commands where what changed lies above it, from the highest of them that hides the change.
    void KeepBestBottom(const DrawList& list, Vec2 zoom, const SDL_Rect& window, const std::vector<Damaged>& seen) {
        const int count = static_cast<int>(list.Commands().size());
        saves.assign(count + 1, 0);
        for (const Damaged& part : seen) {
            const int from = std::max(HighestHiding(part.area, 0, part.lowest + 1), 0);
            long below = 0;
            for (int place = from + 1; place <= std::min(part.lowest, count); ++place) {
                SDL_Rect both{};
                if (SDL_IntersectRect(&reaches[place - 1], &part.area, &both)) below += Area(both);
                saves[place] += below;
            }
        }
        const int best = static_cast<int>(std::ranges::max_element(saves) - saves.begin());
        const double gain = static_cast<double>(saves[best] - saves[std::min(underCount, count)]);
        if (gain <= 0) {
            bottomGain = 0;
            return;
        }
        bottomGain += gain;
        double costs = static_cast<double>(Area(window));
        for (int i = 0; i < best; ++i) costs += static_cast<double>(Area(reaches[i]));
        if (bottomGain < costs || !under) return;
        bottomGain = 0;
        underCount = 0;
        staleBottom.clear();
        SDL_SetRenderTarget(renderer.get(), under.get());
        parts = {{window, 0, best}};
        Paint(list, zoom, parts, Base::Background);
        underCount = best;
    }

    struct Batch {
        SDL_Texture* texture = nullptr;
        SDL_BlendMode blend = SDL_BLENDMODE_NONE;
    };

    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer{nullptr, SDL_DestroyRenderer};
    TextureCache textures;
    Batch batch;
    /// The command being drawn, in window pixels, with where it may draw and where it lies.
    std::vector<Vertex> meshVertices;
    std::vector<int> meshIndices;
    SDL_Rect meshClip{};
    Rect meshBounds;
    std::vector<SDL_Vertex> vertices, polygon, polygonKept;
    std::vector<Part> parts, bottomParts;
    std::vector<int> indices;
    FrameCost cost;
    /// The last frame, kept so that only what changes in it is drawn again; null when the driver cannot keep one.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> frame{nullptr, SDL_DestroyTexture};
    /// The first `underCount` commands of the list, drawn over the background, and kept while they hold still.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> under{nullptr, SDL_DestroyTexture};
    int underCount = 0;
    /// What a bottom at each place would save in this frame, and what moving it to the best of them would have saved
    /// in the frames since that became better than where it is.
    std::vector<long> saves;
    double bottomGain = 0;
    /// The last `overCount` commands of the list, drawn over nothing, and kept while they hold still.
    std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)> over{nullptr, SDL_DestroyTexture};
    int overCount = 0;
    int overCommands = 0, overFrames = 0;
    glm::ivec2 framePixels{0};
    /// Whether the window still holds the last frame when the next begins, so that only what changed is drawn into
    /// it and no `frame` is needed; unknown until `ProbeWindow` has found out, and until then taken as no.
    bool mayDrawIntoWindow = true;
    std::optional<bool> windowKeeps;
    glm::ivec2 probedPixels{0};
    int stillFrames = 0;
    /// The list last presented, and where each of its commands reached.
    DrawList previous;
    std::vector<SDL_Rect> previousReaches, reaches;
    /// Where commands of this frame hide what is below them, and where they draw nothing, in the order of the list.
    struct Rectangle {
        int command;
        SDL_Rect area;
    };
    std::vector<Rectangle> hiding, clearing;
    /// The same as `hiding`, largest first, so that a wall hides what lies below it before the smaller things on it
    /// have cut that into more pieces than are weighed.
    std::vector<Rectangle> largestHiding;
    std::vector<Damaged> damage, belowDamage, seenDamage;
    /// Where the kept bottom is out of date: what changed there lay hidden in the frame.
    std::vector<Damaged> staleBottom;
    /// How far a command of this frame moved from its match in the last.
    struct Movement {
        int mine, theirs;
        float distance;
    };
    std::vector<Movement> movements;
    bool mustPresent = true;
};

WindowRenderer::WindowRenderer(SDL_Window* window, bool mayDrawIntoWindow) : _backend(std::make_unique<Backend>()) {
    _backend->mayDrawIntoWindow = mayDrawIntoWindow;
    _backend->renderer.reset(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC));
    if (!_backend->renderer) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());
}

WindowRenderer::~WindowRenderer() = default;

float WindowRenderer::Present(const DrawList& list) {
    Backend& backend = *_backend;
    SDL_Renderer* renderer = backend.renderer.get();
    backend.cost = {};
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
    if (pixels.x <= 0 || pixels.y <= 0 || list.Size().x <= 0 || list.Size().y <= 0) return 0;
    const Vec2 zoom = Vec2(pixels) / list.Size();
    const SDL_Rect window{0, 0, pixels.x, pixels.y};

    const auto& commands = list.Commands();
    const auto& before = backend.previous.Commands();
    const int count = static_cast<int>(commands.size()), previousCount = static_cast<int>(before.size());
    backend.reaches.clear();
    for (const DrawList::Command& command : commands)
        backend.reaches.push_back(Backend::Reach(list, command, zoom, pixels));

    if (backend.framePixels != pixels) {
        const bool intoWindow = backend.windowKeeps.value_or(false);
        backend.frame.reset();
        backend.under.reset();
        backend.over.reset();
        const auto target = [&] {
            return SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y);
        };
        if (!intoWindow) backend.frame.reset(target());
        if (intoWindow || backend.frame) {
            backend.under.reset(target());
            backend.over.reset(target());
        }
        // Its colours are already times their cover; a driver that cannot blend so keeps no top.
        const SDL_BlendMode overNothing = SDL_ComposeCustomBlendMode(
            SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
            SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
        if (backend.over && SDL_SetTextureBlendMode(backend.over.get(), overNothing) != 0) backend.over.reset();
        for (SDL_Texture* kept : {backend.frame.get(), backend.under.get()}) {
            if (kept) SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
        }
        backend.underCount = backend.overCount = 0;
        backend.framePixels = pixels;
        backend.mustPresent = true;
    }
    const bool partly = backend.windowKeeps.value_or(false) || backend.frame;
    const bool comparable = !backend.mustPresent && list.Size() == backend.previous.Size();

    // Commands are matched by their places in the two lists; when some came or went, each is matched with the next
    // one of the last frame that shows the same picture, a little way ahead at most. What moved, changed, came or
    // went is drawn again where it is and where it was. A picture that takes another's place changes at once, and
    // counts as no movement.
    backend.damage.clear();
    auto& seen = backend.seenDamage;
    seen.clear();
    // The highest place in this frame's list of what changed.
    int highest = count - 1;
    float moved = comparable ? 0 : std::numeric_limits<float>::infinity();
    backend.movements.clear();
    if (comparable) {
        const auto distance = [&](int mine, int theirs) {
            return list.Distance(commands[mine], backend.previous, before[theirs]);
        };
        const auto compare = [&](int mine, int theirs) {
            const float apart = distance(mine, theirs);
            if (apart == 0) return;
            if (std::isfinite(apart)) backend.movements.push_back({mine, theirs, apart});
            backend.Damage(backend.reaches[mine], mine);
            backend.Damage(backend.previousReaches[theirs], mine);
        };
        // Where commands came or went below the top of the kept bottom, it is drawn again where they were, and its
        // top moves to where the command that was just above it is now.
        const int kept = backend.underCount;
        int bottom = kept;
        int mine = 0, theirs = 0;
        // A command that went lay just below the one now at `mine`, which with all above it may hide where it was.
        // Where it was in the kept bottom, its place is taken as below that, so that the bottom is drawn again.
        const auto gone = [&] {
            backend.Damage(backend.previousReaches[theirs], theirs < kept ? std::max(mine - 1, 0) : mine);
        };
        if (count == previousCount) {
            for (; mine < count; ++mine) compare(mine, mine);
            theirs = previousCount;
        } else {
            bottom = -1;
            const auto findBottom = [&] {
                if (bottom < 0 && theirs >= kept) bottom = mine;
            };
            while (mine < count && theirs < previousCount) {
                findBottom();
                int ahead = 0;
                while (ahead < MATCH_AHEAD && theirs + ahead < previousCount &&
                       !std::isfinite(distance(mine, theirs + ahead))) {
                    ++ahead;
                }
                if (ahead == MATCH_AHEAD || theirs + ahead == previousCount) {
                    backend.Damage(backend.reaches[mine], mine);
                    ++mine;
                    continue;
                }
                for (; ahead > 0; --ahead, ++theirs) gone();
                findBottom();
                compare(mine++, theirs++);
            }
            findBottom();
        }
        for (; mine < count; ++mine) backend.Damage(backend.reaches[mine], mine);
        for (; theirs < previousCount; ++theirs) gone();
        if (backend.damage.empty()) return 0;
        backend.NoteRectangles(list, zoom);
        // A movement that something hides, where it is and where it was, would gain nothing from more frames.
        for (const Backend::Movement& movement : backend.movements) {
            const bool hidden =
                backend.HighestHiding(backend.reaches[movement.mine], movement.mine + 1, count) >= 0 &&
                backend.HighestHiding(backend.previousReaches[movement.theirs], movement.mine + 1, count) >= 0;
            if (!hidden) moved = std::max(moved, movement.distance);
        }
        backend.underCount = std::max(bottom, 0);
        // What changed where something hides it is not seen, and costs nothing to keep.
        for (const Backend::Damaged& part : backend.damage) backend.AddUnhidden(part, part.lowest + 1, count, seen);
        // The top holds still where the last commands are the same as the last frame's, counted from the end,
        // whatever came or went below them.
        for (int same = 0; same < count && same < previousCount; ++same) {
            if (distance(count - 1 - same, previousCount - 1 - same) != 0) break;
            highest = count - 2 - same;
        }
    } else {
        backend.NoteRectangles(list, zoom);
        backend.underCount = 0;
    }
    if (!comparable || !partly) backend.damage = {{window, 0}};

    if (highest >= count - backend.overCount) backend.overCount = 0;
    if (partly) {
        backend.KeepBestBottom(list, zoom, window, seen);
        backend.FollowStillTop(list, zoom, window, highest);
    }
    // What changed below the kept bottom is drawn into it first, and then the frame where anything changed. A change
    // under a command that hides it is not seen; where that command is above the kept bottom, the bottom is drawn
    // again there only once the frame shows it.
    auto& below = backend.belowDamage;
    below.clear();
    // A damaged area belongs to one command, save where the whole window is drawn again.
    if (comparable && partly) {
        static thread_local std::vector<Backend::Damaged> changed, shown;
        for (const Backend::Damaged& part : backend.damage) {
            if (part.lowest >= backend.underCount) continue;
            changed.clear();
            backend.AddUnhidden(part, part.lowest + 1, backend.underCount, changed);
            for (const Backend::Damaged& piece : changed) {
                shown.clear();
                backend.AddUnhidden(piece, backend.underCount, count, shown);
                (shown.empty() ? backend.staleBottom : below).push_back(piece);
            }
        }
        Backend::MergeDamage(backend.staleBottom);
        std::swap(backend.damage, seen);
    }
    Backend::MergeDamage(below);
    Backend::Separate(below);
    if (!below.empty()) backend.RepaintBottom(list, zoom, below);
    Backend::MergeDamage(backend.damage);
    Backend::Separate(backend.damage);
    // Where all that changed lies hidden, the window already shows this frame.
    if (!backend.damage.empty()) {
        backend.Repaint(list, zoom, backend.damage);
        SDL_SetRenderTarget(renderer, nullptr);
        if (backend.frame) {
            SDL_RenderSetClipRect(renderer, nullptr);
            SDL_RenderCopy(renderer, backend.frame.get(), nullptr, nullptr);
            ++backend.cost.drawCalls;
            backend.cost.coveredPixels += static_cast<double>(Backend::Area(window));
        }
        const bool probing = backend.MarkForProbe(pixels);
        SDL_RenderPresent(renderer);
        if (probing) backend.ReadProbe();
    }
    SDL_SetRenderTarget(renderer, nullptr);
    backend.textures.EndFrame();
    backend.previous = list;
    std::swap(backend.previousReaches, backend.reaches);
    backend.mustPresent = false;
    return moved;
}

void WindowRenderer::Redraw() {
    _backend->mustPresent = true;
}

const WindowRenderer::FrameCost& WindowRenderer::LastFrame() const {
    return _backend->cost;
}

Bitmap WindowRenderer::Shown() const {
    SDL_Renderer* renderer = _backend->renderer.get();
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
    Bitmap shown(pixels.x, pixels.y, {});
    // The window's buffer keeps the last frame where it is drawn into, and `frame` does where it is not.
    SDL_SetRenderTarget(renderer, _backend->frame.get());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), pixels.x * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    return shown;
}

HeadlessRenderer::HeadlessRenderer() : _textures(std::make_unique<TextureCache>()) {}

HeadlessRenderer::~HeadlessRenderer() = default;

Bitmap HeadlessRenderer::Render(const DrawList& list) {
    Bitmap target(static_cast<int>(list.Size().x), static_cast<int>(list.Size().y), BACKGROUND);
    for (const DrawList::Command& command : list.Commands()) {
        const TextureCache::Texture* texture = _textures->Find(list, command);
        TriangleFiller filler(target, WholePixels(command.clip, {1, 1}), texture ? &texture->bitmap : nullptr,
                              command.blend);
        std::span vertices = list.Vertices(command);
        std::span indices = list.Indices(command);
        if (texture) {
            _vertices.clear();
            _indices.clear();
            texture->Cut(vertices, indices, _vertices, _indices);
            vertices = _vertices;
            indices = _indices;
        }
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            filler.Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        }
    }
    _textures->EndFrame();
    return target;
}
