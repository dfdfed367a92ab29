/*
 * Turns sprites, sliced and tiled pictures, glyphs and free meshes into shared vertex and index
 * lists, with one command per mesh that can be seen. The public calls build local geometry and
 * pass it to the private `Add`, which applies the pen, moves the corners to window pixels, drops
 * what is out of sight and lets `Softened` cut up what lies under a fade. `Begin` comes first, as
 * it sets the window size that meshes are clipped to and resets the pen; the pen must be set
 * before the mesh it is meant for.
 */
#include "platform/graphics/DrawList.h"

#include <algorithm>
#include <array>
#include <limits>

#include "platform/graphics/Sprite.h"

namespace {

constexpr std::array QUAD_INDICES{0, 1, 2, 0, 2, 3};
/// More repeats than this along one side could not be told apart, and would flood the list.
constexpr float MAX_REPEATS = 128;

/// A stretch of one axis of a rectangle, and the stretch of the picture that it shows, both ascending.
struct Band {
    float from, to;
    float pictureFrom, pictureTo;
};

// Local y runs up while a picture's v runs down, so the picture position is flipped: a bottom edge
// at picture position 0 gets v = 1. The corners go round the quad, as `QUAD_INDICES` expects.
std::array<Vertex, 4> Quad(const Band& x, const Band& y) {
    return {{{{x.from, y.from}, {x.pictureFrom, 1 - y.pictureFrom}},
             {{x.to, y.from}, {x.pictureTo, 1 - y.pictureFrom}},
             {{x.to, y.to}, {x.pictureTo, 1 - y.pictureTo}},
             {{x.from, y.to}, {x.pictureFrom, 1 - y.pictureTo}}}};
}

std::array<Vertex, 4> Quad(const Rect& rect) {
    return Quad({rect.min.x, rect.max.x, 0, 1}, {rect.min.y, rect.max.y, 0, 1});
}

/// One quad for each pair of bands. The storage is reused from call to call.
using Polygon = std::vector<Vertex>;

struct Grid {
    // Returns the one shared grid, so a result holds only until the next call; both users pass it
    // straight to `Add`, which copies it.
    static const Grid& Of(std::span<const Band> columns, std::span<const Band> rows) {
        static Grid grid;
        grid.vertices.clear();
        grid.indices.clear();
        for (const Band& row : rows) {
            for (const Band& column : columns) {
                if (row.to <= row.from || column.to <= column.from) continue;
                // The indices go in before the vertices, since the count of vertices so far is the
                // number of this quad's first corner.
                for (const int index : QUAD_INDICES) grid.indices.push_back(std::ssize(grid.vertices) + index);
                for (const Vertex& vertex : Quad(column, row)) grid.vertices.push_back(vertex);
            }
        }
        return grid;
    }

