/*
 * Plays the gift of the day and the wheel of fortune through their windows, checking what is paid,
 * when the next claim is allowed and what stays on screen. Gift tests write their list of days
 * before the launch that reads it, while a wheel test can hand its sectors to the running wheel.
 * Waits are passed by time away, by play or by the countdowns' Timer, and a kill after a claim
 * shows whether it was stored.
 */
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/bank/BankUI.h"
#include "economy/catalogue/ProductConfig.h"
#include "platform/widgets/Image.h"
#include "progression/gift/GiftReward.h"
#include "progression/wheel/WheelOfFortuneUI.h"
#include "tests/support/GardenTest.h"

namespace {

constexpr double DAY = 86400;

StopWatch& Countdowns() {
    return TimerSystem::instance->stopWatch;
}

class GiftTest : public GardenTest {
protected:
    // Runs before a test's body, so a test can write a list of its own over this one as long as it
    // does so before the launch. The first day gives Soil; the second draws between two products
    // with weights 1 to 3.
    GiftTest() {
        WriteContent("Gift/Days.xml", R"(
            <Template><Object><GiftReward>
              <listDays><listReward product="Soil" weight="1"/><listRewardInfo id="Soil"/></listDays>
              <listDays>
                <listReward product="GoldCoins" weight="1"/><listReward product="GoldPurse" weight="3"/>
                <listRewardInfo id="GoldCoins" count="3"/>
              </listDays>
            </GiftReward></Object></Template>)");
    }
};

TEST_F(GiftTest, TheCycleMovesOnlyByClaimsADayApartAndAKillPaysNothingTwice) {
    StartInRoom();
    Run(100);
    WaitAndTap("GiftButton");
    EXPECT_TRUE(Sees("+1"));
    Kill();
    ReturnAfter(DAY - 60);
    EXPECT_EQ(CountOf("Soil"), 1);
    EXPECT_FALSE(CanTap("GiftButton"));

    WaitAndTap("DayButton");
    WaitAndTap("GiftTab");
    EXPECT_FALSE(CanTap("TakeGift"));
    EXPECT_FALSE(IsShown("GiftTab/Alert"));
    // The return came a minute short of a day, so 62 s carry it just past the wait while the
    // window stays open.
    Run(62);
    EXPECT_TRUE(IsShown("GiftTab/Alert"));
    WaitAndTap("TakeGift");
    Back();
    EXPECT_FALSE(CanTap("TakeGift"));
    EXPECT_THAT(Money(MoneyType::Gold), testing::AnyOf(3, 10));

    ReturnAfter(4 * DAY);
    WaitAndTap("GiftButton");
    EXPECT_EQ(CountOf("Soil"), 2);
}

/// The sunlight that a gift brings flies into the wallet, over the day's page, once the gift's card, which dims the
/// wallet, has gone.
TEST_F(GiftTest, ItsSunlightFliesInOnceTheCardIsGone) {
    WriteContent("Gift/Days.xml", R"(
        <Template><Object><GiftReward>
          <listDays><listReward product="SunlightBasket" weight="1"/><listRewardInfo id="SunlightBasket" count="60"/></listDays>
        </GiftReward></Object></Template>)");
    StartInRoom();
    Run(100);
    for (const char* control : {"DayButton", "GiftTab", "TakeGift"}) WaitAndTap(control);
    Run(0.5);
    EXPECT_TRUE(IsShown("GiftOk"));
    EXPECT_FALSE(IsShown("Sunlight/Gain"));
    Tap("GiftOk");
    Run(0.2);
    EXPECT_TRUE(IsShown("Sunlight/Gain"));
    EXPECT_TRUE(Sees("+60"));
}

TEST_F(GiftTest, ADayBeyondTheListStartsTheCycleAgainAndCandidatesAreDrawnByWeight) {
    // The saved 5 is past the end of a list of two days. The claim therefore pays the first day's
    // Soil, and the current day becomes 1, the index of the second.
    Store(StopWatch::SAVE_KEY, "0**0**0**0**0**5**0**0");
    StartInRoom();
    WaitAndTap("GiftButton");
    EXPECT_EQ(CountOf("Soil"), 1);
    EXPECT_EQ(Countdowns().GetCurrentRewardDay(), 1);

    int purses = 0;
    // Each comparison adds 0 or 1. The purse holds 3 of the total weight of 4, so 1500 of 2000
    // draws are expected; the standard deviation of such a count is about 19, which the margin of
    // 100 far exceeds.
    for (int draw = 0; draw < 2000; ++draw) purses += GiftReward::insatnce->GetRandomRewardByDay(1) == "GoldPurse";
    EXPECT_NEAR(purses, 1500, 100);
}

TEST_F(GiftTest, TheStripShowsTheItemThatADayOfTwoGaveAndTheHintSaysTheGameDraws) {
    // With a weight of 0 the first candidate of the second day cannot be drawn, so the item given
    // is surely not the one that stood for that day at first.
    WriteContent("Gift/Days.xml", R"(
        <Template><Object><GiftReward>
          <listDays><listReward product="Soil" weight="1"/><listRewardInfo id="Soil"/></listDays>
          <listDays>
            <listReward product="GoldCoins" weight="0"/><listReward product="GoldPurse" weight="1"/>
            <listRewardInfo id="GoldCoins"/><listRewardInfo id="GoldPurse"/>
          </listDays>
        </GiftReward></Object></Template>)");
    StartInRoom();
    WaitAndTap("GiftButton");
    Run(0.5);
    Tap("GiftOk");
    ReturnAfter(DAY);
    WaitAndTap("GiftButton");
    Run(0.5);
    // The strip's second day, which the first candidate of that day stood for until it was opened.
    std::vector<Ref<SceneObject>> days;
    for (const auto& day : Find("GiftOpened/Strip")->ChildList()) {
        if (day->ActiveSelf()) days.emplace_back(day.get());
    }
    ASSERT_EQ(days.size(), 2u);
    const Ref<Image> given = days[1]->Find("Icon")->Get<Image>();
    EXPECT_EQ(given->ShownSprite(), ProductConfig::Instance().GetProduct("GoldPurse")->ProductSprite());

    WaitAndTap("GiftOk");
    WaitAndTap("DayButton");
    WaitAndTap("GiftTab");
    EXPECT_TRUE(Sees(LocalizationManager::Get("Gift_HintDrawn")));
}

class WheelTest : public GardenTest {
protected:
    /// From the open window to the prize's message.
    void Spin() {
        WaitAndTap("Spin");
        AwaitPrize();
    }
    void AwaitPrize() {
        ASSERT_TRUE(RunUntil([] { return IsShown("MessageBox/Prize"); }, 15));
    }
    /// How far the disc has turned from its rest, from 0 to 360.
    static float Turn() {
        // At rest the disc's own rotation is 180 degrees, which turns this downward vector up and
        // reads as 0; a rotation of 315 reads as 135.
        const Vec3 up = Find("Booth/Disc")->LocalRotation() * Vec3(0, -1, 0);
        // The added 0.01 keeps a disc a hair short of 0 from reading as nearly 360; the rounding
        // and the tolerance of the checks absorb it.
        return std::fmod(glm::degrees(std::atan2(-up.x, up.y)) + 360.01f, 360.f);
    }
    /// The disc stays on the sector that it paid, at `turn`, for the pointer not to show a prize that was not won.
    static void ExpectAtRest(float turn) {
        EXPECT_NEAR(Turn(), turn, 0.1);
        EXPECT_TRUE(IsShown("Booth/Pointer"));
        EXPECT_TRUE(IsShown("Booth/Foot"));
        // The prizes and their counts read the right way up wherever their sectors stand.
        for (const char* group : {"Disc/PrizeIcons", "Disc/Counts"}) {
            for (const auto& mark : Find(group)->ChildList()) {
                const Vec3 up = mark->Rotation() * Vec3(0, 1, 0);
                EXPECT_NEAR(up.y, 1, 1e-3) << mark->Path();
            }
        }
    }
};

TEST_F(WheelTest, ItStopsOnTheSectorThatItPays) {
    StartInRoom({.items = {{"Secateurs", 1}}});
    // A stop is the middle of a sector, with the first one centred on 0: it spans 330 to 30, the
    // next 30 to 120, then 120 to 150 and 150 to 330, which gives stops at 0, 75, 135 and 240. The
    // weight of 0 rules out 75.
    WheelOfFortune::instance->SetListReward(
        {{.listString = {"Soil"}, .angle = 60, .weight = 2},
         {.listString = {"Camp"}, .angle = 90, .weight = 0},
         {.listReward = {{"Fertilizer", 4}}, .angle = 30, .weight = 3},
         {.listString = {"Secateurs", "Sunbeam"}, .randomReward = true, .angle = 180, .weight = 3}});
    WaitAndTap("WheelButton");
    std::map<long, int> stops;
    for (int spin = 0; spin < 16; ++spin) {
        Spin();
        const long turn = std::lround(Turn());
        if (++stops[turn] == 1 && turn == 240) {
            EXPECT_EQ(CountOf("Sunbeam"), 1) << "what the player lacks comes first";
        }
        WaitAndTap("MessageOk");
        RunFrames();
        ExpectAtRest(static_cast<float>(turn));
        // Runs out the wheel's rest, so that the next spin is on offer without a day of play.
        Countdowns().Timer(DAY);
    }
    ASSERT_THAT(stops, testing::ElementsAre(testing::Key(0), testing::Key(135), testing::Key(240)));
    EXPECT_EQ(CountOf("Soil"), stops[0]);
    EXPECT_EQ(CountOf("Fertilizer"), 4 * stops[135]);
    EXPECT_EQ(CountOf("Secateurs") + CountOf("Sunbeam"), 1 + stops[240]);
}

TEST_F(WheelTest, TheRestOutlastsAKillAndGrowsWithinTwelveHours) {
    StartInRoom();
    Run(100);
    WaitAndTap("WheelButton");
    Spin();
    Kill();
    // The first rest is about 720 s: 660 fall short of it and 62 more pass it. The spin after that
    // sets 1200, and staying away for the reset time brings 720 back.
    ReturnAfter(660);
    EXPECT_FALSE(CanTap("WheelButton"));
    Run(62);
    WaitAndTap("WheelButton");
    Spin();
    EXPECT_NEAR(Countdowns().GetWheelTime(), 1200, 2);

    ReturnAfter(WheelOfFortuneUI::TIME_FOR_RESET_COOLDOWN);
    WaitAndTap("WheelButton");
    Spin();
    EXPECT_NEAR(Countdowns().GetWheelTime(), 720, 2);
}

TEST_F(WheelTest, NeitherASpoiltVideoNorTheBackKeyLeavesItStuck) {
    StartInRoom();
    WaitAndTap("WheelButton");
    BankUI::instance->Show(false);
    EXPECT_FALSE(BankUI::instance->IsShow());

    WaitAndTap("Spin");
    WaitAndTap("VideoSkip");
    ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); }));
    const float won = Turn();
    Back();
    RunFrames();
    ExpectAtRest(won);
    // The failed video must not use up the spin, so the wheel is still ready afterwards and the
    // next Spin pays.
    Requests().Fail(HostCall::ShowVideo, 1);
    WaitAndTap("Spin");
    ExpectMessage("Bad_Connection_Video");
    EXPECT_TRUE(Countdowns().IsActivateWheel());

    Spin();
    const float wonAgain = Turn();
    Back();
    RunFrames();
    ExpectAtRest(wonAgain);
    EXPECT_FALSE(CanTap("Spin"));

    // Closing the window while the disc turns does not forfeit the prize.
    Countdowns().Timer(DAY);
    WaitAndTap("Spin");
    // The foot is hidden while the disc turns, so the back key is pressed in the middle of a spin.
    ASSERT_TRUE(RunUntil([] { return !IsShown("Booth/Foot"); }));
    Back();
    AwaitPrize();
}

