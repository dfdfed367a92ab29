#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

constexpr double BUDGET_SECONDS = 0.5;

struct Reply {
    std::string text;
    /// Since before the process was started.
    double seconds = 0;
};

std::vector<Reply> Drive(const std::filesystem::path& folder, std::string_view commands) {
    std::ofstream(folder / "commands") << commands;
    const auto driver = std::filesystem::canonical("/proc/self/exe").replace_filename("verdalune-drive");
    const std::string command =
        fmt::format("cd '{}' && exec '{}' --data data <commands 2>/dev/null", folder.string(), driver.string());

    std::vector<Reply> replies;
    const auto start = std::chrono::steady_clock::now();
    if (std::FILE* output = popen(command.c_str(), "r")) {
        for (std::array<char, 1 << 16> line{}; std::fgets(line.data(), line.size(), output);) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            replies.push_back({line.data(), elapsed.count()});
        }
        pclose(output);
    }
    return replies;
}

/// A returning player's start in a new process, up to the last of `shots` pictures. The driver's clock is simulated, so
/// the waits of the gate and the load screen cost nothing, and all that is measured comes on top of them.
void StartUp(benchmark::State& state, const std::string& commands, int shots, const std::string& scene) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("verdalune-start-up-{}", getpid());
    std::filesystem::create_directories(folder);
    Drive(folder, "run 1\ntap SlideNext\ntap SlideNext\ntap SlideNext\ntap PrivacyAccept\nrun 2\n");

    double total = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::vector<Reply> replies = Drive(folder, commands + "shot again.png\nscreen\n");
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
        state.SkipWithError("Starting is over its budget");
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(StartUp, FirstFrame, "shot title.png\n", 1, "Boot")->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(StartUp, Room, "shot title.png\nrun 1.5\nshot room.png\n", 2, "Lobby")
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
