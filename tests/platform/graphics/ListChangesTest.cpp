#include "platform/graphics/ListChanges.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/graphics/Sprite.h"

namespace {

constexpr Vec2 SIZE{200, 300};

/// A field, then a bow that may come and go, a square at `square`, and a label over all.
DrawList List(Vec2 square, bool withBow) {
    static const Sprite bow(Svg("<svg width='10' height='10'><circle cx='5' cy='5' r='5' fill='#c03060'/></svg>"));
    static const Sprite label(Svg("<svg width='10' height='10'><rect width='10' height='4' fill='#203040'/></svg>"));
    DrawList list;
    list.Begin(SIZE);
    list.AddSprite(nullptr, {{0, 0}, SIZE}, Mat4(1), {0.2f, 0.5f, 0.3f, 1});
    if (withBow) list.AddSprite(&bow, {{120, 40}, {160, 80}}, Mat4(1), {1, 1, 1, 1});
    list.AddSprite(nullptr, {square, square + Vec2(20)}, Mat4(1), {0.9f, 0.1f, 0.1f, 1});
    list.AddSprite(&label, {{10, 250}, {190, 290}}, Mat4(1), {1, 1, 1, 1});
    return list;
}

std::vector<SDL_Rect> Reaches(const DrawList& list) {
    std::vector<SDL_Rect> reaches;
    for (const DrawList::Command& command : list.Commands())
        reaches.push_back(ListChanges::Reach(list, command, {1, 1}, SIZE));
    return reaches;
}

struct Compared {
    std::vector<Damaged> damage;
    ListChanges changes;
};

Compared Compare(const DrawList& before, const DrawList& after, int keptBottom = 0) {
    Compared compared;
    compared.changes.Compare(after, Reaches(after), before, Reaches(before), keptBottom, compared.damage);
    return compared;
}

bool Holds(const Damaged& part, const SDL_Rect& area, int lowest) {
    return regions::Contains(part.area, area) && part.lowest == lowest;
}

TEST(ListChanges, WhatMovedIsDrawnAgainWhereItWasAndWhereItIs) {
    const DrawList before = List({30, 30}, false), after = List({35, 30}, false);
    const Compared compared = Compare(before, after);
    ASSERT_EQ(compared.damage.size(), 2u);
    EXPECT_TRUE(Holds(compared.damage[0], {35, 30, 20, 20}, 1));
    EXPECT_TRUE(Holds(compared.damage[1], {30, 30, 20, 20}, 1));
    ASSERT_EQ(compared.changes.movements.size(), 1u);
    EXPECT_FLOAT_EQ(compared.changes.movements[0].distance, 5);
    EXPECT_EQ(ListChanges::Highest(after, before), 1);

    EXPECT_TRUE(Compare(after, after).damage.empty());
    EXPECT_EQ(ListChanges::Highest(after, after), -1);
}

TEST(ListChanges, WhatCameOrWentIsDrawnAgainAloneAndTheRestIsMatchedPastIt) {
    const DrawList without = List({30, 30}, false), with = List({30, 30}, true);
    const Compared came = Compare(without, with);
    ASSERT_EQ(came.damage.size(), 1u);
    EXPECT_TRUE(Holds(came.damage[0], {120, 40, 40, 40}, 1));
    EXPECT_TRUE(came.changes.movements.empty());

    const Compared went = Compare(with, without);
    ASSERT_EQ(went.damage.size(), 1u);
    EXPECT_TRUE(Holds(went.damage[0], {120, 40, 40, 40}, 1));
    // The square and the label are the same as the last list's last two, whatever went below them.
    EXPECT_EQ(ListChanges::Highest(without, with), 0);
}

TEST(ListChanges, TheKeptBottomLosesWhatWentFromItAndFollowsWhatStays) {
    // The field, the bow and the square were kept; the bow goes, so the bottom is drawn again where it was, and it
    // holds the field and the square.
    const Compared went = Compare(List({30, 30}, true), List({30, 30}, false), 3);
    ASSERT_EQ(went.damage.size(), 1u);
    EXPECT_TRUE(Holds(went.damage[0], {120, 40, 40, 40}, 0));
    EXPECT_EQ(went.changes.bottom, 2);
    // A bow that comes above the kept field leaves it whole.
    const Compared came = Compare(List({30, 30}, false), List({30, 30}, true), 1);
    EXPECT_EQ(came.changes.bottom, 1);
}

}  // namespace
