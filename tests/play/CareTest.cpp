/*
 * Follows a flower's needs from falling due, through the button and the spoken line that offer
 * them, to the answer that a tap gives. Tests start a garden with chosen flowers, due needs and
 * items, then move time on with Run, ReturnAfter or a pause. Each looks at the flower's state and
 * at the screen, since the buttons, bars and speech bubble must follow that state. Time of day
 * matters to greetings and sleep, so those tests set the hour first.
 */
#include "care/Needs.h"
#include "core/localization/LocalizationManager.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/speech/FlowerChatUI.h"
#include "platform/device/Clock.h"
#include "platform/widgets/Image.h"
#include "tests/support/GardenTest.h"

using enum FlowerCareType;

namespace {

constexpr double HOUR = 3600;

class CareTest : public GardenTest {
protected:
    /// What the flower says now; empty when no bubble is up.
    static std::string Speech() {
        // Goes through the texts on the screen and takes the first that lies inside the chat
        // bubble.
        for (const auto& label : Listing().texts) {
            if (label.object->IsWithin(&FlowerChatUI::instance->Object())) return label.text;
        }
        return {};
    }
    // Goes forward to the next time the clock shows this hour: from 22 to 9 it is (9 - 22 + 24) %
    // 24 = 11 hours. The same hour gives 0, and the minutes stay as they are.
    void ComeBackAt(int hour) { ReturnAfter((hour - Clock::LocalNow().hour + 24) % 24 * HOUR); }
};

}  // namespace

TEST_F(CareTest, ANewPlayerPlantsWatersIsAnsweredAndSeesTheSeedSprout) {
    Launch();
    PassSlideshow();
    WaitAndTap("PrivacyAccept");
    WaitForRoom();
    SkipTutorial();
    if (CanTap("WhatNewOk")) WaitAndTap("Close");
    WaitAndTap("PickViolet");
    // Two holds of 0.9 seconds must not add up to a planting; only the single hold of 1.1 below is
    // long enough.
    Hold("PlantButton", 0.9);
    Hold("PlantButton", 0.9);
    EXPECT_FALSE(FlowerController::Shown());
    Hold("PlantButton", 1.1);
    EXPECT_EQ(ShownFlower().Type(), FlowerType::Violet);

    Run(2);
    const float thirsty = ShownFlower().PercentHappyness();
    WaitAndTap("WaterButton");
    Run(2.5);
    EXPECT_GT(ShownFlower().PercentHappyness(), thirsty);
    // Happiness runs to 100 and the bar's fill to 1, hence the division.
    EXPECT_NEAR(Get<Image>("Happiness/Fill")->FillAmount(), ShownFlower().PercentHappyness() / 100, 0.01);
    EXPECT_NE(Speech(), "");
    EXPECT_FALSE(CanTap("WaterButton"));
    EXPECT_TRUE(RunUntil([] { return ShownFlower().SizeFlowe() == SizeFlower::Little; }, 180));

    // Comes back to the garden as it was saved, so both the kind and the grown size must have been
    // stored.
    ReturnAfter();
    EXPECT_EQ(ShownFlower().Type(), FlowerType::Violet);
    EXPECT_EQ(ShownFlower().SizeFlowe(), SizeFlower::Little);
}

TEST_F(CareTest, EachNeedThatATapMeetsFallsDueIsOfferedAndIsAnswered) {
    struct Case {
        FlowerCareType need;
        int hour;
        std::vector<std::string> taps;
    };
    // The taps are made in order, and the last control named must be gone once the need is met.
    // One garden serves all the cases, so the clock only moves forward: 3 hours from 12 to 15, 6
    // to 21, then 12 to 9 the next morning.
    const Case cases[] = {{Water, 12, {"WaterButton"}},
                          {Fertilizer, 12, {"FertilizerButton"}},
                          {Flash, 12, {"SunbeamButton"}},
                          {Ground, 12, {"SoilButton"}},
                          {Compliment, 12, {"TalkButton", "ComplimentCooldown"}},
                          {Love, 12, {"TalkButton", "LoveButton"}},
                          {Say, 15, {"TalkButton", "SayCooldown", "MessageCancel"}},
                          {GoodNight, 21, {"TalkButton", "GoodNightCooldown"}},
                          {GoodMorning, 9, {"TalkButton", "GoodMorningCooldown"}}};
    StartInRoom({.flowers = {{.id = "Rose"}}, .items = {{"Fertilizer", 2}, {"Sunbeam", 1}, {"Soil", 1}}});
    for (const auto& [need, hour, taps] : cases) {
        SCOPED_TRACE(EnumName(need));
        ComeBackAt(hour);
        // Weeds are put on cooldown so that the need reset below is the one the case is about.
        ShownFlower().Weeds()->SetCooldown();
        ShownFlower().Need(need)->ResetTime();
        Run(4);
        ASSERT_TRUE(ShownFlower().IsDue(need));
        for (const std::string& control : taps) WaitAndTap(control);
        Run(1);
        EXPECT_FALSE(ShownFlower().IsDue(need));
        EXPECT_FALSE(CanTap(taps.back()));
        EXPECT_NE(Speech(), "");
    }
    // Of two fertilizers one is left: its own case used one, and the other eight used none.
    EXPECT_EQ(CountOf("Fertilizer"), 1);
}

