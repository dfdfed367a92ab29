#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/Font.h"
#include "platform/scene/Math.h"

class Sprite;
struct Svg;

/// A corner of a mesh. `uv` runs from (0, 0) at the picture's top left to (1, 1) at its bottom right.
struct Vertex {
    Vec2 position{0};
    Vec2 uv{0};
    Color color{1, 1, 1, 1};
};

enum class Blend { Normal, Add };

/// One frame as triangles in window pixels. It only names pictures and glyphs; a renderer rasterises them.
///
/// The `Add` calls take local units (y up) and the matrix from those to window pixels. A null sprite draws plain
/// colour.
class DrawList {
public:
    /// What every added mesh is drawn with.
    struct Pen {
        Rect clip;
        float alpha = 1;
        int order = 0;
    };

    /// Triangles that share a picture or a glyph (or have neither) and a clip. Indices count from `firstVertex`.
    struct Command {
        std::shared_ptr<const Svg> picture;
        GlyphImage glyph;
        /// Window pixels per unit of the picture; 0 leaves it to be measured from the triangles.
        float detail = 0;
        Blend blend = Blend::Normal;
        Rect clip;
        int order = 0;
        int firstVertex = 0, vertexCount = 0;
        int firstIndex = 0, indexCount = 0;
    };

    /// Empties the list for a window of `size` pixels.
    void Begin(Vec2 size);
    /// Puts the commands in sorting order; equal orders stay as they were added.
    void Sort();

    void AddMesh(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                 const Mat4& toScreen, Color tint, Blend blend = Blend::Normal);
    /// The whole picture stretched over `rect`.
    void AddSprite(const Sprite* sprite, const Rect& rect, const Mat4& toScreen, Color tint,
                   Blend blend = Blend::Normal);
    /// Nine-slice: the border keeps its size times `borderScale`, and shrinks evenly when `rect` is too small for it.
    void AddSliced(const Sprite& sprite, const Rect& rect, const Mat4& toScreen, Color tint, float borderScale = 1);
    /// The picture repeated `repeats` times across `rect`, shifted left and down by `offset` pictures.
    void AddTiled(const Sprite& sprite, const Rect& rect, const Mat4& toScreen, Color tint, Vec2 repeats,
                  Vec2 offset = {0, 0});
    /// One glyph of `size` units with its origin at `origin`, grown all round by `outline` units.
    void AddGlyph(const Glyph& glyph, Vec2 origin, float size, float outline, const Mat4& toScreen, Color color);

    /// How far a command of this list moved from a command of `other`, in pixels: the farther of its clip's corners
    /// and its centre, or of its vertices about the centre as they turn or change shape, in part only where the mesh
    /// is smaller than `FOLLOWED_RADIUS`. 0 when it draws exactly the same, infinite when it is not the same kind of
    /// mesh of the same picture, and at least the smallest positive number when anything else differs.
    static constexpr float FOLLOWED_RADIUS = 60;
    float Distance(const Command& mine, const DrawList& other, const Command& theirs) const;

    /// The larger of the scales along the two local axes.
    static float PixelsPerUnit(const Mat4& toScreen);

    Vec2 Size() const { return _size; }
    const std::vector<Command>& Commands() const { return _commands; }
    std::span<const Vertex> Vertices(const Command& command) const;
    std::span<const int> Indices(const Command& command) const;

    Pen pen;

private:
    /// Returns the new command, or null when nothing of the mesh would be seen.
    Command* Add(const Sprite* sprite, std::span<const Vertex> vertices, std::span<const int> indices,
                 const Mat4& toScreen, Color tint, Blend blend);

    Vec2 _size{0};
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};
