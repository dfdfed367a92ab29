#include <benchmark/benchmark.h>
#include <fmt/format.h>
#include <unistd.h>

#include <ctime>

#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "platform/content/ContentNode.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/scene/Application.h"

namespace {

constexpr double DAY = 86400;

/// The main scene with six flowers in bloom, in a data folder of its own.
struct FullGarden {
    FullGarden() {
        application->Start(ContentNode::Load("Scenes/Lobby"));
        for (const char* id : {"Begonia", "Rose", "Violet", "Pion", "Lily", "Sleepy"}) MarketController::Grant(id);
        const std::vector<Ref<FlowerObject>> flowers = InventoryController::instance->GetFlowers();
        for (const Ref<FlowerObject>& flower : flowers) {
            flower->SetHappiness(100);
            flower->HardChangeFlower(SizeFlower::Big);
        }
        FlowerController::instance->SetCurrentFlower(flowers.front());
        for (int frame = 0; frame < 180; ++frame) Frame();
    }
    ~FullGarden() {
        application.reset();
        std::filesystem::remove_all(folder);
    }

    void Frame() {
        application->Frame(1.f / 60);
        benchmark::DoNotOptimize(&application->Draw());
    }

    std::filesystem::path folder =
        std::filesystem::temp_directory_path() / fmt::format("verdalune-garden-{}", getpid());
    SimulatedDevice device{{}};
    std::optional<Application> application{std::in_place, device, folder};
};

double SecondsSince(std::clock_t start) {
    return static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;
}

void CatchUp(benchmark::State& state, int days, double budgetSeconds) {
    for ([[maybe_unused]] auto iteration : state) {
        FullGarden garden;
        garden.application->SetPaused(true);
        garden.device.MoveClock(days * DAY);
        const int commits = garden.application->Store().Commits();

        const std::clock_t start = std::clock();
        garden.application->SetPaused(false);
        garden.Frame();
        const double seconds = SecondsSince(start);
        state.SetIterationTime(seconds);

        if (garden.application->Store().Commits() != commits + 1) state.SkipWithError("The catch-up is not one commit");
        if (seconds > budgetSeconds) state.SkipWithError("The catch-up is over its budget");
    }
}

void MainScreenFrame(benchmark::State& state, double budgetSeconds) {
    FullGarden garden;
    const std::clock_t start = std::clock();
    for ([[maybe_unused]] auto iteration : state) garden.Frame();
    const double seconds = SecondsSince(start) / static_cast<double>(state.iterations());
    if (seconds > budgetSeconds) state.SkipWithError(fmt::format("A frame takes {:.2f} ms", seconds * 1000).c_str());
}

BENCHMARK_CAPTURE(CatchUp, Month, 30, 0.1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(CatchUp, Year, 365, 1)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(MainScreenFrame, SixFlowers, 0.001)->Iterations(1200)->Unit(benchmark::kMillisecond);

}  // namespace
