/*
 * Plays the runner mini-game through touch input and checks its timing, jump heights, hits,
 * restarts and bonus. A test starts in the room and calls BeginRun, which fills the references and
 * the touch point that the other helpers read. PlayWell then steers a whole run: it asks
 * NextBarrier what is ahead, holds the finger for a time that suits the barrier, and stops when
 * the progress reaches 1. Tests that want a hit simply let frames pass without jumping.
 */
#include <set>

#include "core/clock/TimerSystem.h"
#include "minigames/runner/RunnerController.h"
#include "minigames/runner/RunnerFlower.h"
#include "minigames/runner/RunnerMoveNext.h"
#include "platform/graphics/Camera.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "tests/play/MiniGameTest.h"

namespace {

using State = RunnerFlower::CurrentFlowerState;

class RunnerTest : public MiniGameTest {
protected:
    void BeginRun(TypeComplexity difficulty = TypeComplexity::Easy) {
        Begin(TypeMiniGame::Runner, difficulty);
        runner = Get<RunnerController>("MiniGames");
        flower = Get<RunnerFlower>("MiniGames");
        finger = PointOf("Jump");
    }
    static std::string Shown(const std::string& path) { return Get<Label>("MiniGames/" + path)->Text(); }
    Vec3 Feet() const { return flower->Object().Position(); }

    // Takes the first barrier ahead of the flower in the order of the platforms and of their
    // lists, without comparing distances, so it is the nearest only while both run from left to
    // right. Null when none is ahead.
    RunnerBarrier* NextBarrier() const {
        for (const RunnerPlatform* platform : runner->Platforms()) {
            for (RunnerBarrier* barrier : platform->GetPlaceObjects()) {
                if (barrier->Object().Position().x > Feet().x) return barrier;
            }
        }
        return nullptr;
    }
    /// Jumps so as to be at the top over each barrier, until the run is over.
    void PlayWell(const std::function<void()>& eachStep = [] {}) {
        // The cap of 4200 steps is 70 seconds at 60 frames a second, more than the longest run of
        // one minute, so a run that never finishes cannot hang the test.
        for (int frame = 0; frame < 60 * 70 && runner->Progress() < 1; ++frame) {
            const RunnerBarrier* next = NextBarrier();
            const float hold = next->RunnerBarrierType() == RunnerBarrierType::Big ? 0.4f : 0.28f;
            // Presses when the barrier is as many seconds away as the finger will stay down, so
            // the release falls as the two meet. At speed 1.2 a small barrier triggers the jump at
            // 1.2 * 0.28 = 0.336 units.
            if (flower->State() == State::Ground && next->Object().Position().x - Feet().x < runner->Speed() * hold) {
                Down(finger);
                Run(hold);
                Up(finger);
            }
            RunFrames();
            eachStep();
        }
    }
    /// How high a jump gets with the finger down for this long; with no time at all, the press and the release reach
    /// the game in one frame, as a quick tap on a touch screen does.
    float JumpHeight(double hold) {
        const float ground = Feet().y;
        float top = ground;
        if (hold == 0) {
            Game().App().Post({PointerInput::Kind::Down, finger.x, finger.y});
            Game().App().Post({PointerInput::Kind::Up, finger.x, finger.y});
        } else {
            Down(finger);
        }
        for (int frame = 0; flower->State() != State::Ground && frame < 200; ++frame) {
            // The hold is counted in frames: 0.3 seconds lifts the finger before frame 18 is run.
            // The zero hold has already posted its release above.
            if (frame == static_cast<int>(hold * 60) && hold > 0) Up(finger);
            RunFrames();
            top = std::max(top, Feet().y);
        }
        // Also fails if the frame cap ended the loop with the flower still in the air.
        EXPECT_NEAR(Feet().y, ground, 1e-4);
        return top - ground;
    }
    static std::size_t CountObjects(const SceneObject& object) {
        std::size_t count = 1;
        for (const auto& child : object.ChildList()) count += CountObjects(*child);
        return count;
    }

    Ref<RunnerController> runner;
    Ref<RunnerFlower> flower;
    Vec2 finger{0};
};

}  // namespace

