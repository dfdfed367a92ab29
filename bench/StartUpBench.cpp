#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BenchGame.h"

namespace {

constexpr double BUDGET_SECONDS = 0.5;

/// A returning player's start in a new process, up to the last of `shots` pictures. The driver's clock is simulated, so
/// the waits of the gate and the load screen cost nothing, and all that is measured comes on top of them.
void StartUp(benchmark::State& state, const std::string& commands, int shots, const std::string& scene) {
    const ScratchFolder folder;
    Drive(folder.path, "run 1\ntap SlideNext\ntap SlideNext\ntap SlideNext\ntap PrivacyAccept\nrun 2\n");

    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<DriverReply> replies = Drive(folder.path, commands + "shot again.png\nscreen\n");
        if (replies.size() < 3 ||
            replies.back().text.find(fmt::format(R"("scene":"{}")", scene)) == std::string::npos) {
            state.SkipWithError("The game did not get to the expected scene");
            break;
        }
        // A second shot of one frame costs only what a real window does not pay: blending in software, and the file.
        const double drawn = replies[replies.size() - 3].seconds;
        const double seconds = drawn - shots * (replies[replies.size() - 2].seconds - drawn);
        state.SetIterationTime(seconds);
        total += seconds;
    }
    if (total > BUDGET_SECONDS * static_cast<double>(state.iterations())) {
        state.SkipWithError(
            fmt::format("Starting takes {:.2f} s", total / static_cast<double>(state.iterations())).c_str());
    }
}

BENCHMARK_CAPTURE(StartUp, FirstFrame, "shot title.png\n", 1, "Boot")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, Room, "shot title.png\nrun 1.5\nshot room.png\n", 2, "Lobby")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
