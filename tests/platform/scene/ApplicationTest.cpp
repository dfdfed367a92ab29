/*
 * Checks what a running game saves and resets when it is paused, blurred, restarted or killed, and
 * how frame time treats a sleeping machine. A recorder component in the scene appends each life
 * event to a preference, and the tests compare that with what has reached the store.
 */
#include "platform/device/Clock.h"
#include "platform/device/FrameTimer.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

/// Writes what happens to it into the store, without asking for a commit.
class LifeRecorder : public Component {
public:
    static inline PerRun<std::vector<std::string>> keys;

private:
    // Appends to the value already there, so the text carries on across a restart.
    static void Note(const std::string& what) {
        Preferences::Set("life", Preferences::Get("life").value_or("") + what);
    }

    void OnPause(bool paused) override { Note(paused ? "pause " : "resume "); }
    void OnFocus(bool focused) override { Note(focused ? "focus " : "blur "); }
    void OnQuit() override { Note("quit "); }
    void OnDestroy() override { Note("destroy "); }
    void OnUpdate() override {
        // Noted on every frame that sees the press, so a key lasting two frames would appear
        // twice.
        if (Keyboard::WasPressed(Key::Back)) keys->push_back("back");
        if (Keyboard::WasPressed(Key::F)) keys->push_back("F");
    }
};

REGISTER_COMPONENT(LifeRecorder);

class ApplicationTest : public GameTest {
protected:
    void SetUp() override { LaunchScene(R"(<Object name="Life"><LifeRecorder/></Object>)"); }
};

TEST_F(ApplicationTest, PauseBlurAndQuitSaveAtOnceButAKillSavesNothing) {
    const double elapsed = Time::Elapsed();
    const std::int64_t before = Clock::UnixTime();
    Pause();
    // A second pause while paused must not reach the components again.
    Pause();
    EXPECT_EQ(Stored("life"), "pause ");
    Run(10);
    Blur();
    EXPECT_EQ(Stored("life"), "pause blur ");
    EXPECT_EQ(Time::Elapsed(), elapsed);
    EXPECT_EQ(Clock::UnixTime(), before + 10);

    Resume();
    Focus();
    Restart();
    // The text still ends with the quit and destroy of the restart: the kill adds neither.
    Kill();
    EXPECT_EQ(Stored("life"), "pause blur resume focus quit destroy ");
}

TEST_F(ApplicationTest, AKeyLastsOneFrameAndClassWideStateOneRun) {
    Press(Key::F);
    RunFrames(3);
    Keyboard::SetTextEntry(true);
    // Text entry swallows the letter, but Back still gets through.
    Press(Key::F);
    Back();
    EXPECT_THAT(*LifeRecorder::keys, ElementsAre("F", "back"));

    Restart();
    EXPECT_THAT(*LifeRecorder::keys, IsEmpty());
    EXPECT_FALSE(Keyboard::IsTextEntry());
    EXPECT_EQ(Time::FrameCount(), 1);
}

/// Notes the wall clock at each pause and resume.
class SleepWatcher : public Component {
public:
    // Must be set before the first pause or resume, as OnPause uses it unchecked.
    const FrameTimer* timer = nullptr;
    std::vector<std::int64_t> moments;

private:
    void OnPause(bool) override { moments.push_back(timer->UnixTime()); }
};

TEST_F(ApplicationTest, TheMachinesSleepIsOnePauseFromTheLastFrameOn) {
    FrameTimer timer({1000, 50});
    const Ref<SleepWatcher> watcher = Find("Life")->Add<SleepWatcher>();
    watcher->timer = &timer;
    RunFrames();
    Application& application = Game().App();

    // The frame lasts 50.125 - 50 = 0.125 s by the second clock, though the wall clock moved a
    // whole second.
    EXPECT_FLOAT_EQ(timer.Advance({1001, 50.125}, application), 0.125f);
    // Both clocks leap by about an hour, so this is a sleep: the pause is dated at the last frame,
    // 1001, the resume at 4601, and the frame itself takes no time.
    EXPECT_EQ(timer.Advance({4601, 3650}, application), 0);
    EXPECT_THAT(watcher->moments, ElementsAre(1001, 4601));
    EXPECT_FLOAT_EQ(timer.Advance({100, 3650.125}, application), 0.125f) << "setting the clock is no sleep";

    Pause();
    // The game is already paused, so this gap brings no further pause and, above all, no resume.
    // The moment 100 comes from the Pause call.
    EXPECT_EQ(timer.Advance({9000, 12550}, application), 0);
    EXPECT_TRUE(application.IsPaused());
    EXPECT_THAT(watcher->moments, ElementsAre(1001, 4601, 100));
}

}  // namespace
