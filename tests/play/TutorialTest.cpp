/*
 * Plays the first tutorial from a new launch as a player would and checks that it can be finished,
 * interrupted, resumed or skipped with nothing left over. Begin goes through the start-up screens
 * into the room, PlayUntil follows the hand until the stored step number has the wanted value, and
 * ExpectNothingLeft checks the state after the end. That stored number ties the tests to the
 * tutorial: it starts at 0 and becomes -1 once the tutorial is over. The slideshow and the help
 * layer are tested here too, without playing the tutorial.
 */
#include "core/localization/LocalizationManager.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "flower/FlowerObject.h"
#include "platform/widgets/Image.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/tutorial/TutorialSettings.h"
#include "tests/play/PlayerTest.h"

using testing::IsEmpty;

namespace {

constexpr const char* PROGRESS = "TutorialSettings/FirstTutorial";
// Has to equal the number of steps in the tutorial's settings, which the first test asserts. Valid
// steps are therefore 0 to 19.
constexpr int STEPS = 20;
constexpr double DAY = 86400;

class TutorialTest : public PlayerTest {
protected:
    void Begin() {
        Launch();
        PassSlideshow();
        WaitAndTap("PrivacyAccept");
        WaitForRoom();
    }

    // With nothing stored yet this reads as step 0, so a new player needs no special case.
    int Progress() const { return std::stoi(Stored(PROGRESS).value_or("0")); }

    // Compares for equality, so the target must still lie ahead: a step already passed is never
    // met, and after 100 rounds of following the hand this throws. It returns at once when the
    // step is already reached.
    void PlayUntil(int progress) {
        for (int tries = 0; Progress() != progress; ++tries) {
            if (tries == 100) throw std::runtime_error(fmt::format("Stuck at step {}", Progress()));
            FollowTheHand();
        }
    }

    void ExpectNothingLeft() {
        EXPECT_EQ(Progress(), -1);
        EXPECT_FALSE(TutorialController::IsActiveTutorial());
        // The parts are checked one by one so that a failure names the one still active.
        for (const Ref<SceneObject>& part : Find("TutorialOverlay")->Children()) {
            EXPECT_FALSE(part->ActiveSelf()) << part->Name();
        }
    }
};

struct Phone {
    int width;
    int height;
    const char* language;
    // Rows that give no time start at noon.
    const char* now = "2027-05-03T12:00:00";
};

class TutorialScreenTest : public TutorialTest, public testing::WithParamInterface<Phone> {};
class TutorialStepTest : public TutorialTest, public testing::WithParamInterface<int> {};

}  // namespace

TEST_P(TutorialScreenTest, ANewPlayerFinishesByTouchingOnlyWhatTheHandPointsAt) {
    options.width = GetParam().width;
    options.height = GetParam().height;
    options.language = GetParam().language;
    options.now = GetParam().now;
    Begin();
    ASSERT_EQ(std::ssize(Resources::Load<TutorialSettings>(PROGRESS)->listSettings), STEPS);
    // Stops in the last step, number 19, to show that the news window is held back until the
    // tutorial is really over. The tap at the end of the test proves that it then comes.
    PlayUntil(STEPS - 1);
    EXPECT_FALSE(IsShown("WhatNewOk")) << "the news wait";
    PlayUntil(-1);

    ExpectNothingLeft();
    EXPECT_FALSE(ShownFlower().IsDue(FlowerCareType::Fertilizer));
    WaitAndTap("WhatNewOk");
}

// The last two start at night, when the seed sleeps, and while an event has a pop-up to show.
INSTANTIATE_TEST_SUITE_P(Shapes, TutorialScreenTest,
                         testing::Values(Phone{540, 960, "en"}, Phone{432, 960, "ru"}, Phone{720, 960, "ja"},
                                         Phone{540, 960, "es", "2027-05-03T03:00:00"},
                                         Phone{540, 960, "pt", "2027-10-20T12:00:00"}));

