/*
 * Plays through five yearly events on a garden whose clock the tests set and move. The fixture
 * picks a starting moment before the room opens, then either jumps the clock in the running game
 * or closes the game and returns later. A table of seasons drives the checks that hold for each
 * event, with one shared method comparing the whole look of the game before, during and after. The
 * remaining tests cover what belongs to single events: the pop-up, keepsakes, clovers, the
 * valentine, candies, the witch and the decorations on the sill.
 */
#include "core/localization/ChangeText.h"
#include "core/localization/LocalizationManager.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "events/Decor.h"
#include "events/EventController.h"
#include "flower/FlowerController.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "tests/support/GardenTest.h"

using testing::Contains;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using testing::StartsWith;

namespace {

constexpr double DAY = 24 * 3600;

class SeasonsTest : public GardenTest {
protected:
    // The moment goes into the options before the room opens, because the launch itself must
    // already happen on that date.
    void StartOn(const std::string& moment, const Garden& garden = {}) {
        options.now = moment;
        StartInRoom(garden);
    }
    /// Moves the clock, and waits for the calendar to notice.
    void Skip(double seconds) {
        MoveClock(seconds);
        Run(1.2);
    }
};

// One row of the yearly table. The eve is the last day without the event, and days counts from the
// day after it: Winter has the eve 2026-12-14 and 32 days, so it runs from 12-15 to 01-15 and is
// gone on 01-16. The ware can be bought only while the event runs, and a currency of None marks an
// event without money of its own.
struct Season {
    std::string name;
    std::string eve;
    int days;
    std::string ware;
    MoneyType currency;
    std::string music = "Festival";
};

// GoogleTest finds this by argument-dependent lookup, and PrintToStringParamName builds the test
// names from it. Names must therefore stay unique and hold only letters, digits and underscores.
void PrintTo(const Season& season, std::ostream* out) {
    *out << season.name;
}

class EverySeasonTest : public SeasonsTest, public testing::WithParamInterface<Season> {
protected:
    void StartOnTheEve() {
        Garden garden;
        // Nine pieces are in the wallet before the event begins, so that its end has something to
        // take away or leave.
        if (GetParam().currency != MoneyType::None) garden.money[GetParam().currency] = 9;
        StartOn(GetParam().eve + "T12:00:00", garden);
    }

