/*
 * Plays the snowman dressing game by dragging pieces from the shelves, and checks its rounds, pay,
 * energy and ways out. Open enters it from the room and taps the tutorial away; the start button
 * then begins the rounds. Wanted reads the present round's pieces from the controller, so it has
 * to be asked again after a round changes.
 */
#include "core/clock/TimerSystem.h"
#include "flower/FlowerObject.h"
#include "minigames/MiniGameController.h"
#include "minigames/snowmen/SnowmenController.h"
#include "progression/tutorial/TutorialController.h"
#include "tests/play/MiniGameTest.h"

namespace {

class SnowmenTest : public MiniGameTest {
protected:
    // The snowmen come with the winter.
    SnowmenTest() { options.now = "2027-01-05T12:00:00"; }

    void Open() {
        WaitAndTap("SnowmenButton");
        while (TutorialController::IsActiveTutorial()) WaitAndTap("TutorialNext");
    }
    void Carry(const std::string& piece, const std::string& to) {
        Drag(PointOf(piece), OnScreen(*Find("Snowmen/" + to)));
        Run(0.1);
    }
    static std::vector<std::string> Wanted() { return Get<SnowmenController>("Snowmen")->NeededEquipSnowmen(); }
    static std::string AWrongHat() {
        for (const Ref<DressItem>& item : Find("Snowmen/Shelves")->GetAllInChildren<DressItem>()) {
            const bool isHat = item->GetDragObject()->GetDropObjectType() == DropObjectType::ItemSnowTop;
            // The first wanted piece is taken to be the hat, which the first test also relies on
            // when it carries Wanted()[0].
            if (isHat && item->IdItem() != Wanted()[0]) return item->IdItem();
        }
        return {};
    }
    static bool IsRoundOn() { return !IsShown("Snowmen/Hold"); }
    static Energy& SnowEnergy() { return TimerSystem::instance->snowmenEnergy; }
};

}  // namespace

TEST_F(SnowmenTest, EachRoundWonPaysASnowflakeAndOnlyTheClockLosesOne) {
    StartInRoom();
    int ends = 0;
    MiniGameController::OnEndGame.Add(&ShownFlower(), [&] { ++ends; });
    const float happiness = ShownFlower().PercentHappyness();
    Open();
    const int energy = SnowEnergy().CurrenEnergy();
    WaitAndTap("SnowmenStart");
    EXPECT_EQ(SnowEnergy().CurrenEnergy(), energy - 1);

    const std::string wrong = AWrongHat();
    // Looked up before the hat is carried off, so that it can go back to the shelf it came from.
    const std::string shelf = Find("Snowmen/UpperShelf")->Find(wrong) ? "UpperShelf" : "LowerShelf";
    Carry(wrong, "Bare");
    for (const std::string& piece : Wanted()) Carry(piece, "Bare");
    EXPECT_TRUE(IsRoundOn()) << "the wrong hat is in the way";
    Carry(wrong, shelf + "/Plank");
    Carry(Wanted()[0], "Bare");
    EXPECT_FALSE(IsRoundOn());

    ASSERT_TRUE(RunUntil(IsRoundOn));
    Carry(Wanted()[0], "Portrait");
    EXPECT_TRUE(Find("Snowmen/Shelves")->Find(Wanted()[0])) << "let go over nothing, it returns";
    // With the 0.1 s in Carry this makes at least 8.6 s, and half a second more has to use up the
    // round.
    Run(8.5);
    EXPECT_TRUE(IsRoundOn());
    Run(0.5);
    EXPECT_FALSE(IsRoundOn());

    // One round is won and one lost by now; three more wins make the 4 snowflakes paid below.
    for (int round = 2; round < 5; ++round) {
        ASSERT_TRUE(RunUntil(IsRoundOn));
        // Wanted returns a copy, so the loop keeps this round's pieces even when the last one ends
        // the round.
        for (const std::string& piece : Wanted()) Carry(piece, "Bare");
    }
    WaitAndTap("SnowmenOk");
    EXPECT_EQ(Money(MoneyType::HappyNewYear2021), 4);
    EXPECT_TRUE(RunUntil([] { return CanTap("SnowmenStart"); }));

    // Its own currency is all that it pays: the launcher hears of no end, and the flower gains nothing.
    EXPECT_EQ(ends, 0);
    EXPECT_LE(ShownFlower().PercentHappyness(), happiness);
    for (const Json& event : AnalyticsEvents()) EXPECT_FALSE(event["name"].AsString()->starts_with("SendPlayGame"));
}

TEST_F(SnowmenTest, LeavingInARoundEndsItAndAVideoBringsEnergyBack) {
    StartInRoom();
    Open();
    WaitAndTap("SnowmenStart");
    Back();
    // Long enough for a round left running to run out several times over: the first test sees one
    // end after about 9 s.
    Run(60);
    SnowEnergy().GetEnergy(SnowEnergy().CurrenEnergy());
    Open();
    WaitAndTap("EnergyVideo");
    ASSERT_TRUE(RunUntil([] { return SnowEnergy().CurrenEnergy() >= 2; }));
    EXPECT_FALSE(IsShown("Snowmen/Tired") || IsShown("Snowmen/Tally") || IsRoundOn());
}

TEST_F(SnowmenTest, LaunchedFromTheMenuItReturnsToTheMenu) {
    StartInRoom();
    // This first visit gets the tutorial done, so it does not hold up the later launch from the
    // menu.
    Open();
    Back();
    WaitAndTap("GamesButton");
    Run(1);
    MiniGameController::instance->ChooseMiniGame(TypeMiniGame::SnowmenDress);
    Tap("GamePlay");
    Run(1);
    Back();
    ASSERT_TRUE(RunUntil(IsInMenu));
    Back();
    EXPECT_TRUE(CanTap("GamesButton") && CanTap("ExchangeButton"));
}

TEST_F(SnowmenTest, TheLessonShowsOneWonRoundAmongMarksOfRoundsNotYetPlayed) {
    StartInRoom();
    // Open would tap the lesson away, so the button is tapped directly.
    WaitAndTap("SnowmenButton");
    Run(1);
    ASSERT_TRUE(TutorialController::IsActiveTutorial());
    int won = 0, lost = 0, marks = 0;
    for (const auto& mark : Find("Snowmen/Marks")->ChildList()) {
        if (!mark->ActiveSelf()) continue;
        ++marks;
        // ActiveInHierarchy also looks at the parents, so a mark whose Outcome is hidden counts as
        // neither won nor lost. One won and none lost of 5 leaves four undecided.
        won += mark->Find("Outcome/Right")->ActiveInHierarchy();
        lost += mark->Find("Outcome/Wrong")->ActiveInHierarchy();
    }
    EXPECT_EQ(marks, 5);
    EXPECT_EQ(won, 1);
    EXPECT_EQ(lost, 0);
}
