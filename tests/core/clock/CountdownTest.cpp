/*
 * Checks the types that count time: energy that refills, the stored stop watch, timers that run by
 * frames, and a local watch that counts up. Energy and StopWatch are loaded from records, moved on
 * by explicit ticks and saved back, while the other two advance as the game runs.
 */
#include "core/Storage.h"
#include "core/clock/Energy.h"
#include "core/clock/StopWatch.h"
#include "core/clock/StopWatchTime.h"
#include "tests/support/GameTest.h"

namespace {

using CountdownTest = GameTest;

TEST_F(CountdownTest, EnergyRefillsByTheTickAndCarriesTheRest) {
    LaunchScene();
    // A record holds the maximum, the energy and the seconds to the next point, with 20 s for each
    // point. In the first case 50 s use up 5, 20 and 20 for three points, and the 5 left over
    // bring the countdown to 15. At or above the maximum nothing is added and the countdown stays
    // at 20.
    const std::tuple<const char*, float, const char*> cases[] = {
        {"12**8**5", 50, "12**11**15"},
        {"12**11**5", 1000, "12**12**20"},
        {"12**15**3", 1, "12**15**20"},
        {"12**8**0", 0, "12**8**0"},
        {"12**8**5", 5, "12**9**20"},
        {"x**5", 1, "12**6**19"},
        // Past what the counter can hold is damage, and starts as new.
        {"99**-4**7,5", 1, "12**8**6.5"},
        {"12**-2147483647**0", 3600, "12**12**20"},
    };
    for (const auto& [before, tick, after] : cases) {
        Storage::Set("energy", before, false, false);
        Energy energy("energy");
        energy.Load();
        energy.Timer(tick);
        energy.Save();
        EXPECT_EQ(Storage::Get<std::string>("energy"), after) << before;
    }
}

TEST_F(CountdownTest, EnergyIsSpentOnlyWhenItIsThereAndItsMaximumHasACeiling) {
    LaunchScene();
    Energy energy("energy");
    int changes = 0;
    energy.onChangeEnergy.Add(&energy, [&] { ++changes; });
    EXPECT_FALSE(energy.GetEnergy(9));
    EXPECT_TRUE(energy.GetEnergy(8));
    // Adding may go past the maximum, from 0 to 30 here, while the maximum itself stops at 24 and
    // not at 12 + 20. The refused request for 9 raises no change, which leaves three.
    energy.AddEnergy(30);
    energy.AddMaxEnergy(20);
    EXPECT_EQ(energy.CurrenEnergy(), 30);
    EXPECT_EQ(energy.MaxEnergy(), 24);
    EXPECT_EQ(changes, 3);
}

TEST_F(CountdownTest, StoredCountdownsAddUpStopAtZeroAndSurviveAShortRecord) {
    Store("StopWatch", "5**200**300**0**x**3");
    LaunchScene();
    StopWatch watch;
    watch.SetTimeClever(700);
    watch.SetResetWheelTime(800);
    watch.Load();
    watch.SetWheel(720);
    watch.SetWheel(720);
    watch.Timer(100);
    watch.Save();
    // Two calls of 720 add up to 1440, less the 100 s tick. The 5 stops at 0, the unreadable field
    // counts as 0 and the 3 is no countdown. The record ends after six fields, so the last two
    // keep the 700 and 800 set before Load, less 100.
    EXPECT_EQ(Storage::Get<std::string>("StopWatch"), "0**100**200**1340**0**3**600**700");
}

TEST_F(CountdownTest, AFrameCountdownEndsOnceAndItsCallbackMayStopItAndStartAnother) {
    LaunchScene();
    const Ref<StopWatchTime> timers = StopWatchTime::Instance();
    std::string ended;
    float left = 1;
    const int paused = timers->ActivateTime(
        1, [&] { ended += "paused "; }, [&](float time) { left = time; });
    const int chained = timers->ActivateTime(1, [&] {
        timers->StopTimer(2);
        timers->ActivateTime(0.5f, [&] { ended += "chained "; });
    });
    // The callback above stops its own timer by the number 2, so the number has to be checked
    // before the timers run.
    EXPECT_EQ(chained, 2);

    Run(0.5);
    timers->PauseTimer(paused, true);
    // Long enough for the second timer and the one it starts to end, while the paused one keeps
    // its 0.5 s.
    Run(2);
    EXPECT_NEAR(left, 0.5f, 0.02f);
    timers->PauseTimer(paused, false);
    Run(2);
    EXPECT_EQ(ended, "chained paused ");
}

TEST_F(CountdownTest, ALocalWatchGoesOnAfterAPauseAndStartsOverAfterAStop) {
    LaunchScene();
    LocalStopWatch watch;
    // The watch does not move by itself; it has to be updated at every tick.
    StopWatchTime::Instance()->OnTick.Add(StopWatchTime::Instance(), [&] { watch.UpdateTimer(); });
    for (const auto& [action, seconds] : {std::pair{&LocalStopWatch::StartTimer, 3.0},
                                          {&LocalStopWatch::PauseTimer, 2.0},
                                          {&LocalStopWatch::StartTimer, 1.2}}) {
        (watch.*action)();
        Run(seconds);
    }
    // 3 s and 1.2 s of running make 4.2 s; the 2 s of pause do not count.
    EXPECT_EQ(watch.GetStringData(), "4s");
    watch.StopTimer();
    watch.StartTimer();
    Run(1.2);
    EXPECT_EQ(watch.GetTime(), 1);
}

}  // namespace
