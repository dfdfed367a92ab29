/*
 * Plays the mole game with real taps and checks its scoring, its end and its layout. Riser finds a
 * target that can be hit, Whack waits for one and taps it, and PlayOut hits a given number of
 * moles and then waits for the result. These helpers advance the game's time themselves, so the
 * order of calls in a test is also its timeline.
 */
#include "minigames/moles/SurpriseBoxMole.h"
#include "platform/widgets/Label.h"
#include "tests/play/MiniGameTest.h"

namespace {

class WhackAMoleTest : public MiniGameTest {
protected:
    // Upper limit in seconds for any wait on a riser or on the result, so a game that never ends
    // fails the test.
    static constexpr double LONGEST_GAME = 45;

    static std::string Score() { return Get<Label>("MiniGames/Score")->Text(); }
    static std::string TimeLeft() { return Get<Label>("MiniGames/Time")->Text(); }
    static bool IsOver() { return Result() != TypeEndGame::None; }
    /// The tap target of a "Mole" or a "Flower" that can be hit now.
    static Ref<SceneObject> Riser(const std::string& name) {
        for (const WhackAMole* target : Find("MiniGames")->GetAllInChildren<WhackAMole>()) {
            if (target->CanHit() && target->Object().Name() == name) return &target->Object();
        }
        return {};
    }
    /// Taps the next such riser as late as a quick person would, and answers where.
    Vec2 Whack(const std::string& name) {
        // When the game ends before such a riser comes, nothing is tapped and the zero point is
        // returned.
        if (!RunUntil([&] { return Riser(name) || IsOver(); }, LONGEST_GAME) || IsOver()) return Vec2(0);
        // The position is taken before the delay, so the tap lands where the riser was first seen.
        const Vec2 point = OnScreen(*Riser(name));
        Run(0.3);
        Tap(point);
        return point;
    }
    // Flowers are left alone, so the score equals the number of moles hit.
    TypeEndGame PlayOut(int moles) {
        for (int i = 0; i < moles; ++i) Whack("Mole");
        EXPECT_TRUE(RunUntil(IsOver, LONGEST_GAME));
        return Result();
    }
};

}  // namespace

TEST_F(WhackAMoleTest, EachDifficultyIsLostOnePointShortAndWonOnTheTargetAfterARestart) {
    StartInRoom();
    for (const auto& [difficulty, target] :
         {std::pair(TypeComplexity::Easy, 10), {TypeComplexity::Medium, 21}, {TypeComplexity::Hard, 33}}) {
        SCOPED_TRACE(EnumName(difficulty));
        Begin(TypeMiniGame::WhackAMole, difficulty);
        // On the easy level, for example, nine hits lose, and after the restart ten hits win. The
        // restart has to keep the difficulty and set the score back to 0.
        EXPECT_EQ(PlayOut(target - 1), TypeEndGame::Lose);
        EXPECT_EQ(TimeLeft(), "0s");
        AnswerResult("GameRestart");
        EXPECT_EQ(Score(), fmt::format("Score: 0/{}", target));
        EXPECT_EQ(PlayOut(target), TypeEndGame::Win);
        // The target reached, the score stands alone rather than as more than the whole.
        EXPECT_EQ(Score(), fmt::format("Score: {}", target));
        EXPECT_TRUE(IsShown("Score/Reached"));
        AnswerResult("GameExit");
    }
}

TEST_F(WhackAMoleTest, ARiserCountsOnceAndAFlowerTakesAPointButNeverBelowZero) {
    StartInRoom();
    Begin(TypeMiniGame::WhackAMole, TypeComplexity::Hard);
    Whack("Flower");
    // The loss is shown even at zero points, though the score does not go down.
    EXPECT_TRUE(Sees("-1"));
    EXPECT_EQ(Score(), "Score: 0/33");
    // The inner call hits the mole, the outer one taps the same point again at once. Just one
    // point may result.
    Tap(Whack("Mole"));
    EXPECT_TRUE(Sees("+1"));
    EXPECT_EQ(Score(), "Score: 1/33");
    Whack("Flower");
    EXPECT_EQ(Score(), "Score: 0/33");

    ASSERT_TRUE(RunUntil([] { return bool(Riser("Mole")); }));
    const Vec2 missed = OnScreen(*Riser("Mole"));
    // Long enough for the mole to go down again, so the late tap must not score.
    Run(1.4);
    Tap(missed);
    EXPECT_EQ(Score(), "Score: 0/33");
}

TEST_F(WhackAMoleTest, LeavingAtABlowClearsTheFieldAndTheEndClosesTheExitQuestion) {
    StartInRoom();
    // In the second play the counts of 1 also prove that the first left no texts or stars behind.
    for (int play = 0; play < 2; ++play) {
        Begin(TypeMiniGame::WhackAMole, TypeComplexity::Hard);
        Whack("Mole");
        EXPECT_EQ(Find("HitTexts")->ChildCount(), 1);
        EXPECT_EQ(Find("HitStars")->ChildCount(), 1);
        Back();
    }
    Begin(TypeMiniGame::WhackAMole);
    EXPECT_FALSE(Riser("Mole") || Riser("Flower") || Sees("+1"));
    Run(1.5);
    EXPECT_EQ(TimeLeft(), "25s");
    Tap("Close");
    // The time runs out while the exit question is still open. The result has to replace it,
    // leaving no question to answer.
    EXPECT_EQ(PlayOut(0), TypeEndGame::Lose);
    Run(0.5);
    EXPECT_FALSE(CanTap("MessageYes"));
    EXPECT_TRUE(CanTap("GameRestart"));
}

TEST_F(WhackAMoleTest, AWideScreenSpreadsTheBoxesOverItsWidth) {
    StartInRoom();
    for (const auto& [width, height] : {std::pair(540, 960), {1280, 720}, {1200, 400}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        Hardware().Resize(width, height);
        Begin(TypeMiniGame::WhackAMole);
        Run(1);
        const Vec2 left = OnScreen(*Find("MiniGames/Box00")), right = OnScreen(*Find("MiniGames/Box22"));
        // At 1200 by 400, for example, the two boxes must be more than 300 apart, and the check
        // below keeps both inside the screen.
        EXPECT_GT(right.x - left.x, static_cast<float>(width) / 4);
        for (const Vec2& corner : {left, right}) {
            EXPECT_TRUE(Rect(Vec2(0), Vec2(static_cast<float>(width), static_cast<float>(height))).Contains(corner));
        }
        Back();
    }
}
