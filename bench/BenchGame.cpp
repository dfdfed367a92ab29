/*
 * Plays a whole game through its simulation for the benchmarks, and runs the separate driver
 * program for those that need a process of their own. The constructor goes through the first
 * start, step by step, up to the main screen. From then on taps, pointer events and plain frames
 * all pass through Frame, which appends the time of each to one list, and TakeFrameTimes hands
 * that list over and empties it. Drive shares no state with BenchGame: it sends a file of commands
 * and reads the answers from a pipe.
 */
#include "bench/BenchGame.h"

#include <fmt/format.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <ctime>
#include <fstream>

#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ItemTypes.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "minigames/MiniGameController.h"
#include "platform/scene/Scene.h"
#include "progression/tutorial/TutorialController.h"

namespace {

// Half a second at 60 frames a second, so 8 * FRAMES_PER_STEP is four seconds.
constexpr int FRAMES_PER_STEP = 30;

// Looks for the word "VmHWM:" and takes the number after it, which is in kilobytes: 51200 gives
// 50. A process that has ended has no such line left, so the search runs out and gives 0.
double PeakMegabytes(int process) {
    std::ifstream status(fmt::format("/proc/{}/status", process));
    for (std::string word; status >> word;) {
        if (double kilobytes = 0; word == "VmHWM:" && status >> kilobytes) return kilobytes / 1024;
    }
    return 0;
}

}  // namespace

// The name depends only on the process, so no two of these may be alive at once in one process:
// the first to go would take the other's files along.
ScratchFolder::ScratchFolder()
    : path(std::filesystem::temp_directory_path() / fmt::format("verdalune-bench-{}", getpid())) {
    std::filesystem::create_directories(path);
}

BenchGame::BenchGame(const std::filesystem::path& dataFolder, Timing timing, SimulatedDevice::Options options)
    : device(std::move(options)), game(device, dataFolder) {
    if (timing == Timing::Rasterised) _textures.emplace();
    game.Start();
    RunFrames(FRAMES_PER_STEP);
    while (CanTap("SlideNext")) Tap("SlideNext");
    Tap("PrivacyAccept");
    RunFrames(8 * FRAMES_PER_STEP);
    TutorialController::instance->SkipTutorial();
    RunFrames(FRAMES_PER_STEP);
    for (int window = 0; window < 4 && CanTap("Close"); ++window) Tap("Close");

    const Vec2 plant = Simulation::FindControl("PlantButton").value().point;
    Point({PointerInput::Kind::Down, plant.x, plant.y});
    RunFrames(3 * FRAMES_PER_STEP);
    Point({PointerInput::Kind::Up, plant.x, plant.y});
    for (const char* id : {"Rose", "Violet", "Pion", "Lily", "Sleepy"}) MarketController::Grant(id);
    for (const Ref<FlowerObject>& flower : InventoryController::instance->GetFlowers()) {
        flower->SetHappiness(100);
        flower->HardChangeFlower(SizeFlower::Big);
    }
    TimerSystem::instance->energy.AddEnergy(100);
    RunFrames(6 * FRAMES_PER_STEP);
    BackToRoom();
    // The frames of the start are dropped, so that the first TakeFrameTimes covers only what the
    // benchmark itself does.
    _frameTimes.clear();
}

void BenchGame::OwnEveryLook() {
    for (const Ref<Item>& item : ProductConfig::Instance().GetActualProductList()) {
        // A completed set would put its window in the way.
        if (item.As<ItemLook>() && !item->ProductDisableSprite()) InventoryController::instance->AddItem(*item);
    }
}

bool BenchGame::CanTap(const std::string& control) {
    const auto found = Simulation::FindControl(control);
    return found && found->enabled;
}

void BenchGame::Tap(const std::string& control) {
    // The simulation says what is within reach instead.
    if (!CanTap(control)) game.Tap(control);
    // A tap adds 32 entries to the frame times: one for each pointer event and 30 for the frames
    // after it.
    const Vec2 at = Simulation::FindControl(control)->point;
    Point({PointerInput::Kind::Down, at.x, at.y});
    Point({PointerInput::Kind::Up, at.x, at.y});
    RunFrames(FRAMES_PER_STEP);
}

void BenchGame::Point(const PointerInput& input) {
    Frame([&] { game.Point(input); });
}

// Asks for the frames one by one, because Frame notes a single time for whatever it runs.
void BenchGame::RunFrames(int count) {
    for (int frame = 0; frame < count; ++frame) Frame([&] { game.RunFrames(1); });
}

void BenchGame::BackToRoom() {
    // A shop button within reach is the sign that nothing covers the main screen; after ten layers
    // the loop gives up.
    for (int layer = 0; layer < 10 && !CanTap("ShopButton"); ++layer) {
        game.Press(Key::Back);
        RunFrames(FRAMES_PER_STEP);
    }
}

void BenchGame::Begin(TypeMiniGame kind) {
    if (kind == TypeMiniGame::SnowmenDress) {
        Tap("SnowmenButton");
    } else {
        Tap("GamesButton");
        Tap("Hard");
        while (MiniGameController::instance->chooseGame != kind) Tap("GameNext");
        Tap("GamePlay");
    }
    TutorialController::instance->SkipTutorial();
}

// Sorted upwards, so back() is the slowest frame; at least one frame must have run before a caller
// may ask for it.
std::vector<double> BenchGame::TakeFrameTimes() {
    std::ranges::sort(_frameTimes);
    return std::exchange(_frameTimes, {});
}

void BenchGame::Frame(const std::function<void()>& run) {
    // This clock counts the processor time of the whole process, so sleeping or waiting adds
    // nothing.
    const std::clock_t start = std::clock();
    run();
    if (_textures) {
        const DrawList& list = game.App().Draw();
        for (const DrawList::Command& command : list.Commands()) _textures->Find(list, command);
        _textures->EndFrame();
    }
    _frameTimes.push_back(1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC);
}

std::vector<DriverReply> Drive(const std::filesystem::path& folder, std::string_view commands,
                               std::string_view arguments) {
    // The temporary stream is closed at the end of this statement, so the file is complete before
    // the shell opens it.
    std::ofstream(folder / "commands") << commands;
    const auto driver = std::filesystem::canonical("/proc/self/exe").replace_filename("verdalune-drive");
    // The shell names its process, which the driver then takes over.
    const std::string command = fmt::format("echo $$; cd '{}' && exec '{}' --data data {} <commands 2>/dev/null",
                                            folder.string(), driver.string(), arguments);

    std::vector<DriverReply> replies;
    const auto start = std::chrono::steady_clock::now();
    if (std::FILE* output = popen(command.c_str(), "r")) {
        std::array<char, 1 << 16> line{};
        // The first line is the process number that the shell echoes; without one, 0 makes every
        // memory reading 0.
        const int process = std::fgets(line.data(), line.size(), output) ? std::stoi(line.data()) : 0;
        while (std::fgets(line.data(), line.size(), output)) {
            const std::chrono::duration<double> elapsed = std::chrono::steady_clock::now() - start;
            replies.push_back({line.data(), elapsed.count(), PeakMegabytes(process)});
        }
        pclose(output);
    }
    return replies;
}
