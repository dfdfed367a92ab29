/*
 * Runs short tutorial scripts in the real room to test how steps are started, stored, resumed,
 * skipped and stopped. Start writes a script built from Step and Pay, opens the room and activates
 * it; Go raises the click that ends the current step. The outcome is read from the stored step
 * number, the gold paid by end actions and the analytics events. The last test moves the hand
 * directly, without a script.
 */
#include "progression/tutorial/TutorialController.h"

#include "progression/tutorial/TutorialHand.h"
#include "progression/tutorial/TutorialPanelController.h"
#include "tests/support/GardenTest.h"
#include "ui/tags/UiEvents.h"

using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

constexpr const char* KEY = "TutorialSettings/Lesson";

/// Runs small scripts in the real room. Every step ends at a click that carries the tag "Go".
class TutorialControllerTest : public GardenTest {
protected:
    // The marks list the stored step numbers for which this step is played again on resuming.
    static std::string Step(const std::string& name, const std::string& inside = "", const std::string& marks = "") {
        return fmt::format(
            R"(<step nameStep="{}" listActivateTask="{}">{}<task type="ClickButton" listString="Go"/></step>)", name,
            marks, inside);
    }
    static std::string Pay(int gold) {
        return fmt::format(R"(<atEnd additionalType="AddGold" moneyType="Gold" iCount="{}"/>)", gold);
    }
    void Start(const std::string& steps, bool canSkip = false) {
        // The script has to be written before the tutorial is activated, because activation looks
        // it up by name.
        WriteContent("TutorialSettings/Lesson.xml", "<TutorialSettings>" + steps + "</TutorialSettings>");
        StartInRoom();
        Runner().ActivateTutorial("Lesson", canSkip, true);
    }
    void Go() {
        UiEvents::onClick.Raise({"Go"}, nullptr);
        RunFrames();
    }
    /// What analytics were told, as "step status".
    std::vector<std::string> Reported() const {
        std::vector<std::string> steps;
        for (const Json& event : AnalyticsEvents()) {
            if (event["name"].AsString() != "_Name_Lesson") continue;
            const Json& entry = event["parameters"];
            const std::string text = entry.Names().at(0) + " " + *entry.Items().at(0).AsString();
            // Neighbouring equal entries are merged, so an event reported several times in a row
            // counts as one.
            if (steps.empty() || steps.back() != text) steps.push_back(text);
        }
        return steps;
    }
    static TutorialController& Runner() { return *TutorialController::instance; }
};

}  // namespace

TEST_F(TutorialControllerTest, ResumingReplaysTheMarkedStepsAndStoresNothingForThem) {
    Store(KEY, "3");
    // The stored 3 means D. A is marked for 3 and 4 and B for 3, so both are replayed first, while
    // C has no mark and is left out. The number stays at 3 during the replay and moves to 4 when D
    // ends.
    Start(Step("A", "", "3, 4") + Step("B", "", "3") + Step("C") + Step("D") + Step("E"));
    Go();
    Go();
    EXPECT_EQ(Stored(KEY), "3");
    Go();
    EXPECT_EQ(Stored(KEY), "4");
    EXPECT_THAT(Reported(),
                ElementsAre("A Start", "A Complete", "B Start", "B Complete", "D Start", "D Complete", "E Start"));

    // Ends the last step. A finished tutorial does not start again when it is asked to resume;
    // with false as the last argument the stored number is ignored and the script begins at A, so
    // one click stores 1.
    Go();
    Runner().ActivateTutorial("Lesson", false, true);
    EXPECT_FALSE(TutorialController::IsActiveTutorial() || Runner().CanActivateTutorial("Lesson"));
    Runner().ActivateTutorial("Lesson", false, false);
    Go();
    EXPECT_EQ(Stored(KEY), "1");
}

TEST_F(TutorialControllerTest, TheSkipButtonWaitsInEachStepAndRunsOnlyTheLastStepsEnd) {
    Start(Step("A") + Step("B", Pay(1)) + Step("C", Pay(10)), true);
    Run(9);
    EXPECT_TRUE(CanTap("SkipTutorial"));
    Go();
    // The button was there after 9 seconds in A but is not yet after 7 in B, so its delay counts
    // from the start of each step.
    Run(7);
    EXPECT_FALSE(CanTap("SkipTutorial"));
    WaitAndTap("SkipTutorial");
    Go();
    // Skipping in B runs the end of C, which pays 10. If the end of B ran as well the sum would be
    // 11, and the click after the skip must not add anything either.
    EXPECT_EQ(Money(MoneyType::Gold), 10);
    EXPECT_EQ(Stored(KEY), "-1");
    EXPECT_EQ(Reported().back(), "B Skip");
}

