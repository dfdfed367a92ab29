#pragma once

#include <span>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Regions.h"

class TextureCache;

/// What hides what in a frame: where its commands hide all that is below them, and where they draw nothing at all, in
/// whole pixels of the window. A command hides where it is opaque, upright and blended normally over what is below,
/// and draws nothing where its picture is wholly transparent; a glyph is never asked.
class Occlusion {
public:
    /// Notes the rectangles of the commands of `list` whose reach is large enough to ask, drawn `zoom` window pixels to
    /// a pixel of the list; `reaches` holds where each command may draw, and `textures` the pictures' rectangles.
    void Note(const DrawList& list, Vec2 zoom, std::span<const SDL_Rect> reaches, TextureCache& textures);

    /// The highest command from `first` up to `end` that hides the whole area, or -1 when none does.
    int HighestHiding(const SDL_Rect& area, int first, int end) const;
    /// Adds the parts of a damaged area that the commands from `first` up to `end` leave in sight, as rectangles.
    void AddUnhidden(const Damaged& part, int first, int end, std::vector<Damaged>& into);
    /// Whether the command draws nothing at all in the area.
    bool LeavesOut(int command, const SDL_Rect& area) const;

private:
    struct Rectangle {
        int command;
        SDL_Rect area;
    };

    void NoteCommand(const DrawList& list, int place, Vec2 zoom, TextureCache& textures);
    /// Adds the largest few rectangles of the command's upright quads that show the texture's rectangles `texels`.
    void AddShown(const DrawList& list, int place, Vec2 zoom, const std::vector<Rect>& texels, bool wholeMeshOnly,
                  std::vector<Rectangle>& into);

    /// In the order of the list.
    std::vector<Rectangle> _hiding, _clearing;
    /// The same as `_hiding`, largest first, so that a wall hides what lies below it before the smaller things on it
    /// have cut that into more pieces than are weighed.
    std::vector<Rectangle> _largestHiding;
    /// Working space: rectangles of texels and of the list, and pieces of a damaged area.
    std::vector<Rect> _opaque, _clear, _found;
    std::vector<SDL_Rect> _pieces, _next;
};
