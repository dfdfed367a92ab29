#pragma once

#include <span>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Regions.h"

class Occlusion;

/// What changed between the list last presented and this one. Commands are matched by their places in the two lists;
/// when some came or went, each is matched with the next one of the last frame that shows the same picture, a little
/// way ahead at most. What moved, changed, came or went is damaged where it is and where it was. A picture that takes
/// another's place changes at once, and counts as no movement.
class ListChanges {
public:
    /// How far a command of this frame moved from its match in the last.
    struct Movement {
        int mine, theirs;
        float distance;
    };

    /// Where a command may draw, in whole pixels of a window of `pixels` that shows the list `zoom` times over; empty
    /// when nowhere.
    static SDL_Rect Reach(const DrawList& list, const DrawList::Command& command, Vec2 zoom, glm::ivec2 pixels);

    /// Compares the lists, where each command reaches as `reaches` and `previousReaches` say, and the first
    /// `keptBottom` commands of the last list are kept in a texture. Adds what changed to `damage`, each area with the
    /// place in this list of what changed there.
    void Compare(const DrawList& list, std::span<const SDL_Rect> reaches, const DrawList& previous,
                 std::span<const SDL_Rect> previousReaches, int keptBottom, std::vector<Damaged>& damage);

    /// The highest place in this list of what changed: the commands above it are the same as the last frame's last
    /// ones, whatever came or went below them.
    static int Highest(const DrawList& list, const DrawList& previous);

    /// How far what moved did, where something does not hide it both where it is and where it was.
    float FarthestSeen(const Occlusion& occlusion, std::span<const SDL_Rect> reaches,
                       std::span<const SDL_Rect> previousReaches, int count) const;

    /// The matches that moved.
    std::vector<Movement> movements;
    /// The place in this list of the command that was just above the kept bottom, where its top now lies; -1 when
    /// none was.
    int bottom = 0;
};