    std::vector<Vertex> vertices;
    std::vector<int> indices;
};

// Only the middle band stretches with the rectangle. From 0 to 100, with borders 10 and 20, a
// picture size of 50 and scale 1, the bands are 0 to 10, 10 to 80 and 80 to 100, showing 0 to 0.2,
// 0.2 to 0.6 and 0.6 to 1 of the picture.
std::array<Band, 3> Slices(float from, float to, float lowBorder, float highBorder, float pictureSize, float scale) {
    const float low = from + lowBorder * scale, high = std::max(low, to - highBorder * scale);
    const float pictureLow = lowBorder / pictureSize, pictureHigh = 1 - highBorder / pictureSize;
    return {{{from, low, 0, pictureLow}, {low, high, pictureLow, pictureHigh}, {high, to, pictureHigh, 1}}};
}

std::vector<Band> Tiles(float from, float to, float repeats, float offset) {
    std::vector<Band> bands;
    // Written as a negation so that NaN gives no bands either.
    if (!(repeats > 0)) return bands;
    repeats = std::min(repeats, MAX_REPEATS);
    // Shifting by whole pictures changes nothing, so just the fraction is kept; -0.25 becomes
    // 0.75.
    const float start = offset - std::floor(offset), end = start + repeats;
    const auto place = [&](float at) { return from + (to - from) * (at - start) / repeats; };
    for (float tile = 0; tile < end; ++tile) {
        const float low = std::max(tile, start), high = std::min(tile + 1, end);
        bands.push_back({place(low), place(high), low - tile, high - tile});
    }
    return bands;
}

/// Splits a convex polygon along a line across one axis, and adds the parts on either side that have an area.
void Cut(const Polygon& polygon, int axis, float line, std::vector<Polygon>& parts) {
    Polygon low, high;
    for (std::size_t i = 0; i < polygon.size(); ++i) {
        const Vertex &from = polygon[i], &to = polygon[(i + 1) % polygon.size()];
        const float a = from.position[axis] - line, b = to.position[axis] - line;
        // A corner exactly on the line goes to both sides, and its edges then add no crossing, so
        // neither part gets the point twice.
        if (a <= 0) low.push_back(from);
        if (a >= 0) high.push_back(from);
        if ((a < 0 && b > 0) || (a > 0 && b < 0)) {
            // `a` and `b` have opposite signs here, so the divisor is not 0: distances -1 and 3
            // give -1 / -4 = 0.25, a quarter of the way along the edge.
            const float t = a / (a - b);
            const Vertex between{Lerp(from.position, to.position, t), Lerp(from.uv, to.uv, t),
                                 Lerp(from.color, to.color, t)};
            low.push_back(between);
            high.push_back(between);
        }
    }
    for (Polygon* part : {&low, &high}) {
        if (part->size() >= 3) parts.push_back(std::move(*part));
    }
}

}  // namespace

void DrawList::Begin(Vec2 size) {
    _size = size;
    _commands.clear();
    _vertices.clear();
    _indices.clear();
    pen = {.clip = {{0, 0}, size}};
}

void DrawList::Sort() {
    if (std::ranges::is_sorted(_commands, {}, &Command::order)) return;
    // Commands find their vertices and indices by offset, so they can change places without either
    // list being touched.
    std::ranges::stable_sort(_commands, {}, &Command::order);
}

void DrawList::AddMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                       const Mat4& toScreen, Color tint, Blend blend) {
    Add(sprite, vertices, indices, toScreen, tint, blend);
}

void DrawList::AddSprite(const Sprite* sprite, const Rect& rect, const Mat4& toScreen, Color tint, Blend blend) {
    Add(sprite, Quad(rect), QUAD_INDICES, toScreen, tint, blend);
}

void DrawList::AddSliced(const Sprite& sprite, const Rect& rect, const Mat4& toScreen, Color tint, float borderScale) {
    if (rect.IsEmpty()) return;
    const auto& [left, top, right, bottom] = sprite.Border();
    // Each axis can only lower the one shared scale, so the borders keep their proportions:
    // borders of 40 and 20 in a width of 30 allow at most 0.5.
    if (left + right > 0) borderScale = std::min(borderScale, rect.Width() / (left + right));
    if (top + bottom > 0) borderScale = std::min(borderScale, rect.Height() / (top + bottom));
    const Grid& grid = Grid::Of(Slices(rect.min.x, rect.max.x, left, right, sprite.Size().x, borderScale),
                                Slices(rect.min.y, rect.max.y, bottom, top, sprite.Size().y, borderScale));
    if (Command* command = Add(&sprite, grid.vertices, grid.indices, toScreen, tint, Blend::Normal)) {
        // The middle is stretched by an amount of its own, so the detail comes from the scale of
        // the borders. The pointer is used at once, because adding another command may move the
        // vector's storage.
        command->detail = borderScale * PixelsPerUnit(toScreen);
    }
}

