/*
 * Plays the ant mini-game through touches: drops of different weights are dragged onto petals
 * until each weight is right, while a spider comes to take drops away. SolveRound reads the
 * controller's petals and waiting drops and carries a fitting drop until nothing is needed; Win
 * repeats it until no petals are left, then waits for the result. The static helpers dereference
 * what Get finds, so a test calls Begin before it uses them.
 */
#include "minigames/ants/AntController.h"
#include "minigames/ants/AntFlowerUI.h"
#include "minigames/ants/AntSpider.h"
#include "minigames/ants/AntWeightUI.h"
#include "progression/tutorial/TutorialController.h"
#include "tests/play/MiniGameTest.h"

using Doing = AntSpider::SpiderState;

namespace {

class AntTest : public MiniGameTest {
protected:
    // The record must be in the store before the room starts. Without it the first game opens with
    // the tutorial, which the newcomer's test relies on.
    void StartKnowingTheGame() {
        Store("TutorialSettings/AntMiniGame", "-1");
        StartInRoom();
    }
    static AntController& Ants() { return *Get<AntController>(); }
    static AntSpider& Spider() { return *Get<AntSpider>(); }
    // Positive while the petal is too light and zero when it is right: a correct weight of 7 with
    // drops of 4 on it gives 3.
    static int Need(const AntPetalUI& petal) { return Ants().CorrectWeight() - petal.AntPental().AllWeight(); }

    /// The heaviest waiting drop that the petal can still take.
    static Ref<AntWeightUI> DropFor(const AntPetalUI& petal) {
        // Stays null when no drop fits, so callers check it or know that one does. With a need of
        // 5 and drops of 2, 6 and 4 waiting, 2 is taken first, 6 is skipped and 4 replaces 2.
        Ref<AntWeightUI> best;
        for (const Ref<AntWeightUI>& drop : Ants().CurrentDrops()) {
            // Only a drop under an AntBackContainer is waiting. One heavier than the need would
            // push the petal past its weight, and Need would turn negative.
            if (!drop->Object().GetInParents<AntBackContainer>() || drop->Weight() > Need(petal)) continue;
            if (!best || drop->Weight() > best->Weight()) best = drop;
        }
        return best;
    }
    void Carry(const AntWeightUI& drop, const AntPetalUI& petal) {
        // Index 2 is read without a check, so a petal must have at least three points.
        Drag(OnScreen(drop.Object()), OnScreen(*petal.ListPoint()[2].point), 4);
    }
    void SolveRound() {
        const int round = Ants().CurrentRound();
        // Walks a copy, so that the iteration stays valid if the controller changes its own list
        // while drops are carried.
        for (const Ref<AntPetalUI>& petal : std::vector(Ants().CurrentPetals())) {
            for (int moves = 0; Need(*petal) > 0; ++moves) {
                // A petal gets at most five drops. The assertion returns from SolveRound alone, so
                // a caller that must stop as well wraps the call in ASSERT_NO_FATAL_FAILURE.
                ASSERT_TRUE(DropFor(*petal) && moves < 5) << "round " << round << " lacks " << Need(*petal);
                Carry(*DropFor(*petal), *petal);
                while (RunUntil([] { return CanTap("TutorialNext"); }, 0.1)) WaitAndTap("TutorialNext");
            }
        }
        ASSERT_EQ(Ants().CurrentRound(), round + 1);
    }
    void Win() {
        while (!Ants().CurrentPetals().empty()) {
            while (RunUntil([] { return CanTap("TutorialNext"); }, 0.1)) WaitAndTap("TutorialNext");
            // Without the wrapper a round that fails would leave its petals in place, and this
            // loop would never end.
            ASSERT_NO_FATAL_FAILURE(SolveRound());
            Run(4);
        }
        ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Win; }));
    }
};

}  // namespace

