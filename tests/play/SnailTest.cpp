/*
 * Plays the snail mini game by touch until it is won, lost or left. PlayOut asks ChooseWay for a
 * direction and hands it to Steer at each step, while Serve moves one chosen thing onto the snail
 * to test a single effect. Steer keeps the held button in _way between calls, so leaving a game
 * with the finger down still needs Steer(0) before the next.
 */
#include "minigames/snail/Snail.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "tests/play/MiniGameTest.h"

namespace {

using Kind = SnailBonuse::SnailBonuseType;

class SnailTest : public MiniGameTest {
protected:
    static std::vector<Ref<SnailBonuse>> Falling() {
        return Find("MiniGames/Falling")->GetAllInChildren<SnailBonuse>();
    }
    static float SnailX() { return Find("Crawler")->Position().x; }
    static std::string Lives() { return Get<Label>("MiniGames/Lives")->Text(); }
    static float Belly() { return Get<Image>("Belly/Fill")->FillAmount(); }

    /// Keeps one finger on the left (-1) or the right (1) button, or lifts it.
    void Steer(int way) {
        // A repeated way changes nothing, so PlayOut can call this at each step. On a change the
        // old button is let go first.
        if (way == _way) return;
        const auto button = [](int side) { return OnScreen(*Find(side < 0 ? "SnailLeft" : "SnailRight")); };
        if (_way != 0) Up(button(_way));
        if (way != 0) Down(button(way));
        _way = way;
    }
    /// Weighs crawling for a while, to the left when negative, and waiting there. Answers the way of the best plan.
    static int ChooseWay(bool wantsHarm) {
        constexpr float CRAWL = 8.5f, FALL = 21, EDGE = 17;
        const Vec3 corner = Get<Snail>("MiniGames")->rightTop->Position();
        const float x = SnailX();
        const bool applesHurt = !IsShown("MiniGames/AppleReady");
        const auto falling = Falling();
        // A plan crawls for -2.4 to 2.4 s, in fifths of a second, then waits.
        const auto prospect = [&](int fifths) {
            const float seconds = 0.2f * static_cast<float>(fifths);
            // Small costs that settle ties towards short plans and the middle: with nothing
            // falling and x at 10, staying costs 0.02 but 1.2 s to the left 0.0124.
            float worth = -0.01f * std::abs(seconds) - 0.002f * std::abs(x + seconds * CRAWL);
            for (const SnailBonuse* thing : falling) {
                const Vec3 at = thing->Object().Position();
                const float arrival = (at.y - corner.y) / FALL;
                const bool harms = thing->snailBonuse == Kind::BigFruit ? applesHurt : thing->snailBonuse == Kind::Rock;
                // The free space between the thing and the snail's side at that time, negative
                // when they overlap.
                const auto gap = [&](float time) {
                    const float way = std::copysign(std::clamp(time, 0.f, std::abs(seconds)), seconds) * CRAWL;
                    return std::abs(std::clamp(x + way, -EDGE, EDGE) - at.x) - (corner.x - x);
                };
                const float nearest = std::min(gap(arrival - 0.2f), gap(arrival + 0.4f));
                // When a loss is wanted, harmless things are the ones to dodge. At gap 0 and 1 s
                // away the cost is 14 / 2 = 7 against 1 for a catch, so dodging comes first.
                if (harms != wantsHarm) {
                    worth -= nearest < 4 ? (14 - nearest) / (1 + std::max(arrival, 0.f)) : 0;
                } else if (gap(arrival) < 1.5f) {
                    worth += 1;
                }
            }
            return worth;
        };
        return std::clamp(std::ranges::max(std::views::iota(-12, 13), {}, prospect), -1, 1);
    }
    TypeEndGame PlayOut(bool wantsHarm = false) {
        // Ends after 300 s at the latest with None, so that a stuck game fails the test.
        for (int step = 0; step < 3000 && Result() == TypeEndGame::None; ++step) {
            Steer(ChooseWay(wantsHarm));
            Run(0.1);
        }
        Steer(0);
        return Result();
    }
    /// Puts the next thing of this kind on the snail's head, and everything else under the floor.
    void Serve(Kind kind) {
        bool served = false;
        ASSERT_TRUE(RunUntil(
            [&] {
                for (const SnailBonuse* thing : Falling()) {
                    // The exchange runs only for the right kind, so the first match is served and
                    // a second goes under the floor.
                    const bool wanted = thing->snailBonuse == kind && !std::exchange(served, true);
                    thing->Object().SetPosition(wanted ? Get<Snail>()->rightTop->Position() : Vec3(0, -1000, 0));
                }
                return served;
            },
            120));
        RunFrames();
    }

private:
    int _way = 0;
};

}  // namespace

TEST_F(SnailTest, EachDifficultyIsWonBySteeringAndALostGameRestartsAfresh) {
    StartInRoom();
    for (const TypeComplexity difficulty : DIFFICULTIES) {
        SCOPED_TRACE(EnumName(difficulty));
        Begin(TypeMiniGame::Snail, difficulty);
        ASSERT_EQ(PlayOut(true), TypeEndGame::Lose);
        EXPECT_EQ(Lives(), "0");
        AnswerResult("GameRestart");
        EXPECT_EQ(Lives(), "3");
        EXPECT_EQ(Belly(), 0);
        ASSERT_EQ(PlayOut(), TypeEndGame::Win);
        EXPECT_THAT(Falling(), testing::IsEmpty());
        AnswerResult("GameExit");
    }
}

TEST_F(SnailTest, ABigAppleHurtsUntilTheSnailHasEatenItsShareOfTheTarget) {
    StartInRoom();
    for (const auto& [difficulty, berries, target] :
         {std::tuple(TypeComplexity::Easy, 6, 10.f), {TypeComplexity::Hard, 12, 26.f}}) {
        Begin(TypeMiniGame::Snail, difficulty);
        for (int i = 1; i < berries; ++i) Serve(Kind::Fruit);
        Serve(Kind::BigFruit);
        EXPECT_EQ(Lives(), "2");
        EXPECT_FALSE(IsShown("AppleReady"));
        Serve(Kind::Fruit);
        EXPECT_TRUE(IsShown("AppleReady"));
        Serve(Kind::BigFruit);
        EXPECT_EQ(Lives(), "2");
        // On Easy five berries, then the sixth and the second apple, make 7 / 10; the apple that
        // hurt adds nothing.
        EXPECT_FLOAT_EQ(Belly(), (berries + 1) / target);
        Back();
    }
}

TEST_F(SnailTest, ARockStopsTheSnailForASecondButNotIntoTheNextGameAndBordersHoldIt) {
    StartInRoom();
    Begin(TypeMiniGame::Snail);
    Serve(Kind::Rock);
    Steer(-1);
    Run(0.9);
    EXPECT_EQ(SnailX(), 0);
    Run(0.6);
    // The finger has been down for 1.5 s, and 5 units at 8.5 a second take about 0.6 s, so the
    // stop lasted about a second.
    EXPECT_NEAR(SnailX(), -5, 0.5);
    Run(2);
    EXPECT_NEAR(Find("Crawler/Nose")->Position().x, Find("LeftBorder")->Position().x, 1e-3);

    Serve(Kind::Rock);
    // Leaves while the stop is still running. Had it carried over, the snail would not reach the
    // 2.5 to 3.5 expected at the end.
    Back();
    Steer(0);
    Begin(TypeMiniGame::Snail);
    Run(0.2);
    EXPECT_NEAR(SnailX(), 0, 1e-3);
    Steer(1);
    Run(0.3);
    EXPECT_NEAR(SnailX(), 3, 0.5);
}
