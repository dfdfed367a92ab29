/*
 * Takes the game clock through starts, quits, pauses and jumps of the device's time, and checks
 * the ticks, events and saves that result. Open restarts the game after moving the clock, and
 * OpenAndRelease also calls SetCanCalculate, before which no tick is delivered. The noted ticks
 * start afresh at each opening, so an absence stands out as one large value among ticks of about 1
 * s.
 */
#include "core/clock/TimerSystem.h"

#include "core/clock/CheaterPanel.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;

constexpr int HOUR = 3600;

class TimerSystemTest : public GameTest, public Tracked {
protected:
    /// A clock that nothing has released yet.
    void Open(double secondsAway = 0) {
        // Quitting comes before the clock is moved, so that the move counts as time away and not
        // as time played.
        if (TimerSystem::instance) Quit();
        MoveClock(secondsAway);
        // The event is static and outlives each launch, so without this a second opening would
        // note every tick twice.
        TimerSystem::deltaTime.RemoveAll(this);
        beforeStart = [this] { TimerSystem::deltaTime.Add(this, [this](float time) { ticks.push_back(time); }); };
        LaunchScene(R"(<Object name="Clock"><TimerSystem cheaterPanel="Lock"/></Object>
                       <Object name="Lock" active="false"><Label/><CheaterPanel time="."/></Object>)");
        ticks.clear();
    }
    void OpenAndRelease(double secondsAway = 0) {
        Open(secondsAway);
        Timer().SetCanCalculate(true);
        RunFrames();
    }
    static TimerSystem& Timer() { return *TimerSystem::instance; }
    void TearDown() override {
        // The event also outlives this object, so the listener must go before the test ends.
        TimerSystem::deltaTime.RemoveAll(this);
        GameTest::TearDown();
    }

    std::vector<float> ticks;
};

TEST_F(TimerSystemTest, AnAbsenceComesAsOneTickOnceTheClockIsReleased) {
    OpenAndRelease();
    Open(3 * HOUR);
    Run(2);
    EXPECT_THAT(ticks, IsEmpty());

    Open();  // quitting before the release must not lose the absence
    Timer().SetCanCalculate(true);
    Run(2.5);
    // The first tick holds the 3 hours away and the 2 s of the run that was not released. The 2.5
    // s played then give two ticks of 1 s.
    EXPECT_THAT(ticks, ElementsAre(FloatNear(3 * HOUR + 2, 1), FloatNear(1, 0.02f), FloatNear(1, 0.02f)));

    ticks.clear();
    Pause();
    Run(HOUR);
    Resume();
    EXPECT_THAT(ticks, ElementsAre(FloatNear(HOUR, 1)));
}

TEST_F(TimerSystemTest, AClockSetBackStopsTimeAndThoseHoursAreNeverDelivered) {
    OpenAndRelease();
    OpenAndRelease(-2 * HOUR);
    Run(5);
    EXPECT_TRUE(Timer().cheaterPanel->IsVisible());
    // Two hours back and one forward still leave the clock an hour behind the last time it knew,
    // so nothing is delivered.
    OpenAndRelease(HOUR);
    EXPECT_THAT(ticks, IsEmpty());

    MoveClock(HOUR);
    Run(1.5);
    EXPECT_FALSE(Timer().cheaterPanel->IsVisible());
    // The clock has caught up, and only the seconds played from here on arrive, without the hours
    // in between.
    EXPECT_THAT(ticks, ElementsAre(FloatNear(1, 0.02f)));
}

