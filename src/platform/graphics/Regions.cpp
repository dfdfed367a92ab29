/*
 * Reduces the damaged areas of a frame to a short list of rectangles to draw again. Merge joins
 * areas, first where that costs no extra pixels and then by the least growth until few enough
 * remain. Its results may still overlap, and Separate cuts them so that no pixel lies in two.
 * Through every join and cut an area keeps the lowest list place of whatever went into it.
 */
#include "platform/graphics/Regions.h"

#include <algorithm>
#include <limits>
#include <tuple>

namespace {

/// The areas of a frame that are drawn again at most, each on its own.
constexpr std::size_t MAX_DAMAGED_AREAS = 24;
/// More than this many, as of falling snow, are first gathered by where they lie on a grid of this many cells.
constexpr std::size_t MANY_DAMAGED_AREAS = 96;
constexpr glm::ivec2 GRID{10, 14};

// The joined area takes the lower of the two places, so that it still reaches down to the deepest
// change in either.
void Join(Damaged& into, const Damaged& other) {
    SDL_UnionRect(&into.area, &other.area, &into.area);
    into.lowest = std::min(into.lowest, other.lowest);
}

/// Those whose centres share a cell of a grid over them all become one.
void GatherByGrid(std::vector<Damaged>& parts) {
    SDL_Rect all = parts.front().area;
    for (const Damaged& part : parts) SDL_UnionRect(&all, &part.area, &all);
    // An empty area marks a cell that nothing has fallen into yet.
    std::vector<Damaged> cells(GRID.x * GRID.y, {{}, std::numeric_limits<int>::max()});
    for (const Damaged& part : parts) {
        const glm::ivec2 centre{part.area.x + part.area.w / 2 - all.x, part.area.y + part.area.h / 2 - all.y};
        // In a span 1000 wide, a centre at 250 falls in column 250 * 10 / 1000 = 2. The lower
        // limit of 1 keeps the division from meeting a zero size.
        const glm::ivec2 cell = glm::min(centre * GRID / glm::max(glm::ivec2(all.w, all.h), 1), GRID - 1);
        Damaged& into = cells[cell.y * GRID.x + cell.x];
        if (SDL_RectEmpty(&into.area)) {
            into = part;
        } else {
            Join(into, part);
        }
    }
    parts.clear();
    for (const Damaged& cell : cells) {
        if (!SDL_RectEmpty(&cell.area)) parts.push_back(cell);
    }
}

}  // namespace

namespace regions {

// Rounds the edges and not the size, so that rectangles sharing an edge still share it in pixels:
// 10.4 to 20.6 becomes 10 to 21, 11 wide.
SDL_Rect WholePixels(const Rect& rect, Vec2 zoom) {
    const glm::ivec2 min = glm::round(rect.min * zoom), max = glm::round(rect.max * zoom);
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

long Area(const SDL_Rect& rect) {
    return static_cast<long>(rect.w) * rect.h;
}

bool Contains(const SDL_Rect& outer, const SDL_Rect& inner) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.w <= outer.x + outer.w &&
           inner.y + inner.h <= outer.y + outer.h;
}

// The part must lie within the whole. The strips above and below take the full width and those
// beside it only the part's height, so none overlap; a part equal to the whole adds nothing.
void AddRest(const SDL_Rect& whole, const SDL_Rect& part, std::vector<SDL_Rect>& into) {
    const int bottom = whole.y + whole.h, right = whole.x + whole.w;
    const SDL_Rect rest[] = {{whole.x, whole.y, whole.w, part.y - whole.y},
                             {whole.x, part.y + part.h, whole.w, bottom - part.y - part.h},
                             {whole.x, part.y, part.x - whole.x, part.h},
                             {part.x + part.w, part.y, right - part.x - part.w, part.h}};
    for (const SDL_Rect& left : rest) {
        if (!SDL_RectEmpty(&left)) into.push_back(left);
    }
}

void Merge(std::vector<Damaged>& parts) {
    // The parts of one thing overlap, and become one area where that costs no more than the two.
    for (bool merged = true; merged;) {
        // Goes round again after any join, since a grown area may now take in one it was weighed
        // against before.
        merged = false;
        for (std::size_t first = 0; first < parts.size(); ++first) {
            for (std::size_t second = first + 1; second < parts.size(); ++second) {
                SDL_Rect both{};
                SDL_UnionRect(&parts[first].area, &parts[second].area, &both);
                // Two 10 by 10 squares side by side join, 200 against 200; shifted by 5 both ways
                // they stay apart, 225 against 200.
                if (Area(both) > Area(parts[first].area) + Area(parts[second].area)) continue;
                Join(parts[first], parts[second]);
                parts[second] = parts.back();
                parts.pop_back();
                merged = true;
                // The last area has moved into this place and must be weighed too.
                --second;
            }
        }
    }
    // Too many to weigh pair by pair.
    if (parts.size() > MANY_DAMAGED_AREAS) GatherByGrid(parts);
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
        // Joins that cost nothing go on even below the limit; costly ones are made only while
        // there are too many areas.
        if (bestGrowth > 0 && parts.size() <= MAX_DAMAGED_AREAS) return;
        Join(parts[bestFirst], parts[bestSecond]);
        parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(bestSecond));
    }
}

// The earlier area of an overlapping pair stays whole, and the later one is cut round it.
void Separate(std::vector<Damaged>& parts) {
    std::vector<SDL_Rect> rest;
    for (std::size_t one = 0; one < parts.size(); ++one) {
        for (std::size_t other = one + 1; other < parts.size(); ++other) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&parts[one].area, &parts[other].area, &both)) continue;
            rest.clear();
            AddRest(parts[other].area, both, rest);
            const int lowest = parts[other].lowest;
            if (rest.empty()) {
                // Wholly covered by the earlier area, it goes; stepping back lets the loop meet
                // the one that slides into its place.
                parts.erase(parts.begin() + static_cast<std::ptrdiff_t>(other--));
                continue;
            }
            parts[other].area = rest.front();
            // Further pieces go to the end, where the loops still reach them and compare them with
            // the remaining areas.
            for (std::size_t i = 1; i < rest.size(); ++i) parts.push_back({rest[i], lowest});
        }
    }
}

}  // namespace regions