    // Compares everything an event changes, in both directions: with running false the same lines
    // demand the everyday look. The extras of other seasons are checked too, so Summer fails if
    // the clover panel shows up in it.
    static void ExpectSeason(bool running) {
        const Season& season = GetParam();
        for (const char* part : {"Outside", "Inside", "EventButton", "News"}) {
            EXPECT_EQ(IsShown(season.name + part), running) << part;
        }
        EXPECT_EQ(IsShown(season.name + "Money"), running && season.currency != MoneyType::None);
        EXPECT_EQ(IsShown("ValentineButton"), running && season.name == "Valentine");
        EXPECT_EQ(IsShown("CloverPanel"), running && season.name == "Patrick");
        EXPECT_EQ(IsShown("SnowmenButton"), running && season.name == "Winter");
        EXPECT_EQ(IsShown("CandyShower"), running && season.name == "Halloween");
        EXPECT_EQ(Get<Image>("Scenery/Garden")->ShownSprite()->Path(),
                  running ? "Events/" + season.name + "/Garden" : "Room/Garden");
        // Only Halloween redraws the menu pages and the awning; in the other seasons these must
        // keep their usual pictures even while the event runs.
        const bool dusk = running && season.name == "Halloween";
        for (const char* page : {"GamesMenu/Menu", "GamesMenu/MenuBackdrop"}) {
            EXPECT_EQ(Get<Image>(page)->ShownSprite()->Path(), dusk ? "Events/Halloween/Meadow" : "Title/Meadow");
        }
        EXPECT_EQ(Get<Image>("Menu/Awning")->ShownSprite()->Path(), dusk ? "Events/Halloween/Awning" : "Kit/Awning");
        // The wheel changes its wall, awning and title for Winter alone.
        const bool winter = running && season.name == "Winter";
        EXPECT_EQ(Get<Image>("Wheel/Page")->ShownSprite()->Path(), winter ? "Events/Winter/Wall" : "Kit/Wallpaper");
        EXPECT_EQ(Get<Image>("Wheel/Page/Awning")->ShownSprite()->Path(),
                  winter ? "Events/Winter/Awning" : "Kit/Awning");
        EXPECT_EQ(Get<ChangeText>("Wheel/Page/Sheet/Ribbon/Title")->Key(),
                  winter ? "Wheel_WinterTitle" : "Wheel_Title");
        EXPECT_EQ(ProductConfig::Instance().GetProduct(season.ware)->AvaibleForBuy(), running);
    }
};

TEST_P(EverySeasonTest, StartsAndEndsWhileTheGameRuns) {
    const Season& season = GetParam();
    StartOnTheEve();
    ExpectSeason(false);

    Skip(DAY);
    ExpectSeason(true);
    EXPECT_THAT(TakeSounds(), Contains("Sounds/Music/" + season.music));
    EXPECT_TRUE(Sees(LocalizationManager::Get("Event_" + season.name + "_Title")));
    // It is noon of the first day, so half a day is already gone: Winter's 32 days have 31 and a
    // half left, which is shown as 31d.
    EXPECT_TRUE(Sees(std::to_string(season.days - 1) + "d"));
    EXPECT_THAT(Misfits(), IsEmpty());

    // The pop-up is still open when the end comes.
    Skip(season.days * DAY);
    ExpectSeason(false);
    EXPECT_FALSE(CanTap("EventShop"));
    // An end that comes while the game runs empties the event's currency in each season, unlike
    // the end in the next test.
    EXPECT_EQ(Money(season.currency), 0);
}

TEST_P(EverySeasonTest, StartsAndEndsWhileTheGameIsClosed) {
    const Season& season = GetParam();
    StartOnTheEve();
    ReturnAfter(DAY);
    ExpectSeason(true);

    ReturnAfter(season.days * DAY);
    ExpectSeason(false);
    // When the event ends while the game is closed, the nine pieces stay in the wallet, except for
    // Halloween's, which are gone at the next start.
    const bool kept = season.currency != MoneyType::None && season.name != "Halloween";
    EXPECT_EQ(Money(season.currency), kept ? 9 : 0);
}

// Each row runs through both tests above. Halloween is the only one to replace the default music.
INSTANTIATE_TEST_SUITE_P(Year, EverySeasonTest,
                         testing::Values(Season{"Winter", "2026-12-14", 32, "BobbleHat", MoneyType::HappyNewYear2021},
                                         Season{"Valentine", "2027-02-06", 15, "TeddyBear", MoneyType::None},
                                         Season{"Patrick", "2027-03-09", 15, "Horseshoe", MoneyType::Clever2020},
                                         Season{"Summer", "2027-06-30", 31, "StrawHat", MoneyType::None},
                                         Season{"Halloween", "2027-10-14", 27, "WitchHat", MoneyType::Crab2022,
                                                "Halloween"}),
                         testing::PrintToStringParamName());

TEST_F(SeasonsTest, ThePopUpComesOnceAndItsButtonLeadsToTheWares) {
    StartOn("2026-12-26T12:00:00", {.money = {{MoneyType::HappyNewYear2021, 30}}});
    Restart();
    WaitForRoom();
    // Three seconds give the pop-up time to appear, so its absence after the second start means
    // something.
    Run(3);
    EXPECT_FALSE(IsShown("WinterNews/Window"));

    GoToRoom();
    WaitAndTap("WinterEventButton");
    WaitAndTap("EventShop");
    WaitAndTap("BobbleHatShopProduct");
    WaitAndTap("MessageYes");
    EXPECT_EQ(CountOf("BobbleHat"), 1);
    // The hat costs 25 of the 30.
    EXPECT_EQ(Money(MoneyType::HappyNewYear2021), 5);
}

// Three things hold the pop-up back in turn: the first visit, the tutorial and the release's news.
// Each is given three seconds in which the pop-up must not come, and only closing the news lets it
// through.
TEST_F(SeasonsTest, ThePopUpLeavesANewPlayerAloneUntilTheTutorialAndTheNewsAreOver) {
    options.now = "2026-12-26T12:00:00";
    Launch();
    PassSlideshow();
    WaitAndTap("PrivacyAccept");
    WaitForRoom();
    Run(3);
    EXPECT_FALSE(IsShown("WinterNews/Window"));

    Hold("PlantButton", 1.1);
    Run(3);
    EXPECT_FALSE(IsShown("WinterNews/Window"));
    SkipTutorial();
    Run(3);
    EXPECT_FALSE(IsShown("WinterNews/Window")) << "the release's news come first";
    WaitAndTap("WhatNewOk");
    EXPECT_TRUE(RunUntil([] { return CanTap("EventShop"); }));
}

TEST_F(SeasonsTest, KeepsakesCanBeWornAllYear) {
    const std::vector<std::string> keepsakes{"SnowGlobe", "TeddyBear", "GoldenHarp", "Sandcastle", "SpookyLantern"};
    StartInRoom();
    for (const std::string& id : keepsakes) {
        MarketController::Grant(id);
        WaitAndTap("WardrobeButton");
        Run(1);
        WaitAndTap("PotDecarationTab");
        RunFrames();
        // The list is scrolled down first, to bring the keepsake into reach.
        Wheel(PointOf("List"), -10);
        WaitAndTap("InventoryLookItem" + id);
        WaitAndTap("PlaceLeftPot");
        Run(1);
        Back();
        EXPECT_TRUE(IsShown(id + "/Picture")) << id;
    }
}

TEST_F(SeasonsTest, CloversAreCaughtOnceEachAndTheButtonRestsAcrossARestart) {
    StartOn("2027-03-17T12:00:00");
    WaitAndTap("CloverButton");
    EXPECT_FALSE(CanTap("CloverButton"));

    // Long enough for clovers that were caught to come out of the pool again.
    int caught = 0;
    // 56 steps of half a second make 28 seconds. In each step the inner loop taps until nothing
    // can be caught, so a clover that still answered after its catch would be counted again and
    // break the sum below.
    for (int step = 0; step < 56; ++step) {
        Run(0.5);
        if (step == 2) {
            EXPECT_TRUE(Sees("Catch the clovers! 1"));
        }
        for (; CanTap("Catch"); ++caught) Tap("Catch");
    }
    EXPECT_FALSE(Sees("Catch the clovers!"));
    EXPECT_GE(caught, 32);
    // Each catch brings one clover, and six of them bring four more: 32 catches would give 32 + 24
    // = 56.
    EXPECT_EQ(Money(MoneyType::Clever2020), caught + 6 * 4) << "six of them are worth five";

    ReturnAfter(3600);
    EXPECT_FALSE(CanTap("CloverButton"));
    // The rest lasts about three hours. One hour away and the seconds already played leave just
    // under two, and two more hours end it.
    EXPECT_THAT(Get<Label>("CloverPanel/Resting")->Text(), StartsWith("1h 59m"));
    ReturnAfter(2 * 3600);
    EXPECT_TRUE(CanTap("CloverButton"));
}

TEST_F(SeasonsTest, AShowerStartedJustBeforeACrashStillRests) {
    StartOn("2027-03-17T12:00:00");
    WaitAndTap("CloverButton");
    // The crash follows the tap directly, so the rest has to be stored when the shower starts, not
    // when it ends.
    Kill();
    LaunchToRoom();
    EXPECT_FALSE(CanTap("CloverButton"));
}

TEST_F(SeasonsTest, CloversAreTradedForGoldAtTheEnd) {
    StartOn("2027-03-24T12:00:00");
    // 25 clovers make one gold, the remainder is lost, and 25 gold is the most that is paid: 130
    // gives 5 with 5 clovers left over, and 700 would give 28 but gives 25. The first pair names
    // its type because the braced ones after it cannot supply it.
    for (const auto& [clovers, gold] : {std::pair{24, 0}, {25, 1}, {130, 5}, {700, 25}}) {
        SCOPED_TRACE(clovers);
        const int before = Money(MoneyType::Gold);
        MoneyController::AddMoney(MoneyType::Clever2020, clovers);
        Skip(DAY);
        EXPECT_EQ(Money(MoneyType::Gold) - before, gold);
        EXPECT_EQ(Money(MoneyType::Clever2020), 0);
        EXPECT_EQ(Sees(fmt::format("Your {} clovers have turned into {} gold", clovers, gold)), gold > 0);
        if (gold > 0) WaitAndTap("MessageOk");
        // Back to the last day of the event, so that the next amount meets an end of its own.
        Skip(-DAY);
    }
}

TEST_F(SeasonsTest, OnlyTheBegoniasBarWearsCloversAndOnlyDuringTheEvent) {
    StartOn("2027-03-24T12:00:00", {.flowers = {{}, {.id = "Rose"}}});
    EXPECT_TRUE(IsShown("Happiness/Clovers"));
    FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(1));
    EXPECT_FALSE(IsShown("Happiness/Clovers"));
    // The begonia is chosen again before the event ends; otherwise the last check would pass
    // because of the rose.
    FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(0));
    Skip(DAY);
    EXPECT_FALSE(IsShown("Happiness/Clovers"));
}