void DrawList::AddTiled(const Sprite& sprite, const Rect& rect, const Mat4& toScreen, Color tint, Vec2 repeats,
                        Vec2 offset) {
    const Grid& grid = Grid::Of(Tiles(rect.min.x, rect.max.x, repeats.x, offset.x),
                                Tiles(rect.min.y, rect.max.y, repeats.y, offset.y));
    Add(&sprite, grid.vertices, grid.indices, toScreen, tint, Blend::Normal);
}

void DrawList::AddGlyph(const Glyph& glyph, Vec2 origin, float size, float outline, const Mat4& toScreen, Color color) {
    const GlyphImage image{&glyph, outline / size, size};
    const Rect rect{origin + image.Min() * size, origin + image.Max() * size};
    if (Command* command = Add(nullptr, Quad(rect), QUAD_INDICES, toScreen, color, Blend::Normal)) {
        command->glyph = image;
    }
}

float DrawList::PixelsPerUnit(const Mat4& toScreen) {
    // The first two columns are where the local unit axes land in the window: (3, 0) and (0, -2)
    // give 3.
    return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1])));
}

float DrawList::Distance(const Command& mine, const DrawList& other, const Command& theirs) const {
    constexpr float UNLIKE = std::numeric_limits<float>::infinity();
    // Pictures are compared by identity, not by content. Equal vertex counts are a precondition of
    // the loops below, which pair corners by their place in the list.
    if (mine.picture != theirs.picture || mine.glyph.glyph != theirs.glyph.glyph ||
        mine.glyph.outline != theirs.glyph.outline || mine.glyph.size != theirs.glyph.size ||
        mine.detail != theirs.detail || mine.blend != theirs.blend || mine.vertexCount != theirs.vertexCount ||
        !std::ranges::equal(Indices(mine), other.Indices(theirs))) {
        return UNLIKE;
    }
    // A thing moves as a whole with its centre. How its parts move about the centre counts in full only where the
    // thing is large enough for the eye to follow them, as round a wheel's rim: a small thing's flapping or pulsing
    // reads as a flicker at any rate.
    const auto before = other.Vertices(theirs), after = Vertices(mine);
    Vec2 centre{0}, was{0};
    for (std::size_t i = 0; i < after.size(); ++i) {
        centre += after[i].position;
        was += before[i].position;
    }
    const float count = static_cast<float>(std::max<std::size_t>(after.size(), 1));
    centre /= count;
    was /= count;
    float reshaped = 0, radius = 0;
    bool changed = false;
    for (std::size_t i = 0; i < after.size(); ++i) {
        const Vertex &vertex = after[i], &then = before[i];
        reshaped = std::max(reshaped, glm::length((vertex.position - centre) - (then.position - was)));
        radius = std::max(radius, glm::length(vertex.position - centre));
        changed = changed || vertex.position != then.position || vertex.uv != then.uv || vertex.color != then.color;
    }
    // The largest single motion counts, not the sum. A mesh of radius 15 has its reshaping
    // weighted 15 / 60 = 0.25, so a corner that moves 8 pixels about the centre counts as 2.
    const float distance =
        std::max({glm::length(mine.clip.min - theirs.clip.min), glm::length(mine.clip.max - theirs.clip.max),
                  glm::length(centre - was), reshaped * std::min(1.0f, radius / FOLLOWED_RADIUS)});
    // A change of colour or uv alone moves nothing, so the result is lifted off 0 to keep it apart
    // from an exact match.
    return changed ? std::max(distance, std::numeric_limits<float>::min()) : distance;
}

std::span<const Vertex> DrawList::Vertices(const Command& command) const {
    return std::span(_vertices).subspan(command.firstVertex, command.vertexCount);
}

std::span<const int> DrawList::Indices(const Command& command) const {
    return std::span(_indices).subspan(command.firstIndex, command.indexCount);
}

