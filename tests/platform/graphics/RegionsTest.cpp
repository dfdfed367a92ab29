/*
 * Checks the merging, separating and subtracting of rectangles by counting, pixel by pixel, how
 * many of them cover a small square. Areas are first merged into a few parts, which may cover more
 * than the areas did, and the same parts are then separated so that none overlap. Counts taken
 * before and after each step show what was lost, added or covered twice.
 */
#include "platform/graphics/Regions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

constexpr int SIDE = 200;

/// How many of the rectangles cover each pixel of a square of `SIDE` pixels.
std::vector<int> Cover(const std::vector<SDL_Rect>& rects) {
    std::vector<int> count(SIDE * SIDE, 0);
    for (const SDL_Rect& rect : rects) {
        // Right and lower edges are exclusive, so rectangles side by side share no pixel. What
        // lies outside the square is cut off and goes uncounted.
        for (int y = std::max(rect.y, 0); y < std::min(rect.y + rect.h, SIDE); ++y) {
            for (int x = std::max(rect.x, 0); x < std::min(rect.x + rect.w, SIDE); ++x) ++count[y * SIDE + x];
        }
    }
    return count;
}

std::vector<SDL_Rect> AreasOf(const std::vector<Damaged>& parts) {
    std::vector<SDL_Rect> areas;
    for (const Damaged& part : parts) areas.push_back(part.area);
    return areas;
}

struct Case {
    const char* name;
    std::vector<SDL_Rect> areas;
};

/// Snow: more flakes than are weighed pair by pair, each with a place of its own in the list.
std::vector<SDL_Rect> Snow() {
    std::vector<SDL_Rect> flakes;
    // Neither 37 nor 53 shares a factor with 190, so no two flakes start at the same place. The
    // furthest start is 189 and the widest flake 8, which keeps them all within the square.
    for (int flake = 0; flake < 130; ++flake) flakes.push_back({flake * 37 % 190, flake * 53 % 190, 4 + flake % 5, 4});
    return flakes;
}

TEST(Regions, MergedAreasCoverAllThatChangedAndSeparatedOnesEachPixelOnce) {
    const Case cases[] = {
        {"one", {{10, 10, 30, 20}}},
        {"the same twice", {{10, 10, 30, 20}, {10, 10, 30, 20}}},
        {"one within another", {{10, 10, 100, 100}, {40, 40, 10, 10}}},
        {"crossing", {{10, 50, 150, 20}, {60, 0, 20, 150}}},
        {"side by side", {{0, 0, 50, 50}, {50, 0, 50, 50}, {100, 0, 50, 50}}},
        {"far apart", {{0, 0, 10, 10}, {190, 190, 10, 10}, {0, 190, 10, 10}, {190, 0, 10, 10}}},
        {"a staircase", {{0, 0, 60, 60}, {30, 30, 60, 60}, {60, 60, 60, 60}, {90, 90, 60, 60}, {120, 120, 60, 60}}},
        {"snow", Snow()},
    };
    for (const Case& each : cases) {
        SCOPED_TRACE(each.name);
        std::vector<Damaged> parts;
        for (int place = 0; place < static_cast<int>(each.areas.size()); ++place) {
            // The place in the case stands for the place in a draw list, so later areas lie
            // higher.
            parts.push_back({each.areas[place], place});
        }
        const std::vector<int> changed = Cover(each.areas);
        regions::Merge(parts);
        EXPECT_LE(parts.size(), 24u);
        const std::vector<int> merged = Cover(AreasOf(parts));
        for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) {
            ASSERT_TRUE(changed[pixel] == 0 || merged[pixel] > 0) << "pixel " << pixel << " was left out";
        }
        // Each area is drawn from the lowest place of what changed in it.
        for (int place = 0; place < static_cast<int>(each.areas.size()); ++place) {
            const SDL_Rect& area = each.areas[place];
            // One part alone has to contain the area; several that cover it together do not count.
            // For the same area twice, the part must keep place 0, or the lower one would be
            // missed.
            EXPECT_TRUE(std::ranges::any_of(
                parts, [&](const Damaged& part) { return regions::Contains(part.area, area) && part.lowest <= place; }))
                << "area " << place;
        }

        regions::Separate(parts);
        const std::vector<int> separated = Cover(AreasOf(parts));
        for (int pixel = 0; pixel < SIDE * SIDE; ++pixel) {
            // Separating may neither lose nor add a pixel of the merged parts: where two of them
            // overlapped, the count of 2 becomes 1, and 0 stays 0.
            ASSERT_EQ(separated[pixel], std::min(merged[pixel], 1)) << "pixel " << pixel;
        }
    }
}

TEST(Regions, WhatIsLeftRoundAPartIsTheRestOfTheWhole) {
    const SDL_Rect whole{20, 30, 100, 80};
    const SDL_Rect parts[] = {
        {50, 60, 20, 10},   // within
        {20, 30, 30, 30},   // in a corner
        {20, 60, 100, 10},  // across
        {20, 30, 100, 80},  // all of it
        {119, 109, 1, 1},   // the last pixel
    };
    for (const SDL_Rect& part : parts) {
        SCOPED_TRACE(testing::Message() << part.x << "," << part.y << " " << part.w << "x" << part.h);
        std::vector<SDL_Rect> rest;
        regions::AddRest(whole, part, rest);
        EXPECT_LE(rest.size(), 4u);
        // With the part put back, the counts must equal those of the whole, so an overlap, a gap
        // or a spill over the edge all fail. Where the part is the whole, the rest may cover
        // nothing.
        rest.push_back(part);
        const std::vector<int> cover = Cover(rest), expected = Cover({whole});
        EXPECT_EQ(cover, expected);
    }
}

}  // namespace
