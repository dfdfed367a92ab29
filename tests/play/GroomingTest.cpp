/*
 * Plays weeding and combing on a flower's model with taps, held touches and strokes, from opening
 * the tool to meeting the need or leaving early. Begin makes a save with one due need and its tool
 * and opens the window; the helpers for cuts and strokes come with the base fixture. Work in an
 * open window is lost on leaving unless the need is met, so tests reopen the tool to see the
 * counter back at 0.
 */
#include "care/Needs.h"
#include "care/weeding/FlowerScratch.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "flower/view/FlowerCurls.h"
#include "platform/animation/CharacterModel.h"
#include "platform/widgets/Label.h"
#include "tests/play/PlayerTest.h"

namespace {

class GroomingTest : public PlayerTest {
protected:
    void Begin(FlowerCareType need, const std::string& tool, int sunlight = 0) {
        StartInRoom({.flowers = {{.id = "Rose", .due = {need}}},
                     .items = {{tool, 1}},
                     .money = {{MoneyType::Sunlight, sunlight}}});
        Open(tool);
    }
    // The room's button is named after the tool's id, so "Camp" opens through CampButton.
    void Open(const std::string& tool) {
        WaitAndTap(tool + "Button");
        Run(1);
    }

    static int ToolStrength() { return InventoryController::instance->FindItem("Secateurs")->strength; }
};

}  // namespace

TEST_F(GroomingTest, WeedsAreCutByTheZoneOfTheMeterUntilTheNeedIsMet) {
    Begin(FlowerCareType::Weed, "Secateurs");
    EXPECT_FALSE(CanTap("SettingsButton"));
    Tap(OnScreen(Weeds()[0]->Position()));
    // A cut in the red takes 12 of the 100 strength and leaves the weed standing and still chosen,
    // so the next cut needs no new tap. One in the green takes 4 and counts.
    CutAt(RED);
    EXPECT_EQ(ToolStrength(), 88);
    EXPECT_TRUE(Sees("0/3"));
    CutAt(GREEN);
    EXPECT_EQ(ToolStrength(), 84);
    EXPECT_TRUE(Sees("1/3"));

    for (const int weed : {1, 2}) {
        Tap(OnScreen(Weeds()[weed]->Position()));
        CutAt(GREEN);
    }
    EXPECT_FALSE(ShownFlower().HasWeeds());
    EXPECT_TRUE(ShownFlower().CanLevelUp());
    EXPECT_TRUE(RunUntil([] { return CanTap("SettingsButton"); }));
}

TEST_F(GroomingTest, NoCareBeginsOnAModelThatIsAboutToBeReplaced) {
    StartInRoom({.flowers = {{.id = "Rose", .size = SizeFlower::Loli, .due = {FlowerCareType::Weed}}},
                 .items = {{"Secateurs", 1}}});
    ShownFlower().HardLevelUp();
    // The click falls while the grown model is still to come, and must leave the room's buttons
    // within reach; two seconds later the tool opens as usual.
    ShownFlower().Weeds()->ClickButton();
    Run(2);
    ASSERT_TRUE(CanTap("SettingsButton"));
    Open("Secateurs");
    EXPECT_TRUE(Sees("0/3"));
}

TEST_F(GroomingTest, ASleepingFlowerShowsItsWeedsWhileItIsWeededAndSleepsOn) {
    StartInRoom({.flowers = {{.id = "Sleepy", .due = {FlowerCareType::Weed}}}, .items = {{"Secateurs", 1}}});
    const Ref<FlowerAnimation> view = ShownFlower().CurrentAnimation();
    ASSERT_TRUE(ShownFlower().IsSleep());
    Open("Secateurs");
    EXPECT_NEAR(view->Object().GetInChildren<CharacterModel>()->Parameter("Weeds")->value, 1, 0.05);
    Back();
    WaitAndTap("MessageYes");
    EXPECT_EQ(view->CurrentState(), IdleAnimationState::Sleep);
}

