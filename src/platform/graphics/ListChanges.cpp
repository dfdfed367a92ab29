#include "platform/graphics/ListChanges.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "platform/graphics/Occlusion.h"

namespace {

/// How far ahead in the last frame's list a command's match is looked for.
constexpr int MATCH_AHEAD = 8;

}  // namespace

SDL_Rect ListChanges::Reach(const DrawList& list, const DrawList::Command& command, Vec2 zoom, glm::ivec2 pixels) {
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

void ListChanges::Compare(const DrawList& list, std::span<const SDL_Rect> reaches, const DrawList& previous,
                          std::span<const SDL_Rect> previousReaches, int keptBottom, std::vector<Damaged>& damage) {
    const auto& commands = list.Commands();
    const auto& before = previous.Commands();
    const int count = static_cast<int>(commands.size()), previousCount = static_cast<int>(before.size());
    const auto damaged = [&](const SDL_Rect& area, int command) {
        if (!SDL_RectEmpty(&area)) damage.push_back({area, command});
    };
    const auto distance = [&](int mine, int theirs) { return list.Distance(commands[mine], previous, before[theirs]); };
    movements.clear();
    const auto compare = [&](int mine, int theirs) {
        const float apart = distance(mine, theirs);
        if (apart == 0) return;
        if (std::isfinite(apart)) movements.push_back({mine, theirs, apart});
        damaged(reaches[mine], mine);
        damaged(previousReaches[theirs], mine);
    };
    // Where commands came or went below the top of the kept bottom, it is drawn again where they were, and its top
    // moves to where the command that was just above it is now.
    bottom = keptBottom;
    int mine = 0, theirs = 0;
    // A command that went lay just below the one now at `mine`, which with all above it may hide where it was. Where
    // it was in the kept bottom, its place is taken as below that, so that the bottom is drawn again.
    const auto gone = [&] { damaged(previousReaches[theirs], theirs < keptBottom ? std::max(mine - 1, 0) : mine); };
    if (count == previousCount) {
        for (; mine < count; ++mine) compare(mine, mine);
        theirs = previousCount;
    } else {
        bottom = -1;
        const auto findBottom = [&] {
            if (bottom < 0 && theirs >= keptBottom) bottom = mine;
        };
        while (mine < count && theirs < previousCount) {
            findBottom();
            int ahead = 0;
            while (ahead < MATCH_AHEAD && theirs + ahead < previousCount &&
                   !std::isfinite(distance(mine, theirs + ahead))) {
                ++ahead;
            }
            if (ahead == MATCH_AHEAD || theirs + ahead == previousCount) {
                damaged(reaches[mine], mine);
                ++mine;
                continue;
            }
            for (; ahead > 0; --ahead, ++theirs) gone();
            findBottom();
            compare(mine++, theirs++);
        }
        findBottom();
    }
    for (; mine < count; ++mine) damaged(reaches[mine], mine);
    for (; theirs < previousCount; ++theirs) gone();
}

int ListChanges::Highest(const DrawList& list, const DrawList& previous) {
    const auto& commands = list.Commands();
    const auto& before = previous.Commands();
    const int count = static_cast<int>(commands.size()), previousCount = static_cast<int>(before.size());
    int highest = count - 1;
    for (int same = 0; same < count && same < previousCount; ++same) {
        if (list.Distance(commands[count - 1 - same], previous, before[previousCount - 1 - same]) != 0) break;
        highest = count - 2 - same;
    }
    return highest;
}

float ListChanges::FarthestSeen(const Occlusion& occlusion, std::span<const SDL_Rect> reaches,
                                std::span<const SDL_Rect> previousReaches, int count) const {
    // A movement that something hides, where it is and where it was, would gain nothing from more frames.
    float moved = 0;
    for (const Movement& movement : movements) {
        const bool hidden = occlusion.HighestHiding(reaches[movement.mine], movement.mine + 1, count) >= 0 &&
                            occlusion.HighestHiding(previousReaches[movement.theirs], movement.mine + 1, count) >= 0;
        if (!hidden) moved = std::max(moved, movement.distance);
    }
    return moved;
}