TEST_F(TutorialControllerTest, StoppingClearsTheFlagAndKeepsThePlace) {
    Start(Step("A") + Step("B", Pay(1)) + Step("C"));
    Go();
    // The name does not match the running tutorial, so nothing stops.
    Runner().DeactivateTutorial("Other");
    Run(9);
    EXPECT_TRUE(TutorialController::IsActiveTutorial());
    // Skipping was not allowed at the start, so the button stays away however long the step lasts.
    EXPECT_FALSE(CanTap("SkipTutorial"));
    Runner().DeactivateTutorial("Lesson");
    Go();
    EXPECT_FALSE(TutorialController::IsActiveTutorial());
    // The end action of B has paid once, yet the stored number is still that of B, so resuming
    // would begin there.
    EXPECT_EQ(Money(MoneyType::Gold), 1);
    EXPECT_EQ(Stored(KEY), "1");
}

TEST_F(TutorialControllerTest, ASecondStartReplacesTheTaskAndAMissingScriptStartsNothing) {
    Start(Step("A", Pay(1)) + Step("B", Pay(10)));
    // The first step must now have one waiting task, not two; otherwise the click would pay twice
    // or also end B.
    Runner().ActivateTutorial("Lesson", false, true);
    // A script that does not exist is logged and leaves the running lesson as it was.
    Runner().ActivateTutorial("Lost", false, true);
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("Lost")));
    Go();
    EXPECT_EQ(Money(MoneyType::Gold), 1);
    Go();
    Runner().ActivateTutorial("Lost", false, true);
    EXPECT_FALSE(TutorialController::IsActiveTutorial());
}

TEST_F(TutorialControllerTest, TheOverlayBlocksUntilItsTagAppearsAndWaitsNoLongerThanItsStep) {
    const std::string await = R"(<atStart additionalType="BlockPanel" bValue="true" text="Ok, CloseShop"/>)";
    Start(Step("A", await) + Step("B", await) + Step("C"));
    // Shows the shop page and hides it again before a frame can pass, so its close control appears
    // but cannot be used.
    const auto flashShop = [] {
        Find("Shop/Page")->SetActive(true);
        Find("Shop/Page")->SetActive(false);
    };
    EXPECT_FALSE(CanTap("ShopButton"));
    flashShop();
    EXPECT_TRUE(IsShown("TutorialCover"));
    Go();
    EXPECT_FALSE(IsShown("TutorialCover")) << "a hidden control gets no hole";
    Go();
    // The wait belonged to B. In C the same control appearing must not bring the cover back.
    flashShop();
    EXPECT_FALSE(IsShown("TutorialCover"));
}

TEST_F(TutorialControllerTest, IncompleteActionsAreLoggedAndTheRestStillRun) {
    // The first five actions each lack something: a type, an amount, a flag, a second place to
    // move to, and a place that exists. The last is complete, and its bubble proves that the
    // faulty ones before it did not stop the list.
    Start(Step("A", R"(<atStart additionalType="None"/><atStart additionalType="AddGold"/>
                       <atStart additionalType="ScrollShop"/>
                       <atStart additionalType="ActionWithHand" handState="Move" text="Bars"/>
                       <atStart additionalType="ActionWithHand" handState="Move" text="Bars, Nowhere"/>
                       <atStart additionalType="BlockPanel" bValue="false" text="Tutorial_Water" tutorialPanel="Bot"/>)"));
    const std::vector<std::string> messages = TakeMessages();
    for (const char* text : {"None нет такого ключа", "в ICount", "в BValue", "полей в Text", "По полю Nowhere"}) {
        EXPECT_THAT(messages, Contains(HasSubstr(text)));
    }
    EXPECT_TRUE(IsShown("BotBubble"));
}

TEST_F(TutorialControllerTest, TheHandDragsInRoundsUntilItIsHidden) {
    StartInRoom();
    TutorialHand& hand = TutorialPanelController::instance->Hand();
    const auto x = [] { return Find("TutorialOverlay/Hand")->Position().x; };
    hand.ActivateHand(true);
    hand.DragHandLoop({0, 0, 0}, {18, 0, 0}, 3);
    // The waits add up, so the position is read at 0.5, 1.5, 2.7 and 4.5 seconds. The last 9 comes
    // after the hand had reached 18, so it is under way again.
    for (const auto& [seconds, expected] : {std::pair(0.5, 0), {1.0, 9}, {1.2, 18}, {1.8, 9}}) {
        Run(seconds);
        EXPECT_NEAR(x(), expected, 1.2);
    }
    hand.ActivateHand(false);
    Run(0.5);
    // Half a second after hiding, the hand is still where it was, so the drag has stopped along
    // with it.
    EXPECT_NEAR(x(), 9, 1.2);
}