DrawList::Command* DrawList::Add(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                                 const Mat4& toScreen, Color tint, Blend blend) {
    tint.a *= pen.alpha;
    const Rect clip = pen.clip.Intersection({{0, 0}, _size});
    // Tested before anything is stored, so a mesh rejected here leaves the lists as they were.
    if (tint.a <= 0 || indices.empty() || clip.IsEmpty()) return nullptr;

    const Vec2 xAxis = toScreen[0], yAxis = toScreen[1], origin = toScreen[3];
    const int firstVertex = static_cast<int>(_vertices.size());
    Rect bounds{Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    float checksum = 0;
    for (const Vertex& vertex : vertices) {
        const Vec2 position = origin + xAxis * vertex.position.x + yAxis * vertex.position.y;
        bounds = {glm::min(bounds.min, position), glm::max(bounds.max, position)};
        // One infinite or NaN coordinate spoils the sum, so a single test after the loop covers
        // all vertices. The bounds could miss a NaN, as comparisons with it are false.
        checksum += position.x + position.y;
        _vertices.push_back({position, vertex.uv, vertex.color * tint});
    }
    if (!std::isfinite(checksum) || bounds.Intersection(clip).IsEmpty()) {
        _vertices.resize(firstVertex);
        return nullptr;
    }
    const int firstIndex = static_cast<int>(_indices.size());
    if (Softened(firstVertex, indices, bounds)) {
        // Every piece has faded out. `Softened` has already removed the mesh's vertices and put
        // none back, so there is nothing to undo.
        if (std::ssize(_indices) == firstIndex) return nullptr;
    } else {
        _indices.insert(_indices.end(), indices.begin(), indices.end());
    }

    _commands.push_back({.picture = sprite ? sprite->Picture() : nullptr,
                         .blend = blend,
                         .clip = clip,
                         .order = pen.order,
                         .firstVertex = firstVertex,
                         .vertexCount = static_cast<int>(_vertices.size()) - firstVertex,
                         .firstIndex = firstIndex,
                         .indexCount = static_cast<int>(_indices.size()) - firstIndex});
    return &_commands.back();
}

bool DrawList::Softened(int firstVertex, std::span<const int> indices, const Rect& bounds) {
    const auto fades = pen.fades.All();
    // Along its axis a fade's alpha only rises or only falls, so its least value over the box lies
    // at one of these two opposite corners, whichever way the fade runs.
    const bool touched = std::ranges::any_of(
        fades, [&](const Fade& fade) { return std::min(fade.Alpha(bounds.min), fade.Alpha(bounds.max)) < 1; });
    if (!touched) return false;

    // A copy, since the originals are taken off the list next and the pieces go in their place.
    const std::vector<Vertex> corners(_vertices.begin() + firstVertex, _vertices.end());
    std::vector<Polygon> pieces, cut;
    _vertices.resize(firstVertex);
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        pieces.assign(1, {corners[indices[i]], corners[indices[i + 1]], corners[indices[i + 2]]});
        // Between a fade's two lines its alpha changes linearly, so a piece that lies wholly on one side of each line
        // shows the fade exactly through the alpha of its corners.
        for (const Fade& fade : fades) {
            for (const float line : {fade.solid, fade.clear}) {
                cut.clear();
                for (const Polygon& piece : pieces) Cut(piece, fade.axis, line, cut);
                std::swap(pieces, cut);
            }
        }
        for (Polygon& piece : pieces) {
            float shown = 0;
            for (Vertex& corner : piece) {
                // Overlapping fades multiply: 0.5 under each of two leaves 0.25.
                for (const Fade& fade : fades) corner.color.a *= fade.Alpha(corner.position);
                shown = std::max(shown, corner.color.a);
            }
            if (shown <= 0) continue;
            const int first = static_cast<int>(_vertices.size()) - firstVertex;
            _vertices.insert(_vertices.end(), piece.begin(), piece.end());
            // Cutting keeps a piece convex, so a fan from its first corner covers it: five corners
            // give (0, 1, 2), (0, 2, 3) and (0, 3, 4), counted from `first`.
            for (int corner = 1; corner + 1 < std::ssize(piece); ++corner) {
                _indices.insert(_indices.end(), {first, first + corner, first + corner + 1});
            }
        }
    }
    return true;
}