TEST_F(SeasonsTest, TheValentineOpensShutsAndFliesAwayUntilTheNextVisit) {
    StartOn("2027-02-14T12:00:00");
    WaitAndTap("ValentineButton");
    WaitAndTap("ValentineCard");
    Run(0.3);
    // This tap falls into the turn that the first one began. Had it counted, the card would not
    // rest open, with its scale at -1, four seconds later.
    Tap("ValentineCard");
    Run(4);
    EXPECT_EQ(Find("ValentineCard/Front")->LocalScale().y, -1) << "a tap on the turning card is ignored";
    EXPECT_FALSE(IsShown("Cupid"));
    EXPECT_THAT(Get<Label>("ValentineCard/Message")->Text(), Not(IsEmpty()));
    EXPECT_THAT(Misfits(), IsEmpty());

    Tap("ValentineCard");
    Run(2.3);
    EXPECT_TRUE(IsShown("Cupid"));
    Run(0.5);
    EXPECT_FALSE(IsShown("ValentineCard"));
    EXPECT_FALSE(CanTap("ValentineButton"));

    ReturnAfter();
    EXPECT_TRUE(CanTap("ValentineButton"));
}

TEST_F(SeasonsTest, CandiesFallAndTheWitchKeepsComingBack) {
    StartOn("2027-10-31T12:00:00");
    ASSERT_TRUE(RunUntil([] { return IsShown("CandyShower/Catch"); }, 30));
    Run(3);
    Tap("Catch");
    EXPECT_THAT(TakeSounds(), Contains("Sounds/Effects/Correct"));
    EXPECT_FALSE(CanTap("Catch"));

    // The object is kept by reference, since it is switched off between flights and its own flag
    // tells when it comes and goes.
    const Ref<SceneObject> flight = Find("WitchFlight");
    for (const bool laughs : {true, false}) {
        Witcher::instance->playSound = laughs;
        ASSERT_TRUE(RunUntil([&] { return flight->ActiveSelf(); }, 300));
        // Taking the sounds also clears them, so the silent second flight is not blamed for the
        // laugh of the first. Value turns the matcher into a bool that can be compared.
        EXPECT_EQ(testing::Value(TakeSounds(), Contains(HasSubstr("Laugh"))), laughs);
        // The flight must be over before the next round, or that round would find the same one
        // still in the air.
        ASSERT_TRUE(RunUntil([&] { return !flight->ActiveSelf(); }));
    }
}

