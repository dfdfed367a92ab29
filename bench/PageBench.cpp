/*
 * Finds the slowest frame of a visit to a page, with the rasterising of its pictures and glyphs
 * included. Every iteration starts a fresh game, lets an optional function fill the inventory and
 * makes the same visit twice, each with a budget of its own.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "bench/BenchGame.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"

namespace {

constexpr double FIRST_BUDGET_MILLISECONDS = 50;
constexpr double LATER_BUDGET_MILLISECONDS = 16;
constexpr int SCROLL_STEPS = 20;

void ScrollDown(BenchGame& play) {
    for (int step = 0; step < SCROLL_STEPS; ++step) {
        // Each step is one frame for the wheel and five after it, so scrolling a tab adds 120
        // timed frames.
        play.Point({PointerInput::Kind::Wheel, 270, 700, 0, -3});
        play.RunFrames(5);
    }
}

void OwnEveryLookAndCareItem() {
    for (const Ref<Item>& item : ProductConfig::Instance().GetActualProductList()) {
        // A completed set would put its window in the way.
        if (item->ProductDisableSprite()) continue;
        if (item.As<ItemLook>() || item.As<ItemConsumable>()) InventoryController::instance->AddItem(*item);
    }
}

/// Opens a page, goes through each of its tabs and closes it; then does all that again.
void Page(benchmark::State& state, const std::string& button, const std::vector<std::string>& tabs,
          void (*prepare)() = nullptr) {
    for ([[maybe_unused]] auto iteration : state) {
        const ScratchFolder folder;
        BenchGame play(folder.path, BenchGame::Timing::Rasterised);
        // Must come after the game has started, as it works on the controllers' instances, and
        // before the first visit, which has to show the added items.
        if (prepare) prepare();
        const auto visit = [&] {
            play.Tap(button);
            for (const std::string& tab : tabs) {
                play.Tap(tab);
                ScrollDown(play);
            }
            play.Tap("Close");
            // Gives the slowest frame and empties the list, so the second visit is not judged by
            // the first one's frames.
            return play.TakeFrameTimes().back();
        };
        const double first = state.counters["first_visit_ms"] = visit();
        const double later = state.counters["later_visit_ms"] = visit();
        if (first > FIRST_BUDGET_MILLISECONDS || later > LATER_BUDGET_MILLISECONDS) {
            state.SkipWithError(fmt::format("Frames of {:.0f} and {:.0f} ms are over budget", first, later).c_str());
        }
    }
}

BENCHMARK_CAPTURE(Page, Shop, "ShopButton", {"ItemsTab", "FlowersTab", "SpecialTab", "DecorationTab"})
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Page, Day, "DayButton", {"GiftTab", "QuestsTab"})->Iterations(1)->Unit(benchmark::kMillisecond);
// Without tabs the page is only opened and closed, and nothing is scrolled.
BENCHMARK_CAPTURE(Page, Wheel, "WheelButton", {})->Iterations(1)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Page, Wardrobe, "WardrobeButton",
                  {"BackDecorationTab", "PotDecarationTab", "BackGroundTab", "PotTab", "HatTab", "MouthTab", "NeckTab",
                   "BodyTab", "StyleTab"},
                  OwnEveryLookAndCareItem)
    ->Iterations(1)
    ->Unit(benchmark::kMillisecond);

}  // namespace