TEST_F(WheelTest, WinterBringsItsOwnDiscAndPrizesAndTakesThemAway) {
    options.now = "2027-01-10T12:00:00";
    StartInRoom();
    const auto disc = [] { return Get<Image>("Booth/Disc")->ShownSprite()->Path(); };
    const auto stand = [] { return Get<Image>("Booth/Stand")->ShownSprite()->Path(); };
    EXPECT_EQ(disc(), "Wheel/WinterDisc");
    EXPECT_EQ(stand(), "Wheel/WinterStand");
    WaitAndTap("WheelButton");
    Run(1);
    EXPECT_TRUE(IsShown("Disc/WinterPrizeIcons"));
    EXPECT_FALSE(IsShown("Disc/PrizeIcons"));
    for (int spin = 0; spin < 30 && Money(MoneyType::HappyNewYear2021) == 0; ++spin) {
        Spin();
        WaitAndTap("MessageOk");
        Countdowns().Timer(DAY);
    }
    EXPECT_GT(Money(MoneyType::HappyNewYear2021), 0);

    // The date alone ends the winter here: there is no relaunch, so the running game has to notice
    // the change and swap the disc.
    MoveClock(10 * DAY);
    EXPECT_TRUE(RunUntil([&] { return disc() == "Wheel/Disc"; }, 90));
    EXPECT_EQ(stand(), "Wheel/Stand");
}

}  // namespace