TEST_F(AntTest, EveryRoundOfEveryDifficultyCanBeSolvedAndReplaysMakeNoNewObjects) {
    StartKnowingTheGame();
    for (const TypeComplexity difficulty : DIFFICULTIES) {
        Begin(TypeMiniGame::Ant, difficulty);
        for (int replay = 0; replay < 8; ++replay) {
            ASSERT_NO_FATAL_FAILURE(Win());
            // Replays 0 to 6 restart from the result window. The eighth leaves the game, so that
            // the next difficulty can begin from the room.
            AnswerResult(replay < 7 ? "GameRestart" : "GameExit");
        }
    }
    // At most the five stations and three rounds of drops that are out at once, and the pools' examples.
    EXPECT_LE(Find("MiniGames")->GetAllInChildren<AntFlowerUI>().size(), 5u + 1);
    EXPECT_LE(Find("MiniGames")->GetAllInChildren<AntWeightUI>().size(), 30u + 1);
}

TEST_F(AntTest, ANewcomerIsShownTheWayAndCanWin) {
    StartInRoom();
    Begin(TypeMiniGame::Ant);
    EXPECT_TRUE(TutorialController::IsActiveTutorial());
    Tracked listener;
    std::vector<std::string> completed;
    TutorialController::OnCompleteTutorial.Add(&listener, [&](const std::string& name) { completed.push_back(name); });
    for (int round = 0; round < 2; ++round) {
        ASSERT_NO_FATAL_FAILURE(SolveRound());
        Run(4);
    }
    // The last round brings the spider, which the tutorial waits to see come for a drop and be driven off.
    while (RunUntil([] { return CanTap("TutorialNext"); }, 1.5)) WaitAndTap("TutorialNext");
    const AntPetalUI& petal = *Ants().CurrentPetals()[0];
    Carry(*DropFor(petal), petal);
    // A drop lies on the petal now, which brings the spider forward. The tap has to wait for this
    // state, since it is the approach that it breaks off.
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::MoveForward; }, 15));
    Tap("Spider");
    ASSERT_TRUE(RunUntil([] { return !TutorialController::IsActiveTutorial(); }));
    // Exactly one completion may be reported, so a tutorial that finished twice would fail here.
    EXPECT_THAT(completed, testing::ElementsAre(AntController::KEY_FOR_ANTTUTORIAL));
    // Goes on with the same game: the drop carried above already counts in AllWeight, so Need asks
    // only for the rest.
    Win();
}

TEST_F(AntTest, TheSpiderStealsADropUnlessItIsTappedAndTheDropAlwaysComesBack) {
    StartKnowingTheGame();
    Begin(TypeMiniGame::Ant, TypeComplexity::Hard);
    Tap(OnScreen(*Find("Web/Spider")));
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Move; })) << "a tap does not stop its slide";
    const AntPetalUI& petal = *Ants().CurrentPetals()[0];
    const Ref<AntWeightUI> drop = DropFor(petal);
    // Kept from before the drop is carried, as the measure for both outcomes: a rescued drop
    // lowers the need by its weight, a stolen one brings it back to this value.
    const int need = Need(petal);
    Drag(OnScreen(drop->Object()), {270, 950});
    EXPECT_TRUE(drop->Object().GetInParents<AntBackContainer>()) << "let go over nothing, it returns";

    Carry(*drop, petal);
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::MoveForward; }, 15));
    Tap("Spider");
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Move; }));
    EXPECT_EQ(Need(petal), need - drop->Weight());

    // This time nobody taps, so the spider reaches the drop and the petal loses its weight again.
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Damage; }, 25));
    EXPECT_EQ(Need(petal), need);
    Run(1);
    Carry(*drop, petal);
    EXPECT_EQ(Need(petal), need) << "a falling drop cannot be grabbed";
    // The round can be solved only once the fall is over and the drop waits in its container
    // again.
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Move; }));
    SolveRound();
}

