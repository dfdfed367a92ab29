/*
 * Plays the Halloween crab hunt through its real windows: crabs hidden in the interface, the
 * counter that refills them, and the trap that catches more while the player is away. Most tests
 * write the hunt's two records, the list of places and the counter, before the start, then move
 * the clock and compare the wallet with what was stored. The list is read from the save, so many
 * tests quit before they look at it.
 */
#include <set>

#include "core/clock/TimerSystem.h"
#include "economy/market/MarketController.h"
#include "events/crabs/BeetleController.h"
#include "platform/device/Json.h"
#include "platform/graphics/Camera.h"
#include "platform/widgets/Label.h"
#include "tests/play/HalloweenTest.h"

using testing::SizeIs;

namespace {

// The time in which one more crab comes, for the hiding places and for the trap alike.
constexpr double HALF_HOUR = 1800;

class CrabsTest : public HalloweenTest {
protected:
    static int Crabs() { return Money(MoneyType::Crab2022); }

    /// Prepares a save in which this is the only crab.
    void HideOne(BeetleType type, const std::string& name) {
        Store(BeetleCounter::BEETLE_SAVE_KEY, "10**1**1800");
        Store(BeetleController::SAVE_BEETLE,
              fmt::format(R"({{"infoSave":[{{"type":{},"name":"{}"}}]}})", static_cast<int>(type), name));
    }
    /// The different names of the places that the save lists.
    std::set<std::string> SavedPlaces() const {
        const Json record = Json::Parse(Stored(BeetleController::SAVE_BEETLE).value()).value();
        std::set<std::string> names;
        for (const Json& place : record["infoSave"].Items()) names.insert(place["name"].AsString().value());
        return names;
    }
};

struct Place {
    BeetleType type;
    std::string name;
    // The controls to tap, in order, from the room to the window where the crab hides.
    std::vector<std::string> way;
};

class CrabPlaceTest : public CrabsTest, public testing::WithParamInterface<Place> {};

TEST_P(CrabPlaceTest, ACrabPaysOnceEvenAcrossACrashAndAnotherComes) {
    HideOne(GetParam().type, GetParam().name);
    StartInRoom();
    for (const std::string& control : GetParam().way) WaitAndTap(control);
    WaitAndTap("HiddenCrab");
    EXPECT_FALSE(CanTap("HiddenCrab"));

    // The crash comes right after the tap, so the payment has to be stored at once and not when
    // the game quits.
    Crash();
    EXPECT_EQ(Crabs(), 1);
    Quit();
    EXPECT_THAT(SavedPlaces(), SizeIs(0));
    // The counter had 1800 seconds left. A half hour away plus the time already played passes that
    // once but not twice, so exactly one crab is new.
    ReturnAfter(HALF_HOUR);
    Quit();
    EXPECT_THAT(SavedPlaces(), SizeIs(1));
}

// The place names double as test names, so they must differ from each other and consist of
// letters, digits or underscores. The crab in the rules is the one that lies two windows deep.
INSTANTIATE_TEST_SUITE_P(Kinds, CrabPlaceTest,
                         testing::Values(Place{BeetleType::Shop, "ShopTitle", {"ShopButton"}},
                                         Place{BeetleType::Shop, "ShopCorner", {"ShopButton"}},
                                         Place{BeetleType::Product, "Soil", {"ShopButton"}},
                                         Place{BeetleType::Bank, "BankTitle", {"BankButton"}},
                                         Place{BeetleType::Bank, "BankAwning", {"BankButton"}},
                                         Place{BeetleType::Inventory, "Wardrobe", {"WardrobeButton"}},
                                         Place{BeetleType::Wheel, "Wheel", {"WheelButton"}},
                                         Place{BeetleType::Transaction, "Exchange", {"ExchangeButton"}},
                                         Place{BeetleType::Reference, "ShopRules", {"ShopButton", "RulesButton"}}),
                         [](const auto& test) { return test.param.name; });

TEST_F(CrabsTest, TheHuntBeginsAndEndsWithHalloweenWhileTheGameRuns) {
    options.now = "2027-10-14T23:58:00";
    StartInRoom();
    // Three minutes from 23:58 pass midnight into 15 October, when the hunt opens with all ten
    // crabs.
    Run(180);
    Quit();
    EXPECT_THAT(SavedPlaces(), SizeIs(10));

    HideOne(BeetleType::Bank, "BankTitle");
    // It is about 00:01 on 15 October. Twenty-seven days less three minutes lead to about 23:58 on
    // 10 November, when the crab is still there, and the next three minutes pass the end.
    ReturnAfter(27 * 24 * 3600 - 180);
    ASSERT_TRUE(BeetleController::instance->Contains(BeetleType::Bank, "BankTitle"));
    Run(180);
    WaitAndTap("BankButton");
    Run(1);
    EXPECT_FALSE(CanTap("HiddenCrab"));
}

TEST_F(CrabsTest, AHuntThatBeginsWhileTheGameRunsRefillsToo) {
    options.now = "2027-10-14T23:58:00";
    HideOne(BeetleType::Bank, "BankTitle");
    StartInRoom();
    Run(180);
    WaitAndTap("Close");
    WaitAndTap("BankButton");
    WaitAndTap("HiddenCrab");
    EXPECT_EQ(Crabs(), 1);
    Run(HALF_HOUR + 2);
    // A half hour brings one crab, so ten now means that nine were left after the catch: the
    // beginning hunt has filled up the stored count of one.
    EXPECT_EQ(TimerSystem::instance->beetleTimer.CountBeetle(), 10);
}

TEST_F(CrabsTest, ADamagedHuntStartsAfreshWithTenCrabs) {
    StoreGarden({.money = {{MoneyType::Crab2022, 5}}});
    // The last record is well-formed JSON with an unknown type, so it must be turned down for its
    // content. The crabs already in the wallet are kept in each case.
    for (const char* record : {"", "{", R"({"infoSave":7})", R"({"infoSave":[{"type":99,"name":"Nowhere"}]})"}) {
        Store(BeetleController::SAVE_BEETLE, record);
        Store(BeetleCounter::BEETLE_SAVE_KEY, "ten**");
        LaunchToRoom();
        EXPECT_EQ(Crabs(), 5);
        Quit();
        EXPECT_THAT(SavedPlaces(), testing::AllOf(SizeIs(10), testing::Not(testing::Contains("Nowhere")))) << record;
    }
}

/// A crab found in the shop's rules flies into the wallet only once the rules, which dim the wallet, are closed.
TEST_F(CrabsTest, OneFoundInTheShopsRulesFliesInOnceTheyAreClosed) {
    HideOne(BeetleType::Reference, "ShopRules");
    StartInRoom();
    for (const char* control : {"ShopButton", "RulesButton", "HiddenCrab"}) WaitAndTap(control);
    Run(0.5);
    EXPECT_FALSE(IsShown("HalloweenMoney/Gain"));
    WaitAndTap("Close");
    Run(0.2);
    EXPECT_TRUE(IsShown("HalloweenMoney/Gain"));
}

TEST_F(CrabsTest, TheCounterIsShownAndRefillsWhileAway) {
    Store(BeetleCounter::BEETLE_SAVE_KEY, "10**5**1000");
    StartInRoom();
    ReturnAfter(5000);
    WaitAndTap("HalloweenEventButton");
    Run(1);
    // How many hide now: a count out of the most would read as all of them found.
    EXPECT_EQ(Get<Label>("CrabCounter/Count")->Text(), "8");
    // Of the 5000 seconds, 1000 finish the running wait and make 6 crabs. The other 4000 hold two
    // more waits of 1800, which makes 8, and leave 400, so the next is due in 1400 less the
    // seconds played since.
    EXPECT_NEAR(TimerSystem::instance->beetleTimer.CurrenTimer(), 1390, 10);
    Press(Key::V);
    Quit();
    // The next crab was over twenty minutes away, so the ninth place comes from the key press and
    // not from the timer.
    EXPECT_THAT(SavedPlaces(), SizeIs(9));
}

TEST_F(CrabsTest, AReusedShopCellPaysForTheProductThatItShowsNow) {
    Store(BeetleController::SAVE_BEETLE,
          R"({"infoSave":[{"type":2,"name":"Fertilizer"},{"type":2,"name":"CrabTrap"}]})");
    Store(BeetleCounter::BEETLE_SAVE_KEY, "10**2**1800");
    StartInRoom();
    for (const char* control : {"ShopButton", "SpecialTab", "HiddenCrab"}) WaitAndTap(control);
    // The cells are filled anew when the tab changes. A cell that still remembered its earlier
    // product would remove the wrong place. The list is read while the game runs, so the catch is
    // already stored.
    EXPECT_THAT(SavedPlaces(), testing::ElementsAre("Fertilizer"));
}

TEST_F(CrabsTest, CrabsLeaveWithHalloween) {
    options.now = "2027-11-10T23:50:00";
    HideOne(BeetleType::Shop, "ShopTitle");
    StartInRoom();
    WaitAndTap("ShopButton");
    ASSERT_TRUE(RunUntil([] { return CanTap("HiddenCrab"); }));
    // The shop stays open while the clock goes from 23:50 to 00:20 on 11 November. The crab has to
    // vanish from a window already on screen, within about a second.
    MoveClock(HALF_HOUR);
    Run(1.2);
    EXPECT_FALSE(CanTap("HiddenCrab"));
    ReturnAfter();
    WaitAndTap("ShopButton");
    Run(1);
    EXPECT_FALSE(CanTap("HiddenCrab"));
}

class CrabTrapTest : public CrabsTest {
protected:
    /// Puts the trap on the sill, or takes it off.
    void PickTrap(bool place) {
        for (const char* control : {"WardrobeButton", "PotDecarationTab", "InventoryLookItemCrabTrap"})
            WaitAndTap(control);
        if (!place) return;
        WaitAndTap("PlaceRightPot");
        WaitAndTap("CloseWardrobe");
    }
    // The trap stands in the scene and not in the interface, so it is tapped at the screen point
    // of its world position.
    void TapTrap() { Tap(Camera::main->WorldToScreenPoint(Find("CrabTrap/Trap")->Position())); }
    // Counts the crabs drawn in the trap, which can be fewer than it holds: the ornament test
    // stores seven and sees three.
    static int ShownCrabs() {
        return static_cast<int>(std::ranges::count_if(Find("CrabTrap/Trap")->Children(), [](const auto& child) {
            return child->Name().starts_with("Crab") && child->ActiveInHierarchy();
        }));
    }
};

TEST_F(CrabTrapTest, FillsWhileWornAndPaysOnceEvenAcrossACrash) {
    StartInRoom({.items = {{"CrabTrap", 1}}});
    PickTrap(true);
    Run(2);
    ReturnAfter(2 * HALF_HOUR);
    Run(1);
    // The catch is one more than the half hours away: two give 3 here, and four give 5 in the next
    // test.
    EXPECT_EQ(ShownCrabs(), 3);
    TapTrap();
    EXPECT_TRUE(Sees("trap: 3"));
    WaitAndTap("MessageOk");
    EXPECT_EQ(ShownCrabs(), 0);

    Crash();
    Run(1);
    TapTrap();
    // No message opens, because the emptied trap was stored before the crash and cannot pay the
    // three again.
    EXPECT_FALSE(CanTap("MessageOk"));
    EXPECT_EQ(Crabs(), 3);
}

TEST_F(CrabTrapTest, TakingItOffPaysTheCatchAndStopsIt) {
    StartInRoom({.items = {{"CrabTrap", 1}}});
    PickTrap(true);
    Run(2);
    ReturnAfter(4 * HALF_HOUR);
    PickTrap(false);
    WaitAndTap("MessageOk");
    EXPECT_EQ(Crabs(), 5);
    // Six more hours would have caught plenty had the timer gone on after the trap was taken off.
    ReturnAfter(12 * HALF_HOUR);
    EXPECT_EQ(TimerSystem::instance->crabTimer.CountCrab(), 0);
}

TEST_F(CrabTrapTest, ATrapTakenOffStaysStoppedAfterACrash) {
    StartInRoom({.items = {{"CrabTrap", 1}}});
    PickTrap(true);
    Run(2);
    ReturnAfter(2 * HALF_HOUR);
    PickTrap(false);
    WaitAndTap("MessageOk");
    WaitAndTap("CloseWardrobe");
    // Any gain stores what the flower wears.
    MarketController::Grant("Soil");
    RunFrames();
    Crash();
    ReturnAfter(12 * HALF_HOUR);
    EXPECT_FALSE(IsShown("CrabTrap/Trap"));
    EXPECT_EQ(TimerSystem::instance->crabTimer.CountCrab(), 0);
}

TEST_F(CrabTrapTest, IsAnOrnamentOutsideHalloween) {
    options.now = "2027-11-20T12:00:00";
    Store(CrabTimer::CRAB_SAVE_KEY, "10**7**100**True");
    StartInRoom({.items = {{"CrabTrap", 1}}});
    PickTrap(true);
    Run(2);
    EXPECT_EQ(ShownCrabs(), 3);
    TapTrap();
    // Outside the season a tap still gets a sound, but the seven stored crabs are not paid.
    EXPECT_THAT(TakeSounds(), testing::Contains(testing::HasSubstr("Crab")));
    EXPECT_EQ(Crabs(), 0);
}

}  // namespace