TEST_F(GroomingTest, TheHandlesCutOnlyTogetherAndTheirChoiceIsKept) {
    Begin(FlowerCareType::Weed, "Secateurs");
    Tap(OnScreen(Weeds()[1]->Position()));
    Tap("SqueezeControl");
    ReturnAfter();
    Open("Secateurs");
    Tap(OnScreen(Weeds()[1]->Position()));
    EXPECT_FALSE(CanTap("CutButton"));

    const Vec2 left = PointOf("LeftHandle"), right = PointOf("RightHandle"), middle = (left + right) / 2.f;
    Down(left, 0);
    Down(right, 1);
    // One handle alone at the middle does not cut, even after two seconds. The second touch makes
    // the cut when it arrives, so it waits for the needle to reach the green first.
    Move(middle, 0);
    Run(2);
    EXPECT_EQ(ToolStrength(), 100);
    WaitForNeedle(GREEN);
    Move(middle, 1);
    Run(1.6);
    EXPECT_TRUE(Weeds()[1]->IsCutWeed());
}

TEST_F(GroomingTest, TheBackKeyKeepsAskingAndLeavingGrowsTheWeedsBack) {
    Begin(FlowerCareType::Weed, "Secateurs");
    Tap(OnScreen(Weeds()[1]->Position()));
    WaitForNeedle(GREEN);
    Tap("CutButton");
    Back();
    EXPECT_FALSE(CanTap("MessageNo")) << "not while the blades move";
    // The cut has to end first; from then on the back key asks, and refusing keeps the care open.
    Run(1.6);
    Back();
    WaitAndTap("MessageNo");
    Back();
    WaitAndTap("MessageYes");
    EXPECT_TRUE(ShownFlower().HasWeeds());
    Open("Secateurs");
    EXPECT_TRUE(Sees("0/3"));
}

TEST_F(GroomingTest, AWornOutToolCanBeReplacedOnTheSpot) {
    Begin(FlowerCareType::Weed, "Secateurs", 50);
    // Leaves 5 strength, less than the 12 that a red cut takes, so the tool is used up by this one
    // cut.
    InventoryController::instance->UseItem("Secateurs", 0, 95);
    Tap(OnScreen(Weeds()[0]->Position()));
    CutAt(RED);
    EXPECT_EQ(CountOf("Secateurs"), 0);
    WaitAndTap("MessageCancel");
    WaitAndTap("MessageYes");
    EXPECT_EQ(CountOf("Secateurs"), 1);
    EXPECT_LT(Money(), 50);
    EXPECT_TRUE(CanTap("CutButton"));
}

TEST_F(GroomingTest, FiveStrokesCombACurlAndTheLastCurlMeetsTheNeed) {
    Begin(FlowerCareType::Combing, "Camp");
    const std::vector<Ref<FlowerCurl>> curls = ShownFlower().CurrentAnimation()->Curls()->ListCurls();
    const auto counted = [&](int combed) { return Sees(fmt::format("Curls combed: {}/{}", combed, curls.size())); };
    EXPECT_TRUE(counted(0));
    // The comb stays held through all five strokes, and is let go at the Up below.
    Down(PointOf("Comb"));
    for (int stroke = 0; stroke < 5; ++stroke) {
        EXPECT_FALSE(curls[0]->IsCombed());
        Stroke(*curls[0]);
    }
    EXPECT_TRUE(curls[0]->IsCombed());
    EXPECT_TRUE(counted(1));
    Up({270, 700});
    Tap("Close");
    EXPECT_FALSE(curls[0]->IsCombed());

    Open("Camp");
    EXPECT_TRUE(counted(0));
    CombAllCurls();
    EXPECT_FALSE(ShownFlower().IsDue(FlowerCareType::Combing));
    EXPECT_EQ(CountOf("Camp"), 1);
}

/// The counters of both cares say how far they have come on one line, whatever the count and the language, so that
/// their card does not change its shape while the player works.
TEST_F(GroomingTest, EachCountersWordsKeepToOneLineInEveryLanguage) {
    Begin(FlowerCareType::Combing, "Camp");
    const Ref<Label> counter = Get<Label>("Combing/Counter");
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::Non) continue;
        LocalizationManager::SetCurrentLanguage(language);
        for (const char* key : {"Combed_curls", "Cut_weeds"}) {
            for (int done = 0; done <= 5; ++done) {
                // One label takes the words of both cares, with each count from 0 to 5 out of 5,
                // and its laid-out lines are counted.
                counter->SetText(LocalizationManager::Format(key, Numbers::OutOf(done, 5)));
                EXPECT_EQ(counter->Lines().Lines().size(), 1u) << counter->Text();
            }
        }
    }
}
