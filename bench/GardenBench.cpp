/*
 * Measures how the game catches up on days that passed while it was paused: the clock is moved
 * during the pause, and only the resumption is timed.
 */
#include <benchmark/benchmark.h>

#include <ctime>

#include "bench/BenchGame.h"

namespace {

constexpr double DAY = 86400;

void CatchUp(benchmark::State& state, int days, double budgetSeconds) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        BenchGame play(folder.path);
        play.game.SetPaused(true);
        play.device.MoveClock(days * DAY);
        const int commits = play.game.App().Store().Commits();

        const std::clock_t start = std::clock();
        play.game.SetPaused(false);
        const double seconds = static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
        state.SetIterationTime(seconds);

        // The count was taken after the pause, so what starting and pausing committed is left out
        // and the resumption must add exactly one.
        if (play.game.App().Store().Commits() != commits + 1) state.SkipWithError("The catch-up is not one commit");
        if (seconds > budgetSeconds) state.SkipWithError("The catch-up is over its budget");
    }
}

BENCHMARK_CAPTURE(CatchUp, Month, 30, 0.1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatchUp, Year, 365, 1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);

}  // namespace
