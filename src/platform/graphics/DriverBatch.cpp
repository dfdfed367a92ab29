/*
 * Gathers triangles for as long as texture and blend mode stay the same, and hands them to SDL in
 * one call. `Prepare` scales a command's mesh and ends the running batch when either differs;
 * `AddWithin` then appends the part of that mesh inside a rectangle, and can be called for several
 * rectangles; `Flush` draws what has gathered. The triangles themselves are clipped, so meshes
 * with different clips can share a call. `Copy` borrows the same lists and empties them, so a
 * pending batch has to be flushed before it.
 */
#include "platform/graphics/DriverBatch.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

/// How far a corner that lies on the centres of a row of pixels is moved down. Drawn into a texture, the driver turns
/// the picture upside down, and a row whose centres lie exactly on an edge then falls to the edge's other side; so
/// slight a move keeps the edge off them, and the kept layers the same as the window.
constexpr float OFF_CENTRE = 1.0f / 64;

Uint8 Byte(float fraction) {
    // Adding 0.5 before the cast rounds to the nearest step: 0.5 gives 127.5 + 0.5 = 128.
    return static_cast<Uint8>(std::clamp(fraction, 0.0f, 1.0f) * 255 + 0.5f);
}

SDL_Vertex ToDriver(const Vertex& vertex) {
    const auto& [position, uv, color] = vertex;
    // Catches a y within 1/128 of a pixel centre: 10.5 becomes 10.515625, while 10.25 stays.
    const bool onCentres = std::abs(position.y - std::floor(position.y) - 0.5f) < OFF_CENTRE / 2;
    return {{position.x, position.y + (onCentres ? OFF_CENTRE : 0)},
            {Byte(color.r), Byte(color.g), Byte(color.b), Byte(color.a)},
            {uv.x, uv.y}};
}

}  // namespace

SDL_Vertex WindowCorner::Mix(const SDL_Vertex& from, const SDL_Vertex& to, float share) {
    const auto channel = [&](Uint8 one, Uint8 other) {
        // The bytes are promoted to int, so the difference may be negative: from 200 to 100 at a
        // share of 0.25 gives 175.
        return static_cast<Uint8>(std::lround(one + (other - one) * share));
    };
    return {{from.position.x + (to.position.x - from.position.x) * share,
             from.position.y + (to.position.y - from.position.y) * share},
            {channel(from.color.r, to.color.r), channel(from.color.g, to.color.g), channel(from.color.b, to.color.b),
             channel(from.color.a, to.color.a)},
            {from.tex_coord.x + (to.tex_coord.x - from.tex_coord.x) * share,
             from.tex_coord.y + (to.tex_coord.y - from.tex_coord.y) * share}};
}

SDL_Texture* DriverBatch::Upload(TextureCache::Texture& texture) const {
    if (!texture.uploaded) {
        const Bitmap& bitmap = texture.bitmap;
        SDL_Texture* created =
            SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, bitmap.width, bitmap.height);
        // Nothing in the cache entry has changed yet, so a later call can try again from the same
        // bitmap.
        if (!created) return nullptr;
        SDL_UpdateTexture(created, nullptr, bitmap.pixels.data(), bitmap.width * 4);
        SDL_SetTextureScaleMode(created, SDL_ScaleModeLinear);
        texture.uploaded.reset(created, SDL_DestroyTexture);
        // The bitmap keeps its size but not its pixels, so they can be read only before the
        // upload.
        texture.bitmap.pixels = {};
    }
    return texture.uploaded.get();
}

bool DriverBatch::Prepare(const DrawList& list, const DrawList::Command& command, Vec2 zoom) {
    TextureCache::Texture* cached = _textures.Find(list, command, zoom.y);
    SDL_Texture* texture = cached ? Upload(*cached) : nullptr;
    // Null from the cache means plain triangles without a texture. False is returned only when a
    // texture could not be created, and before the batch or the prepared mesh has changed.
    if (cached && !texture) return false;
    const SDL_BlendMode blend = command.blend == Blend::Add ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
    if (texture != _texture || blend != _blend) {
        // `Flush` resets both fields, so the new values have to be set after it.
        Flush();
        _texture = texture;
        _blend = blend;
    }
    _meshClip = regions::WholePixels(command.clip, zoom);
    _meshVertices.clear();
    _meshIndices.clear();
    if (cached) {
        cached->Cut(list.Vertices(command), list.Indices(command), _meshVertices, _meshIndices);
    } else {
        _meshVertices.assign(list.Vertices(command).begin(), list.Vertices(command).end());
        _meshIndices.assign(list.Indices(command).begin(), list.Indices(command).end());
    }
    _meshBounds = {Vec2(std::numeric_limits<float>::max()), Vec2(std::numeric_limits<float>::lowest())};
    for (Vertex& vertex : _meshVertices) {
        vertex.position *= zoom;
        _meshBounds = {glm::min(_meshBounds.min, vertex.position), glm::max(_meshBounds.max, vertex.position)};
    }
    return true;
}