TEST_F(CareTest, ANeedWithoutItsItemLeadsToTheShopAndTheSoilStaysTiredUntilBothAreMet) {
    StartInRoom({.flowers = {{.due = {Fertilizer, Ground}}}, .items = {{"Fertilizer", 1}}});
    WaitAndTap("FertilizerButton");
    WaitAndTap("SoilButton");
    EXPECT_TRUE(RunUntil([] { return CanTap("ShopItemsTab"); }));
    // There is no soil in stock, so the tap opens the shop and meets nothing. The fertilizer was
    // given, yet the tired look stays while Ground is due.
    EXPECT_TRUE(ShownFlower().IsDue(Ground));
    EXPECT_TRUE(IsShown("Soil/Tired"));
}

TEST_F(CareTest, AGreetingThatWasMissedIsOfferedAgainTheNextDayOfTheSameRun) {
    options.now = "2027-05-03T09:00:00";
    StartInRoom({.flowers = {{.due = {GoodMorning}}}});
    // The pauses add up: 09:00, then 14:00, when the greeting is not offered, then 09:00 on the
    // next day. The game is never relaunched, so the running game itself has to notice the new
    // day.
    for (const auto& [hoursAway, offered] : {std::pair(0, true), {5, false}, {19, true}}) {
        Pause();
        Run(hoursAway * HOUR);
        Resume();
        WaitAndTap("TalkButton");
        Run(1);
        EXPECT_EQ(CanTap("GoodMorningCooldown"), offered) << hoursAway;
        Back();
    }
}

TEST_F(CareTest, AtNightTheFlowerSleepsUntilItIsTappedAwake) {
    StartInRoom();
    ComeBackAt(3);
    EXPECT_TRUE(ShownFlower().IsSleep());
    // A tap on the head must leave the flower asleep; only the body wakes it.
    WaitAndTap("FlowerHead");
    EXPECT_TRUE(ShownFlower().IsSleep());
    WaitAndTap("FlowerBody");
    Run(1);
    EXPECT_FALSE(ShownFlower().IsSleep());
    EXPECT_EQ(Speech(), LocalizationManager::Get("Begonia_Wake"));
}

TEST_F(CareTest, SwitchingFlowersMovesTheButtonsAndTheLinesThatWaited) {
    StartInRoom({.flowers = {{.id = "Begonia"}, {.id = "Lily", .due = {Water, Flash}}}});
    Run(2);
    // Lily's needs are due, but Begonia is the flower shown, so neither their buttons nor their
    // lines may appear.
    EXPECT_FALSE(CanTap("ShowBegonia") || CanTap("WaterButton") || CanTap("SunbeamButton"));
    EXPECT_EQ(Speech(), "");

    WaitAndTap("ShowLily");
    Run(1.5);
    EXPECT_TRUE(CanTap("ShowBegonia") && CanTap("WaterButton") && CanTap("SunbeamButton"));
    EXPECT_EQ(Speech(), LocalizationManager::Get("Water_Ask"));
    // Both needs are due at once, and their lines come one after the other: the second is up only
    // after the first has had its time.
    Run(6);
    EXPECT_EQ(Speech(), LocalizationManager::Get("Flash_Ask"));

    WaitAndTap("ShowBegonia");
    Run(1.5);
    EXPECT_FALSE(CanTap("SunbeamButton"));
    EXPECT_EQ(Speech(), "");
}

TEST_F(CareTest, AFlowerSpeaksUnpromptedOnlyTwiceInARun) {
    StartInRoom();
    int lines = 0;
    FlowerObject::OnSpeak.Add(&ShownFlower(), [&] { ++lines; });
    // The first 25 seconds pass in silence. After 150 in all exactly two lines were spoken, so the
    // limit is reached and then kept.
    Run(25);
    EXPECT_EQ(lines, 0);
    Run(125);
    EXPECT_EQ(lines, 2);
}

TEST_F(CareTest, AnElixirsButtonGrowsTheFlowerAndGoesWithTheLastBottle) {
    StartInRoom({.flowers = {{.size = SizeFlower::Little}}, .items = {{"ElixirBloom", 1}}});
    EXPECT_TRUE(IsShown("Bars/Growth"));
    WaitAndTap("ElixirBloomButton");
    EXPECT_EQ(ShownFlower().SizeFlowe(), SizeFlower::Big);
    EXPECT_FALSE(CanTap("ElixirBloomButton") || IsShown("Bars/Growth"));
}