TEST_F(AntTest, AGameLeftDuringItsEndingIsWonAndPaidOnce) {
    StartKnowingTheGame();
    for (const bool byTheKey : {true, false}) {
        Begin(TypeMiniGame::Ant, TypeComplexity::Medium);
        // Read anew in each pass, because the prize of the first pass is already in the balance
        // when the second begins.
        const int sunlight = Money();
        while (!Ants().CurrentPetals().empty()) {
            ASSERT_NO_FATAL_FAILURE(SolveRound());
            // Win would wait for the result. This stops a little short of it, so that the game is
            // left while its ending still plays.
            Run(3.8);
        }
        ASSERT_EQ(Result(), TypeEndGame::None);
        if (byTheKey) {
            Back();
        } else {
            Tap("Close");
            WaitAndTap("MessageYes");
        }
        Run(5);
        EXPECT_EQ(Result(), TypeEndGame::Win) << byTheKey;
        const int prize = Money() - sunlight;
        EXPECT_GT(prize, 0) << byTheKey;
        AnswerResult("GameExit");
        Run(5);
        EXPECT_TRUE(IsInMenu()) << byTheKey;
        // The prize came with the result, and leaving must not add it again: 100 with a prize of
        // 20 stays 120, not 140.
        EXPECT_EQ(Money(), sunlight + prize) << byTheKey;
    }
}

TEST_F(AntTest, OneDropIsHeldAtATimeAndNeverOneThatTheSpiderHas) {
    StartKnowingTheGame();
    Begin(TypeMiniGame::Ant, TypeComplexity::Hard);
    const auto held = [] { return std::ranges::count_if(Ants().CurrentDrops(), &AntWeightUI::IsStartDrag); };
    // Starts a drag and leaves the finger down: four moves of 15 take it 60 up from the drop. The
    // starting point is returned for the later Up.
    const auto pickUp = [this](const AntWeightUI& drop, int finger) {
        const Vec2 at = OnScreen(drop.Object());
        Down(at, finger);
        for (int step = 1; step <= 4; ++step) Move(at + Vec2(0, -15.f * step), finger);
        return at;
    };
    const auto waiting = [](int skip) {
        std::vector<Ref<AntWeightUI>> drops;
        for (const Ref<AntWeightUI>& drop : Ants().CurrentDrops()) {
            if (drop->Object().GetInParents<AntBackContainer>()) drops.push_back(drop);
        }
        // Uses at, so too few waiting drops throw instead of reading past the end.
        return drops.at(skip);
    };

    // Two fingers go down together on two drops.
    const Vec2 first = OnScreen(waiting(0)->Object()), second = OnScreen(waiting(1)->Object());
    Down(first, 1);
    Down(second, 2);
    // The moves alternate, so both fingers travel equally far and neither drag is over before the
    // other could start.
    for (int step = 1; step <= 4; ++step) {
        Move(first + Vec2(0, -15.f * step), 1);
        Move(second + Vec2(0, -15.f * step), 2);
    }
    EXPECT_EQ(held(), 1);
    Up(first, 1);
    Up(second, 2);

    // A finger rests on a drop while the spider takes it, and moves on only while the drop falls.
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Move; }));
    const AntPetalUI& petal = *Ants().CurrentPetals()[0];
    const Ref<AntWeightUI> stolen = DropFor(petal);
    Carry(*stolen, petal);
    Run(0.5);
    const Vec2 resting = OnScreen(stolen->Object());
    // The finger goes down but does not move, so no drag has begun when the spider grabs the drop.
    Down(resting, 1);
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Grab; }, 15));
    Tap("Spider");
    Run(0.2);
    for (int step = 1; step <= 4; ++step) Move(resting + Vec2(0, -15.f * step), 1);
    EXPECT_EQ(held(), 0);

    // The drop comes back while another is held: the rest stay out of reach.
    const Vec2 other = pickUp(*waiting(0), 2);
    ASSERT_TRUE(RunUntil([] { return Spider().State() == Doing::Move; }));
    EXPECT_TRUE(stolen->Object().GetInParents<AntBackContainer>());
    const Vec2 third = pickUp(*waiting(2), 3);
    EXPECT_EQ(held(), 1);
    Up(resting, 1);
    Up(other, 2);
    Up(third, 3);
    Run(1);
    EXPECT_EQ(held(), 0);
    // After all the crossed touches the round must still be solvable, so no drop may be stuck or
    // lost.
    SolveRound();
}
