#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <malloc.h>

#include <optional>
#include <random>
#include <utility>

#include "bench/BenchGame.h"
#include "minigames/MiniGameController.h"
#include "platform/device/Json.h"
#include "platform/scene/Scene.h"
#include "progression/tutorial/TutorialController.h"

namespace {

constexpr double FRAME_BUDGET_MILLISECONDS = 1;
constexpr double MEMORY_BUDGET_MEGABYTES = 150;
/// What the heap may differ by between two days: records and lists of varying length, and the buffers that effects in
/// a pool take at their first burst.
constexpr double DRIFT_BUDGET_KILOBYTES = 32;
/// Halloween, when the main screen has the most on it and every window can be reached.
constexpr const char* BUSIEST_DAY = "2027-10-20T12:00:00";

/// Presses and drags at random between the top bar and the bottom edge; a game that ends is started again.
void Fiddle(BenchGame& play, int gestures) {
    std::mt19937 random(1);
    std::uniform_real_distribution<float> across(40, 500), down(200, 820);
    for (int gesture = 0; gesture < gestures; ++gesture) {
        for (const char* control : {"MessageOk", "GameRestart"}) {
            if (BenchGame::CanTap(control)) play.Tap(control);
        }
        const Vec2 from(across(random), down(random));
        const Vec2 to = gesture % 2 == 0 ? from : Vec2(across(random), down(random));
        play.Point({PointerInput::Kind::Down, from.x, from.y});
        for (int step = 1; step <= 10; ++step) {
            const Vec2 at = Lerp(from, to, static_cast<float>(step) / 10);
            play.Point({PointerInput::Kind::Move, at.x, at.y});
        }
        play.Point({PointerInput::Kind::Up, to.x, to.y});
        play.RunFrames(18);
    }
}

void JudgeFrames(benchmark::State& state, const std::vector<double>& times) {
    const double most = times[times.size() * 99 / 100];
    state.counters["median_ms"] = times[times.size() / 2];
    state.counters["99_in_100_ms"] = most;
    if (most > FRAME_BUDGET_MILLISECONDS) state.SkipWithError(fmt::format("Frames take {:.2f} ms", most).c_str());
}

void MainScreenFrames(benchmark::State& state, const char* now) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        BenchGame play(folder.path, BenchGame::Timing::Listed, {.now = now});
        play.RunFrames(3600);
        JudgeFrames(state, play.TakeFrameTimes());
    }
}

void GameFrames(benchmark::State& state, TypeMiniGame kind) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        BenchGame play(folder.path);
        play.Begin(kind);
        play.TakeFrameTimes();
        Fiddle(play, 120);
        JudgeFrames(state, play.TakeFrameTimes());
    }
}

/// The driver's commands that open and draw every window and game, from the main screen and back to it.
std::string Tour(const std::filesystem::path& dataFolder) {
    BenchGame play(dataFolder, BenchGame::Timing::Listed, {.now = BUSIEST_DAY});
    BenchGame::OwnEveryLook();
    std::string commands;
    const auto visit = [&](std::initializer_list<const char*> controls) {
        for (const char* control : controls) commands += fmt::format("tap {}\nrun 1\nshot screen.png\n", control);
    };
    visit({"ShowRose", "ShowViolet", "ShowPion", "ShowLily", "ShowSleepy"});
    visit({"SettingsButton", "Close", "BankButton", "Close", "HelpButton", "Close"});
    visit({"ShopButton", "FlowersTab", "SpecialTab", "DecorationTab", "Close"});
    visit({"DayButton", "GiftTab", "Close", "WheelButton", "Close"});
    visit({"WardrobeButton", "BackDecorationTab", "PotDecarationTab", "BackGroundTab", "PotTab", "HatTab", "MouthTab",
           "NeckTab", "BodyTab", "StyleTab", "CloseWardrobe"});
    // Each tutorial is got out of the way beforehand.
    play.Tap("CauldronButton");
    TutorialController::instance->SkipTutorial();
    play.BackToRoom();
    visit({"CauldronButton", "BookButton", "Close", "ForestButton", "Close", "Close"});
    visit({"GamesButton", "Hard"});
    for (const TypeMiniGame kind : MiniGameController::instance->currentActivateMiniGame) {
        play.Begin(kind);
        play.BackToRoom();
        commands += "tap GamePlay\nrun 8\nshot screen.png\nkey back\nrun 1\n";
        visit({"GameNext"});
    }
    play.BackToRoom();
    play.Begin(TypeMiniGame::SnowmenDress);
    play.BackToRoom();
    visit({"Close", "SnowmenButton"});
    return commands + "key back\nrun 1\n";
}

