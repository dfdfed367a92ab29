#pragma once

#include <array>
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

/// A soft edge: along one axis of the window, what is drawn fades from whole at `solid` to unseen at `clear`.
struct Fade {
    int axis = 1;
    float solid = 0, clear = 0;

    /// How much of a point shows, from 0 to 1.
    float Alpha(Vec2 point) const { return Clamp01((point[axis] - clear) / (solid - clear)); }
};

/// The soft edges that a mesh is drawn under: one at either end of a list, and those of a list around it.
class Fades {
public:
    /// A fade that has no length is left out, and so is one beyond the fourth.
    void Add(const Fade& fade) {
        if (fade.solid != fade.clear && _count < std::ssize(_edges)) _edges[_count++] = fade;
    }
    std::span<const Fade> All() const { return std::span(_edges).first(_count); }

private:
    std::array<Fade, 4> _edges{};
    int _count = 0;
};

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
        Fades fades;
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
    /// Replaces the vertices from `firstVertex` on, which `bounds` encloses, with pieces that show the pen's fades, and
    /// adds their indices. False, with nothing done, when no fade reaches them.
    bool Softened(int firstVertex, std::span<const int> indices, const Rect& bounds);

    Vec2 _size{0};
    std::vector<Command> _commands;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};
