#include "platform/graphics/Occlusion.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>
#include <optional>

#include "platform/graphics/TextureCache.h"

namespace {

/// Rectangles smaller than this, where a command hides what is below it or draws nothing, would seldom hold a whole
/// damaged area, and are not looked for; nor are more than a few for each command.
constexpr long LEAST_RECTANGLE = 48 * 48;
constexpr std::size_t MOST_RECTANGLES = 4;
/// Vertex colours this close to opaque round to it.
constexpr float OPAQUE_ALPHA = 254.5f / 255;
/// A damaged area is cut into this many pieces at most round what hides parts of it.
constexpr std::size_t MOST_PIECES = 16;

/// Joins rectangles that meet along the whole of a side, as the parts of a panel drawn in nine slices do.
void JoinNeighbours(std::vector<Rect>& parts) {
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

/// Where two triangles make an upright rectangle whose texture runs along its sides, the part of it that shows the
/// texture's rectangle `texels`.
std::optional<Rect> ShownInQuad(std::span<const Vertex> vertices, std::span<const int> triangles, const Rect& texels) {
    constexpr float NEAR = 0.01f;
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (const int index : triangles) {
        bounds = {glm::min(bounds.min, vertices[index].position), glm::max(bounds.max, vertices[index].position)};
    }
    if (bounds.IsEmpty()) return std::nullopt;
    // Each corner of the rectangle, numbered by whether it is right and whether it is low, and the texture coordinates
    // along each side.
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

}  // namespace

void Occlusion::Note(const DrawList& list, Vec2 zoom, std::span<const SDL_Rect> reaches, TextureCache& textures) {
    _hiding.clear();
    _clearing.clear();
    for (int i = 0; i < static_cast<int>(list.Commands().size()); ++i) {
        if (regions::Area(reaches[i]) >= LEAST_RECTANGLE) NoteCommand(list, i, zoom, textures);
    }
    _largestHiding = _hiding;
    std::ranges::stable_sort(_largestHiding, std::greater{},
                             [](const Rectangle& one) { return regions::Area(one.area); });
}

/// A command's rectangles are the largest of its upright quads that show only opaque or only transparent texels.
void Occlusion::NoteCommand(const DrawList& list, int place, Vec2 zoom, TextureCache& textures) {
    const DrawList::Command& command = list.Commands()[place];
    if (command.glyph.glyph) return;
    const bool mayHide = command.blend == Blend::Normal &&
                         std::ranges::none_of(list.Vertices(command),
                                              [](const Vertex& vertex) { return vertex.color.a < OPAQUE_ALPHA; });
    // In texture coordinates; plain colour hides all that it covers.
    _opaque = {{Vec2(std::numeric_limits<float>::lowest()), Vec2(std::numeric_limits<float>::max())}};
    _clear.clear();
    if (command.picture) {
        const TextureCache::Texture* texture = textures.Find(list, command, zoom.y);
        if (!texture) return;
        // Filtering mixes the texels round a rectangle into the half texel along its edge, save along the picture's
        // own edges, where the edge texels continue outwards.
        const Vec2 halfTexel = 0.5f / Vec2(texture->size);
        const auto inward = [&](const Rect& texels) {
            Rect shown = texels;
            for (int axis = 0; axis < 2; ++axis) {
                if (shown.min[axis] > 0) shown.min[axis] += halfTexel[axis];
                if (shown.max[axis] < 1) shown.max[axis] -= halfTexel[axis];
            }
            return shown;
        };
        _opaque.clear();
        for (const Rect& texels : texture->opaque) _opaque.push_back(inward(texels));
        for (const Rect& texels : texture->clear) _clear.push_back(inward(texels));
    }
    if (!mayHide) _opaque.clear();
    if (_opaque.empty() && _clear.empty()) return;
    AddShown(list, place, zoom, _opaque, false, _hiding);
    // Where a quad's texels are transparent, the command draws nothing only if no other quad of its mesh does.
    AddShown(list, place, zoom, _clear, true, _clearing);
}

void Occlusion::AddShown(const DrawList& list, int place, Vec2 zoom, const std::vector<Rect>& texels,
                         bool wholeMeshOnly, std::vector<Rectangle>& into) {
    const DrawList::Command& command = list.Commands()[place];
    const auto vertices = list.Vertices(command);
    const auto indices = list.Indices(command);
    const Rect clip = command.clip.Intersection({{0, 0}, list.Size()});
    _found.clear();
    for (std::size_t i = 0; i + 5 < indices.size(); i += 6) {
        if (wholeMeshOnly && indices.size() != 6) break;
        for (const Rect& part : texels) {
            const std::optional<Rect> shown = ShownInQuad(vertices, indices.subspan(i, 6), part);
            if (shown && !shown->Intersection(clip).IsEmpty()) _found.push_back(shown->Intersection(clip));
        }
    }
    JoinNeighbours(_found);
    const std::size_t first = into.size();
    for (const Rect& part : _found) {
        const glm::ivec2 low = glm::ceil(part.min * zoom), high = glm::floor(part.max * zoom);
        const SDL_Rect pixels{low.x, low.y, high.x - low.x, high.y - low.y};
        if (pixels.w > 0 && pixels.h > 0 && regions::Area(pixels) >= LEAST_RECTANGLE) into.push_back({place, pixels});
    }
    // Only the largest few are worth asking.
    const auto larger = [](const Rectangle& one, const Rectangle& other) {
        return regions::Area(one.area) > regions::Area(other.area);
    };
    std::sort(into.begin() + static_cast<std::ptrdiff_t>(first), into.end(), larger);
    if (into.size() - first > MOST_RECTANGLES) into.resize(first + MOST_RECTANGLES);
}

int Occlusion::HighestHiding(const SDL_Rect& area, int first, int end) const {
    for (auto hider = _hiding.rbegin(); hider != _hiding.rend(); ++hider) {
        if (hider->command >= end) continue;
        if (hider->command < first) break;
        if (regions::Contains(hider->area, area)) return hider->command;
    }
    return -1;
}

void Occlusion::AddUnhidden(const Damaged& part, int first, int end, std::vector<Damaged>& into) {
    _pieces = {part.area};
    for (auto hider = _largestHiding.begin(); hider != _largestHiding.end() && !_pieces.empty(); ++hider) {
        if (hider->command < first || hider->command >= end) continue;
        if (_pieces.size() > MOST_PIECES) break;
        _next.clear();
        for (const SDL_Rect& piece : _pieces) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&hider->area, &piece, &both)) {
                _next.push_back(piece);
                continue;
            }
            regions::AddRest(piece, both, _next);
        }
        std::swap(_pieces, _next);
    }
    for (const SDL_Rect& piece : _pieces) into.push_back({piece, part.lowest});
}

bool Occlusion::LeavesOut(int command, const SDL_Rect& area) const {
    const auto first = std::ranges::lower_bound(_clearing, command, {}, &Rectangle::command);
    for (auto part = first; part != _clearing.end() && part->command == command; ++part) {
        if (regions::Contains(part->area, area)) return true;
    }
    return false;
}
