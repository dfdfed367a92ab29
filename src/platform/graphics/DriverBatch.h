#pragma once

#include <SDL.h>

#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawList.h"
#include "platform/graphics/PolygonClipper.h"
#include "platform/graphics/Regions.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/TextureCache.h"

/// A corner of the driver's meshes, cut by where it lies in the window. A cut corner lies exactly on the side, where
/// rounding would leave a pixel out, and its colour is rounded to whole bytes.
struct WindowCorner {
    using Vertex = SDL_Vertex;
    static Vec2 At(const SDL_Vertex& vertex) { return {vertex.position.x, vertex.position.y}; }
    static Vec2 Beside(const SDL_Vertex& vertex) { return {vertex.tex_coord.x, vertex.tex_coord.y}; }
    static SDL_Vertex Mix(const SDL_Vertex& from, const SDL_Vertex& to, float share);
    static void Place(SDL_Vertex& vertex, int axis, float bound) {
        (axis == 0 ? vertex.position.x : vertex.position.y) = bound;
    }
};

/// Hands triangles to the graphics driver, as few batches as their pictures and blends allow, and counts what that
/// costs. A command's mesh is readied once, in window pixels and cut to the texels that show, and then added within
/// each area it is drawn in, cut on the processor to that area.
class DriverBatch {
public:
    DriverBatch(SDL_Renderer* renderer, TextureCache& textures, WindowRenderer::FrameCost& cost)
        : _renderer(renderer), _textures(textures), _cost(cost) {}

    /// Readies a command's mesh in window pixels and starts a new batch for the driver unless it shares the last one's
    /// texture and blend. False when it cannot be drawn.
    bool Prepare(const DrawList& list, const DrawList::Command& command, Vec2 zoom);
    /// Adds the readied mesh to the batch, cut to the pixels `within`.
    void AddWithin(const SDL_Rect& within);
    /// Hands the batch to the driver; the next `Prepare` starts a new one.
    void Flush();

    /// Fills the areas with one colour, replacing what is there.
    void Fill(const std::vector<SDL_Rect>& areas, Pixel colour);
    /// Copies the areas from a texture of `size` pixels to the same place in the target, in one batch.
    void Copy(SDL_Texture* texture, const std::vector<SDL_Rect>& areas, glm::ivec2 size);
    /// Copies the whole of a texture of `size` pixels over the whole target.
    void CopyWhole(SDL_Texture* texture, glm::ivec2 size);

private:
    SDL_Texture* Upload(TextureCache::Texture& texture) const;
    /// SDL refuses a whole mesh for one coordinate that rounding has put outside the picture.
    void AddVertex(SDL_Vertex vertex);

    SDL_Renderer* _renderer;
    TextureCache& _textures;
    WindowRenderer::FrameCost& _cost;
    SDL_Texture* _texture = nullptr;
    SDL_BlendMode _blend = SDL_BLENDMODE_NONE;
    /// The readied command in window pixels, with where it may draw and where it lies.
    std::vector<Vertex> _meshVertices;
    std::vector<int> _meshIndices;
    SDL_Rect _meshClip{};
    Rect _meshBounds;
    /// The batch.
    std::vector<SDL_Vertex> _vertices;
    std::vector<int> _indices;
    PolygonClipper<WindowCorner> _clipper;
};