// An absence of days also brings weeds and every other need.
TEST_F(TutorialTest, KilledOrQuitAtEveryStepItResumesAndPaysOnce) {
    for (const bool killed : {true, false}) {
        Begin();
        for (int step = 0; step < STEPS; ++step) {
            SCOPED_TRACE(step);
            // For step 0 this plays nothing, so the first interruption comes before any progress
            // was stored.
            PlayUntil(step);
            if (killed) Kill();
            // A killed game comes back with no time gone by, one that was quit comes back after
            // 172800 seconds.
            Restart(killed ? 0 : 2 * DAY);
            WaitForRoom();
        }
        PlayUntil(-1);
        ExpectNothingLeft();
        EXPECT_EQ(InventoryController::instance->GetFlowers().size(), 1u);
        // The tolerance accepts 20 to 30. A present paid twice would add another 30 and land far
        // outside it.
        if (killed) {
            EXPECT_NEAR(Money(), 25, 5) << "one present of 30, less one fertilizer";
        }
        Quit();
        // The second round needs a new player again, or Begin would find no slideshow to pass. The
        // game is quit first so that it is not running while its files go.
        std::filesystem::remove_all(DataFolder());
    }
}

TEST_P(TutorialStepTest, SkippingLeavesNothingBehind) {
    Begin();
    PlayUntil(GetParam());
    // A step that only lets time pass is over before the button shows.
    if (IsShown("TutorialOverlay/Hand")) {
        WaitAndTap("SkipTutorial");
    } else {
        SkipTutorial();
    }
    // Gives anything that was still on its way time to appear before the check.
    Run(5);
    ExpectNothingLeft();
    // Which window is on top depends on the step that was skipped, so either is accepted, and so
    // is either button once the windows are closed.
    ASSERT_TRUE(CanTap("WhatNewOk") || CanTap("MessageNo"));
    for (int window = 0; window < 4; ++window) Back();
    EXPECT_TRUE(RunUntil([] { return CanTap("ShopButton") || CanTap("PlantButton"); })) << "the back key works again";
}

INSTANTIATE_TEST_SUITE_P(Every, TutorialStepTest, testing::Range(0, STEPS));

TEST_F(TutorialTest, OnlyTheControlInTheHoleCanBeUsedAndTheBackKeyCannotCloseItsWindow) {
    Begin();
    PlayUntil(11);
    Back();
    Press(Key::F);
    Run(1);
    EXPECT_FALSE(IsShown("Rating/Window"));
    std::vector<std::string> reachable;
    for (const ScreenListing::ControlEntry& control : Listing().controls) reachable.push_back(control.object->Name());
    // ElementsAre wants exactly this list, so it fails both if the window was closed and if a
    // second control can be reached.
    EXPECT_THAT(reachable, testing::ElementsAre("MessageYes"));
}

TEST_F(TutorialTest, TheSlideshowPagesBothWaysAndShowsUntilItWasClosed) {
    // Answers the slide that is visible, or an empty string for none, which matches no expected
    // name.
    const auto page = [this] {
        for (const char* name : {"Grow", "Care", "Play"}) {
            if (Find(fmt::format("Slides/{}", name))->ActiveInHierarchy()) return std::string(name);
        }
        return std::string();
    };
    options.language = "es";
    Launch();
    Run(1);
    EXPECT_EQ(page(), "Grow");
    EXPECT_TRUE(Sees("Cultiva una amiga") && Sees("Siguiente"));
    EXPECT_FALSE(CanTap("SlideBack") || CanTap("PrivacyAccept"));
    Tap("SlideNext");
    Tap("SlideNext");
    EXPECT_TRUE(Sees("¡Vamos!") && Sees("¡A jugar juntos!"));
    EXPECT_FALSE(Sees("Cuídala cada día"));
    Tap("SlideBack");
    EXPECT_EQ(page(), "Care");
    EXPECT_TRUE(Sees("Siguiente"));

    // The slides were left open on the second page, so they must begin again from the first. Once
    // passed they stay away even when the game is killed right afterwards, while the privacy
    // question, not yet answered, still comes.
    Restart();
    EXPECT_EQ(page(), "Grow");
    PassSlideshow();
    Kill();
    Restart();
    EXPECT_FALSE(CanTap("SlideNext"));
    WaitAndTap("PrivacyAccept");
}

TEST_F(TutorialTest, TheHelpLayerOpensAndClosesEveryWay) {
    StartInRoom();
    // The last way taps the middle of a 540 by 960 screen instead of a named control.
    const std::function<void()> ways[] = {[this] { Tap("Close"); }, [this] { Back(); },
                                          [this] { Tap(Vec2(270, 480)); }};
    for (const auto& close : ways) {
        WaitAndTap("HelpButton");
        Run(0.5);
        EXPECT_TRUE(Sees(LocalizationManager::Get("Help_Needs")));
        EXPECT_THAT(Misfits(), IsEmpty());
        close();
        // No time runs between closing and this check, so the layer has to hide at once.
        EXPECT_FALSE(IsShown("Help/Layer"));
    }
}