TEST_F(TimerSystemTest, MidnightAtTheEndOfAMonthAndTheEdgesOfTheNightAreEachRaisedOnce) {
    options.now = "2027-05-31T19:59:58";
    OpenAndRelease();
    std::vector<std::string> events;
    TimerSystem::NextDay.Add(this, [&] { events.push_back("new day"); });
    TimerSystem::isNight.Add(this, [&](bool night) { events.push_back(night ? "night" : "morning"); });
    // Passes 20:00, where night begins. The 4 hours after it lead to 00:00:01 on 1 June, and 3 s
    // later 4 s of the new day are gone.
    Run(3);
    MoveClock(4 * HOUR);
    Run(3);
    EXPECT_THAT(events, ElementsAre("night", "new day"));
    EXPECT_NEAR(TimerSystem::EndDaySeconds(), 24 * HOUR - 4, 1);
    // Leads to 07:59:54, so it is still night after 3 s, and the next 5 s pass 8:00.
    MoveClock(8 * HOUR - 10);
    Run(3);
    EXPECT_TRUE(TimerSystem::IsNight());
    Run(5);
    EXPECT_THAT(events, ElementsAre("night", "new day", "morning"));
}

TEST_F(TimerSystemTest, WindowsGetASaveOnlyEveryThreeMinutesOfPlay) {
    OpenAndRelease();
    int saves = 0;
    TimerSystem::OnSave.Add(&Timer().stopWatch, [&] { ++saves; });
    Timer().TrySave();
    Run(170);
    Timer().TrySave();
    // 170 s of play are short of the 180 needed for another save.
    EXPECT_EQ(saves, 1);

    Pause();
    Run(HOUR);
    Resume();
    Timer().TrySave();
    EXPECT_EQ(saves, 2) << "the pause saves, and the catch-up does not count as play";
    // 170 + 12 = 182 s of play, so the save made by the pause has not restarted the count.
    Run(12);
    Timer().TrySave();
    EXPECT_EQ(saves, 3);
    Quit();
}

TEST_F(TimerSystemTest, EnergyRefillsAtItsOwnPaceAfterAnyOrderOfFocusAndPause) {
    Store("ENERGY_SAVE_KEY", "12**0**20");
    OpenAndRelease();
    Blur();
    Timer().energy.AddEnergy(3);  // a video can end while another window has the focus
    Focus();
    Run(22);
    // 3 were added by hand and one came after 20 of the 22 s.
    EXPECT_EQ(Timer().energy.CurrenEnergy(), 4);

    Blur();
    Pause();
    Resume();
    Focus();
    Run(20);
    // The 2 s left over and these 20 s give one more point. Time counted twice by pause and focus
    // together would give too many.
    EXPECT_EQ(Timer().energy.CurrenEnergy(), 5);
}

TEST_F(TimerSystemTest, AnUnusableStampCountsAsAFirstStart) {
    for (const char* stamp : {"yesterday", "0"}) {
        Store(TimerSystem::KEY_TIME_FROM_LAST_OPEN, stamp);
        OpenAndRelease();
        Run(1.2);
        // The first tick is about 0: neither stamp may be taken as a time from which to count an
        // absence.
        EXPECT_THAT(ticks, ElementsAre(FloatNear(0, 1), FloatNear(1, 0.02f))) << stamp;
        Quit();
    }
}

TEST_F(TimerSystemTest, OpeningsAreRememberedForThreeDaysEvenThroughARunThatNeverCaughtUp) {
    Store(TimerSystem::START_PLAY_TIME, "300000");
    Store(TimerSystem::LIST_LAST_OPEN, R"({"listTimeLastOpen":[40000,40800]})");
    Open();
    OpenAndRelease();
    EXPECT_TRUE(Timer().LastOpent()->CanShowByTime());
    Quit();
    // The limit is 300000 - 259200 = 40800, so 40000 is dropped and 40800, exactly three days old,
    // stays.
    EXPECT_EQ(Stored(TimerSystem::LIST_LAST_OPEN),
              R"({"listTimeLastOpen":[40800,300000],"timeForRemove":259200,"time":172800})");
    // 172900 - 100 is exactly 172800, which is not enough; the 259200 between the two openings
    // above was.
    EXPECT_FALSE((LastOpenApplication{{100, 172900}}.CanShowByTime()));
}

}  // namespace