TEST_F(RunnerTest, EachDifficultyIsWonByOutlastingItsTime) {
    struct Case {
        TypeComplexity difficulty;
        std::string timer;
        float endSpeed;
    };
    StartInRoom();
    for (const Case& run : {Case{TypeComplexity::Easy, "30s", 1.2f}, Case{TypeComplexity::Medium, "45s", 1.4f},
                            Case{TypeComplexity::Hard, "1m 0s", 1.6f}}) {
        BeginRun(run.difficulty);
        for (const char* count : {"3", "2", "1"}) {
            // Each number is read 0.4 seconds into its own second, well away from the change. The
            // three passes add up to 3 seconds, and the 0.1 after them lands on the GO.
            Run(0.4);
            EXPECT_EQ(Shown("Countdown"), count);
            EXPECT_EQ(Shown("Time/Count"), run.timer);
            EXPECT_NEAR(Feet().x, 0, 1e-4);
            Run(0.6);
        }
        Run(0.1);
        EXPECT_EQ(Shown("Countdown"), "GO");
        EXPECT_THAT(Misfits(), testing::IsEmpty());
        PlayWell();
        EXPECT_EQ(Result(), TypeEndGame::Win);
        EXPECT_NEAR(runner->Speed(), run.endSpeed, 1e-3);
        AnswerResult("GameExit");
        EXPECT_TRUE(IsInMenu());
    }
}

TEST_F(RunnerTest, FastCoursesCanBeRunUnhurtAndNeitherEndNorGrow) {
    options.width = 1280;
    options.height = 720;
    StartInRoom();
    // A restart needs energy, and the loop below asks for one after each of its 16 courses.
    TimerSystem::instance->energy.AddEnergy(16);
    BeginRun(TypeComplexity::Hard);
    const std::size_t objects = CountObjects(runner->Object());
    const auto chains = runner->Object().GetAllInChildren<RunnerMoveNext>();
    const Ref<Camera> camera = runner->Object().GetInChildren<Camera>();
    std::set<std::pair<std::size_t, RunnerBarrierType>> loads;
    const auto inspect = [&] {
        // Gathers every pairing of barrier count and type met on the last platform. An empty
        // platform adds nothing.
        for (const RunnerBarrier* barrier : runner->Platforms().back()->GetPlaceObjects()) {
            loads.insert({runner->Platforms().back()->GetPlaceObjects().size(), barrier->RunnerBarrierType()});
        }
        if (Time::FrameCount() % 60 != 0) return;
        for (const RunnerMoveNext* chain : chains) {
            // Starts inside out, so that the first running piece sets both ends. A chain with no
            // running piece keeps these values and fails both checks below.
            Rect covered{Vec2(1e6), Vec2(-1e6)};
            for (const RunnerBackGround* piece : chain->Object().GetAllInChildren<RunnerBackGround>()) {
                if (!piece->IsRunning()) continue;
                covered.min.x = std::min(covered.min.x, piece->Object().Position().x);
                covered.max.x = std::max(covered.max.x, piece->EndPosition().x);
            }
            EXPECT_LT(covered.min.x, camera->View().min.x);
            EXPECT_GT(covered.max.x, camera->View().max.x);
        }
    };
    for (int course = 0; course < 16; ++course) {
        EXPECT_THAT(runner->Platforms()[0]->GetPlaceObjects(), testing::IsEmpty());
        EXPECT_THAT(runner->Platforms()[1]->GetPlaceObjects(), testing::IsEmpty());
        PlayWell(inspect);
        // Two lives are the full count, so this proves the course was run without a hit. A failure
        // ends the test here.
        ASSERT_EQ(Shown("Lives/Count"), "2") << "course " << course;
        AnswerResult("GameRestart");
    }
    // The same number after 16 courses as before them: what play adds to the hierarchy must be
    // reused or removed.
    EXPECT_EQ(CountObjects(runner->Object()), objects);
    using enum RunnerBarrierType;
    // Equality works both ways: each of the four loads must have turned up, and no other, such as
    // three barriers on one platform.
    EXPECT_EQ(loads, (decltype(loads){{1, Small}, {2, Small}, {1, Big}, {2, Big}}));
}