TEST_F(SeasonsTest, TheDecorationsOnTheSillAnswerATap) {
    StartOn("2026-12-26T12:00:00");
    const std::vector<std::pair<std::string, std::map<std::string, std::string>>> seasons{
        {"2026-12-27", {{"FirTree", "Tree"}, {"Cat", "Purr"}}},
        {"2027-02-14", {{"Canaries", "Canary"}, {"Sweets", "Candy"}}},
        {"2027-03-17", {{"PotOfGold", "Coin"}}},
        {"2027-07-10", {{"Fishbowl", "Fish"}, {"Seashell", "Wave"}}},
        {"2027-10-31", {{"JackOLantern", "Pumpkin"}, {"Brew", "Bubble"}}}};
    for (const auto& [day, voices] : seasons) {
        // The jump is measured from the current clock, which has moved on during the taps, so each
        // round lands on noon of its day. The days are in rising order and each lies within its
        // event.
        Skip(static_cast<double>(DateTime::Parse(day + "T12:00:00").ToSeconds() - Clock::UnixTime()));
        // A new season may open its pop-up over the sill. Back is pressed only if it is there, as
        // it would otherwise act on the room.
        if (CanTap("EventShop")) Back();
        for (const auto& [decoration, sound] : voices) {
            // Drops what was heard before, so that the sound found next belongs to this tap.
            TakeSounds();
            Tap(decoration);
            EXPECT_THAT(TakeSounds(), Contains("Sounds/Effects/" + sound)) << decoration;
        }
    }
}

}  // namespace
