#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <ctime>

#include "platform/graphics/TextureCache.h"
#include "tools/simulation/Simulation.h"

namespace {

constexpr double FIRST_BUDGET_MILLISECONDS = 50;
constexpr double LATER_BUDGET_MILLISECONDS = 16;
constexpr int FRAMES_PER_STEP = 30;
constexpr int SCROLL_STEPS = 20;

/// Plays the real game and times each frame as a window would feel it: with the rasterising of what it shows.
class TimedPlay {
public:
    TimedPlay(SimulatedDevice& device, const std::filesystem::path& folder) : _game(device, folder) {}

    /// Answers whatever comes up until this control is within reach.
    void StartAndReach(const std::string& control) {
        _game.Start();
        for (int second = 0; second < 60; ++second) {
            Settle(60);
            const auto answers = {"SlideNext", "PrivacyAccept", "SkipTutorial", "PlantButton", "MessageOk", "Close"};
            const auto answer = std::ranges::find_if(answers, [](const char* name) { return IsInReach(name); });
            if (answer != answers.end()) {
                _game.Tap(*answer);
            } else if (IsInReach(control) && second > 5) {
                return;
            }
        }
    }

    void Tap(const std::string& control) {
        const Vec2 at = Simulation::FindControl(control).value().point;
        Frame([&] { _game.Point({PointerInput::Kind::Down, at.x, at.y}); });
        Frame([&] { _game.Point({PointerInput::Kind::Up, at.x, at.y}); });
        Settle(FRAMES_PER_STEP);
    }

    void ScrollDown() {
        for (int step = 0; step < SCROLL_STEPS; ++step) {
            Frame([&] { _game.Point({PointerInput::Kind::Wheel, 270, 700, 0, -3}); });
            Settle(5);
        }
    }

    double TakeSlowest() { return std::exchange(_slowest, 0); }

private:
    static bool IsInReach(const std::string& control) { return Simulation::FindControl(control).has_value(); }

    void Settle(int frames) {
        for (int frame = 0; frame < frames; ++frame) Frame([&] { _game.RunFrames(1); });
    }

    void Frame(const std::function<void()>& run) {
        const std::clock_t start = std::clock();
        run();
        const DrawList& list = _game.App().Draw();
        for (const DrawList::Command& command : list.Commands()) _textures.Find(list, command);
        _textures.EndFrame();
        _slowest = std::max(_slowest, 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
    }

    Simulation _game;
    TextureCache _textures;
    double _slowest = 0;
};

/// Opens a page, goes through each of its tabs and closes it; then does all that again.
void Page(benchmark::State& state, const std::string& button, const std::vector<std::string>& tabs) {
    const auto folder = std::filesystem::temp_directory_path() / fmt::format("verdalune-page-{}", getpid());
    for ([[maybe_unused]] auto iteration : state) {
        SimulatedDevice device({});
        TimedPlay play(device, folder);
        play.StartAndReach(button);
        play.TakeSlowest();
        const auto visit = [&] {
            play.Tap(button);
            for (const std::string& tab : tabs) {
                play.Tap(tab);
                play.ScrollDown();
            }
            play.Tap("Close");
            return play.TakeSlowest();
        };
        const double first = state.counters["first_visit_ms"] = visit();
        const double later = state.counters["later_visit_ms"] = visit();
        if (first > FIRST_BUDGET_MILLISECONDS || later > LATER_BUDGET_MILLISECONDS) {
            state.SkipWithError(fmt::format("Frames of {:.0f} and {:.0f} ms are over budget", first, later).c_str());
        }
    }
    std::filesystem::remove_all(folder);
}

BENCHMARK_CAPTURE(Page, Shop, "ShopButton", {"ItemsTab", "FlowersTab", "SpecialTab", "DecorationTab"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