TEST_F(RunnerTest, TheJumpRisesWhileHeldAndOnlyOnceForEachLanding) {
    StartInRoom();
    BeginRun();
    // However short the tap, it is a hop.
    for (const double tap : {0.0, 1.0 / 60, 0.1}) EXPECT_NEAR(JumpHeight(tap), 0.14, 0.01) << tap;
    EXPECT_NEAR(JumpHeight(0.3), 0.36, 0.02);
    EXPECT_NEAR(JumpHeight(0.8), 0.58, 0.02);
    EXPECT_EQ(Get<CanvasGroup>("HoldHint")->Alpha(), 1);

    Down(finger);
    Run(0.3);
    Up(finger);
    Run(0.1);
    const float falling = Feet().y;
    // A second press in mid-air must not lift the flower again: it has to be lower 0.1 seconds
    // later.
    Down(finger);
    Run(0.1);
    EXPECT_LT(Feet().y, falling);
    Up(finger);

    // With two thumbs: a finger that comes and goes does not cut short the jump of one that holds on.
    ASSERT_TRUE(RunUntil([this] { return flower->State() == State::Ground; }));
    const float ground = Feet().y;
    Down(finger, 0);
    Run(0.1);
    Down(finger, 1);
    Up(finger, 1);
    Run(0.3);
    // The first finger has been down for 0.4 seconds. Had the second one's release ended the jump
    // at 0.1, the height would have stayed near the 0.14 of a short hop.
    EXPECT_GT(Feet().y - ground, 0.4f);
    Up(finger, 0);
}

TEST_F(RunnerTest, AHitBreaksTheBarrierAndStunsAndTheSecondOneLoses) {
    StartInRoom();
    BeginRun();
    // Taken before the flower moves, since NextBarrier would skip this barrier once it is passed.
    const RunnerBarrier* first = NextBarrier();
    ASSERT_TRUE(RunUntil([] { return Shown("Lives/Count") == "1"; }, 15));
    EXPECT_FALSE(first->IsRunning());
    EXPECT_TRUE(Find("Platforms")->GetInChildren<DestroyEffectPool>());

    const Vec3 stunned = Feet();
    // While the flower is stunned, neither a tap nor further damage may have an effect: position
    // and lives are both checked after 0.4 seconds.
    Tap(finger);
    flower->DamageFlower();
    Run(0.4);
    EXPECT_EQ(Feet(), stunned);
    EXPECT_EQ(Shown("Lives/Count"), "1");
    Run(1.1);
    EXPECT_NEAR(runner->Speed(), 0.76, 0.05);

    ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }, 15));
    EXPECT_EQ(Shown("Lives/Count"), "0");
    AnswerResult("GameRestart");
    EXPECT_EQ(Shown("Lives/Count"), "2");
    EXPECT_FALSE(Find("Platforms")->GetInChildren<DestroyEffectPool>());
    PlayWell();
    EXPECT_EQ(Result(), TypeEndGame::Win);
}

TEST_F(RunnerTest, LeavingInMidAirDuringTheCountdownGivesAFreshStart) {
    StartInRoom();
    BeginRun();
    Down(finger);
    Run(0.3);
    Back();
    Up(finger);
    // Takes the sounds made so far out of the way, so that the later check covers only the time
    // after leaving. The 4 seconds that follow outlast the whole countdown, which would have
    // reached its GO by then.
    TakeSounds();
    Run(4);
    EXPECT_TRUE(IsInMenu());
    EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("Sounds/Effects/Go")));

    BeginRun();
    Run(0.3);
    EXPECT_GT(Get<CanvasGroup>("Countdown")->Alpha(), 0.9f);
    EXPECT_NEAR(JumpHeight(0.8), 0.58, 0.02);
}

TEST_F(RunnerTest, AGatheredPickupIsCountedAndForfeitedByALoss) {
    std::string game = Resources::ReadText("MiniGame/Runner.xml").value();
    // The attribute goes in just before an existing one, and its trailing space keeps the two
    // apart. The file is written before the game starts, so that the run is built from the changed
    // settings.
    WriteContent("MiniGame/Runner.xml", game.insert(game.find("poolBonus="), R"(platformSpawnBonus="0" )"));
    StartInRoom();
    BeginRun();
    ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }, 30));
    EXPECT_EQ(Shown("Bonus/Count"), "1");
    EXPECT_TRUE(runner->LosesBonus());
}