void DriverBatch::AddWithin(const SDL_Rect& within) {
    SDL_Rect clip{};
    if (!SDL_IntersectRect(&_meshClip, &within, &clip)) return;
    const Rect bounds{{clip.x, clip.y}, {clip.x + clip.w, clip.y + clip.h}};
    // A mesh that lies wholly inside goes in as it is, its corners still shared between triangles.
    // Otherwise each triangle is clipped by itself and the resulting polygon added as a fan.
    if (bounds.Intersection(_meshBounds) == _meshBounds) {
        const int first = static_cast<int>(_vertices.size());
        for (const int index : _meshIndices) _indices.push_back(first + index);
        for (const Vertex& vertex : _meshVertices) AddVertex(ToDriver(vertex));
        return;
    }
    for (std::size_t i = 0; i + 2 < _meshIndices.size(); i += 3) {
        const std::span polygon =
            _clipper.Clip(ToDriver(_meshVertices[_meshIndices[i]]), ToDriver(_meshVertices[_meshIndices[i + 1]]),
                          ToDriver(_meshVertices[_meshIndices[i + 2]]), bounds);
        if (polygon.size() < 3) continue;
        const int corner = static_cast<int>(_vertices.size());
        for (const SDL_Vertex& vertex : polygon) AddVertex(vertex);
        for (int next = 1; next + 1 < std::ssize(polygon); ++next) {
            for (const int index : {corner, corner + next, corner + next + 1}) _indices.push_back(index);
        }
    }
}

void DriverBatch::AddVertex(SDL_Vertex vertex) {
    // Interpolating at a cut can round a coordinate slightly past the picture's edge, and SDL can
    // refuse a whole call over one coordinate outside 0 to 1.
    vertex.tex_coord = {std::clamp(vertex.tex_coord.x, 0.0f, 1.0f), std::clamp(vertex.tex_coord.y, 0.0f, 1.0f)};
    _vertices.push_back(vertex);
}

void DriverBatch::Flush() {
    if (!_indices.empty()) {
        // SDL takes the blend mode from the texture when there is one, and from the renderer
        // otherwise, so both are set.
        if (_texture) SDL_SetTextureBlendMode(_texture, _blend);
        SDL_SetRenderDrawBlendMode(_renderer, _blend);
        SDL_RenderSetClipRect(_renderer, nullptr);
        SDL_RenderGeometry(_renderer, _texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                           static_cast<int>(_indices.size()));

        ++_cost.drawCalls;
        const auto at = [&](int index) { return Vec2(_vertices[index].position.x, _vertices[index].position.y); };
        for (std::size_t i = 0; i + 2 < _indices.size(); i += 3) {
            const Vec2 a = at(_indices[i]), ab = at(_indices[i + 1]) - a, ac = at(_indices[i + 2]) - a;
            // Half the cross product of two sides is the triangle's area: (0, 0), (10, 0) and (0,
            // 4) give 40 / 2 = 20. Overlapping triangles count each time.
            _cost.coveredPixels += std::abs(static_cast<double>(ab.x) * ac.y - static_cast<double>(ab.y) * ac.x) / 2;
        }
        _vertices.clear();
        _indices.clear();
    }
    _texture = nullptr;
    // `Prepare` asks for one of two other modes, so after a flush it finds a difference and sets
    // both fields anew.
    _blend = SDL_BLENDMODE_NONE;
}

void DriverBatch::Fill(const std::vector<SDL_Rect>& areas, Pixel colour) {
    if (areas.empty()) return;
    // Without blending the colour replaces what is there, alpha included.
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, colour.r, colour.g, colour.b, colour.a);
    SDL_RenderFillRects(_renderer, areas.data(), static_cast<int>(areas.size()));
    ++_cost.drawCalls;
    for (const SDL_Rect& fill : areas) _cost.coveredPixels += static_cast<double>(regions::Area(fill));
}

void DriverBatch::Copy(SDL_Texture* texture, const std::vector<SDL_Rect>& areas, glm::ivec2 size) {
    if (areas.empty()) return;
    SDL_RenderSetClipRect(_renderer, nullptr);
    _vertices.clear();
    _indices.clear();
    const Vec2 whole(size);
    for (const SDL_Rect& area : areas) {
        const int first = static_cast<int>(_vertices.size());
        for (const auto& [x, y] : {std::pair{area.x, area.y},
                                   {area.x + area.w, area.y},
                                   {area.x + area.w, area.y + area.h},
                                   {area.x, area.y + area.h}}) {
            const Vec2 at(static_cast<float>(x), static_cast<float>(y));
            // White leaves the texture's colours as they are. Dividing the position by the size
            // takes each area from the same place in the texture as it is drawn to: x = 64 of 256
            // gives u = 0.25.
            _vertices.push_back({{at.x, at.y}, {255, 255, 255, 255}, {at.x / whole.x, at.y / whole.y}});
        }
        for (const int index : {0, 1, 2, 0, 2, 3}) _indices.push_back(first + index);
        _cost.coveredPixels += static_cast<double>(regions::Area(area));
    }
    SDL_RenderGeometry(_renderer, texture, _vertices.data(), static_cast<int>(_vertices.size()), _indices.data(),
                       static_cast<int>(_indices.size()));
    ++_cost.drawCalls;
    _vertices.clear();
    _indices.clear();
}

void DriverBatch::CopyWhole(SDL_Texture* texture, glm::ivec2 size) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    // The two null rectangles stretch the whole texture over the whole target; `size` serves only
    // the count of covered pixels.
    SDL_RenderCopy(_renderer, texture, nullptr, nullptr);
    ++_cost.drawCalls;
    _cost.coveredPixels += static_cast<double>(regions::Area({0, 0, size.x, size.y}));
}
