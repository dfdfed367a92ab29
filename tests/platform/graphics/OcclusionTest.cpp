/*
 * Checks which command hides an area of the window, which draws nothing there, and which pieces of
 * a change stay in sight. A test adds commands over a field, then `Note` gathers the reach of each
 * command and hands the list and reaches to the occlusion, which is asked afterwards. `Note` has
 * to follow the last added command; `HighestHiding` calls it by itself. Answers are places in the
 * list, or -1 where nothing hides the area.
 */
#include "platform/graphics/Occlusion.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/ListChanges.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TextureCache.h"

namespace {

constexpr Vec2 SIZE{300, 400};

const Sprite& Tile() {
    static const Sprite tile(Svg("<svg width='30' height='30'><rect width='30' height='30' fill='#806040'/></svg>"));
    return tile;
}

/// A list of window pixels under a square, and what hides what in it.
class Hiding : public testing::Test {
protected:
    Hiding() {
        list.Begin(SIZE);
        // The field takes place 0, so what a test adds counts from 1, where the ranges asked
        // begin.
        list.AddSprite(nullptr, {{0, 0}, SIZE}, Mat4(1), {0.2f, 0.5f, 0.3f, 1});
    }

    /// What hides the area, over the field at the bottom.
    int HighestHiding(const SDL_Rect& area) {
        Note();
        return occlusion.HighestHiding(area, 1, static_cast<int>(list.Commands().size()));
    }

    void Note() {
        reaches.clear();
        for (const DrawList::Command& command : list.Commands()) {
            reaches.push_back(ListChanges::Reach(list, command, {1, 1}, SIZE));
        }
        occlusion.Note(list, {1, 1}, reaches, textures);
    }

    DrawList list;
    TextureCache textures;
    std::vector<SDL_Rect> reaches;
    Occlusion occlusion;
};

TEST_F(Hiding, AWallOfTilesHidesWhatIsBehindItAsOne) {
    // Five by four tiles over 300 by 200 pixels are 60 by 50 each, so no single tile could hide
    // the areas asked below.
    list.AddTiled(Tile(), {{0, 100}, {300, 300}}, Mat4(1), {1, 1, 1, 1}, {5, 4});
    // Across many tiles, and up to the wall's edges.
    EXPECT_EQ(HighestHiding({10, 110, 200, 150}), 1);
    EXPECT_EQ(HighestHiding({0, 100, 300, 200}), 1);
    // Not where it reaches past the wall.
    EXPECT_EQ(HighestHiding({10, 90, 200, 150}), -1);
}

TEST_F(Hiding, WhatIsSeenThroughOrTurnedOrAddedHidesNothing) {
    const Rect wall{{0, 100}, {300, 300}};
    const SDL_Rect behind{100, 150, 60, 60};
    list.AddTiled(Tile(), wall, Mat4(1), {1, 1, 1, 0.5f}, {5, 4});
    list.AddSprite(&Tile(), wall, Mat4(1), {1, 1, 1, 1}, Blend::Add);
    Mat4 turned = glm::translate(Mat4(1), Vec3(150, 200, 0));
    turned = glm::rotate(turned, 0.3f, Vec3(0, 0, 1));
    // The square spans 400 pixels about (150, 200) and covers the whole area asked even when
    // turned, so it is the turn alone that keeps it from hiding.
    list.AddSprite(&Tile(), {{-200, -200}, {200, 200}}, turned, {1, 1, 1, 1});
    list.AddSprite(nullptr, {{-200, -200}, {200, 200}}, turned, {0.1f, 0.1f, 0.1f, 1});
    EXPECT_EQ(HighestHiding(behind), -1);
}

TEST_F(Hiding, AFrameDrawsNothingInItsHole) {
    static const Sprite frame(
        Svg("<svg width='100' height='100'><path fill-rule='evenodd' fill='#e0a030' "
            "d='M0 0H100V100H0Z M10 10H90V90H10Z'/></svg>"));
    list.AddSprite(&frame, {{0, 0}, {300, 300}}, Mat4(1), {1, 1, 1, 1});
    Note();
    // Stretched threefold, the hole spans 30 to 270. The area from 40 to 240 lies inside it, while
    // the one from 20 to 220 meets the frame.
    EXPECT_TRUE(occlusion.LeavesOut(1, {40, 40, 200, 200}));
    EXPECT_FALSE(occlusion.LeavesOut(1, {20, 20, 200, 200}));
    EXPECT_FALSE(occlusion.LeavesOut(0, {40, 40, 200, 200}));
    EXPECT_EQ(occlusion.HighestHiding({40, 40, 200, 200}, 1, 2), -1);
}

TEST_F(Hiding, OnlyThePartsOfAChangeThatNothingAboveHidesAreLeftInSight) {
    list.AddSprite(&Tile(), {{0, 100}, {300, 200}}, Mat4(1), {1, 1, 1, 1});
    Note();
    const SDL_Rect band{0, 100, 300, 100};
    const Damaged changed{{50, 50, 100, 200}, 0};
    std::vector<Damaged> seen;
    occlusion.AddUnhidden(changed, 1, 2, seen);
    long area = 0;
    for (const Damaged& piece : seen) {
        EXPECT_FALSE(SDL_HasIntersection(&piece.area, &band));
        EXPECT_EQ(piece.lowest, 0);
        area += regions::Area(piece.area);
    }
    // The change spans 50 to 250 downwards and the tile hides 100 to 200, which leaves two strips
    // of 100 by 50.
    EXPECT_EQ(area, 100 * 100);
    // What lies below the change, or is not asked, hides nothing of it.
    seen.clear();
    occlusion.AddUnhidden(changed, 2, 2, seen);
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_EQ(regions::Area(seen.front().area), 100 * 200);
}

}  // namespace