std::optional<int> ObjectsAlive(const DriverReply& reply) {
    const std::optional<Json> answer = Json::Parse(reply.text);
    return answer ? (*answer)["objects"].AsInt() : std::nullopt;
}

/// Every window and game twice over: the second time leaves as many objects alive as the first.
void MemoryAfterEverything(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        const std::string tour = Tour(folder.path / "data");
        // The windows of the first start are closed first. The closing run keeps the process there until its memory
        // has been read.
        const std::string commands =
            "run 6\nkey back\nrun 1\nkey back\nrun 1\n" + tour + "stats\n" + tour + "stats\nrun 60\n";
        double peak = 0;
        std::vector<int> objects;
        for (const DriverReply& reply : Drive(folder.path, commands, fmt::format("--now {}", BUSIEST_DAY))) {
            if (reply.text.starts_with(R"({"ok":false)")) return state.SkipWithError(reply.text.c_str());
            if (const std::optional<int> alive = ObjectsAlive(reply)) objects.push_back(*alive);
            peak = std::max(peak, reply.peakMegabytes);
        }
        state.counters["peak_MB"] = peak;
        if (peak == 0 || peak > MEMORY_BUDGET_MEGABYTES)
            return state.SkipWithError(fmt::format("{:.0f} MB", peak).c_str());
        if (objects.size() != 2) return state.SkipWithError("The driver gave no count of objects");
        state.counters["objects"] = objects[0];
        if (const int more = state.counters["more_objects"] = objects[1] - objects[0]; more != 0) {
            state.SkipWithError(fmt::format("The second round leaves {} objects more", more).c_str());
        }
    }
}

/// A day and a night with the game open, mostly in long frames, and a look at the shop and a game every hour.
void LiveADay(BenchGame& play) {
    constexpr float FRAME = 0.25f;
    const std::vector<TypeMiniGame> games = MiniGameController::instance->currentActivateMiniGame;
    for (std::size_t hour = 0; hour < 24; ++hour) {
        for (int frame = 0; frame < static_cast<int>(3600 / FRAME); ++frame) {
            play.device.MoveClock(FRAME);
            play.game.App().Frame(FRAME);
        }
        play.BackToRoom();
        play.Tap("ShopButton");
        play.BackToRoom();
        play.Begin(games[hour % games.size()]);
        Fiddle(play, 10);
        play.BackToRoom();
        play.TakeFrameTimes();
    }
}

/// The first day fills the pools and caches; the two after it add no object and next to nothing on the heap.
void DaysWithTheGameOpen(benchmark::State& state) {
    const auto heapKilobytes = [] { return static_cast<double>(mallinfo2().uordblks + mallinfo2().hblkhd) / 1024; };
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        BenchGame play(folder.path);
        LiveADay(play);
        int objects = state.counters["objects"] = Scene::ObjectCount();
        double heap = heapKilobytes();
        std::string faults;
        for (const int day : {2, 3}) {
            LiveADay(play);
            const int moreObjects = Scene::ObjectCount() - std::exchange(objects, Scene::ObjectCount());
            const double moreHeap = heapKilobytes() - std::exchange(heap, heapKilobytes());
            state.counters[fmt::format("day{}_objects", day)] = moreObjects;
            state.counters[fmt::format("day{}_kB", day)] = moreHeap;
            if (moreObjects != 0 || moreHeap > DRIFT_BUDGET_KILOBYTES) {
                faults += fmt::format("day {}: {} objects and {:.0f} kB more. ", day, moreObjects, moreHeap);
            }
        }
        if (!faults.empty()) state.SkipWithError(faults.c_str());
    }
}

void Once(benchmark::internal::Benchmark* benchmark) {
    benchmark->Iterations(1)->Unit(benchmark::kMillisecond);
}

BENCHMARK_CAPTURE(MainScreenFrames, Spring, "2027-05-03T12:00:00")->Apply(Once);
BENCHMARK_CAPTURE(MainScreenFrames, WinterNight, "2026-12-24T22:00:00")->Apply(Once);
BENCHMARK_CAPTURE(MainScreenFrames, Halloween, BUSIEST_DAY)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, MatchCards, TypeMiniGame::MatchCards)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, Runner, TypeMiniGame::Runner)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, WhackAMole, TypeMiniGame::WhackAMole)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, Snail, TypeMiniGame::Snail)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, Sapper, TypeMiniGame::Sapper)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, Ant, TypeMiniGame::Ant)->Apply(Once);
BENCHMARK_CAPTURE(GameFrames, SnowmenDress, TypeMiniGame::SnowmenDress)->Apply(Once);
BENCHMARK(MemoryAfterEverything)->Apply(Once);
BENCHMARK(DaysWithTheGameOpen)->Apply(Once);

}  // namespace
