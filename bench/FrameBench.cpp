/*
 * Measures the processor time of a frame for a scene of many small cells, and reports an error
 * when the average is over the budget. Cells writes the markup of a shown and a hidden grid, which
 * Frame parses into an application on a simulated device. Endless tweens keep the scene moving,
 * one frame runs ahead of the clock, and the counters are read once the clock has stopped.
 */
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include <ctime>

#include "bench/BenchGame.h"
#include "platform/animation/Tween.h"
#include "platform/content/ContentNode.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/scene/Application.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Label.h"

namespace {

constexpr double BUDGET_MILLISECONDS = 1;
constexpr int OBJECTS_PER_CELL = 5;
constexpr int VISIBLE_CELLS = 100;

/// Buttons as in a shop's list, five objects each: four pictures and a label.
std::string Cells(int count, bool active) {
    // The doubled braces are an escape for fmt: they leave {i*25} in the markup for Repeat to work
    // out in each cell.
    return fmt::format(R"(
        <Object name="{}" anchor="fill" active="{}"><Grid/>
          <Repeat count="{}" as="i">
            <Object size="72 120"><Image sprite="Kit/Cell"/><Button/>
              <Object size="60"><Image sprite="Kit/Glow"/></Object>
              <Object size="50"><Image sprite="Kit/Sparkle" mode="Contain"/></Object>
              <Object anchor="bottom" size="70 30"><Image sprite="Kit/Pill"/></Object>
              <Object anchor="bottom" size="70 30"><Label text="{{i*25}}" size="24"/></Object>
            </Object>
          </Repeat>
        </Object>)",
                       active ? "Shown" : "Hidden", active, count);
}

enum class Activity { None, FingerDown, ObjectBlinks };

/// Updates and lists frames with 500 visible objects, 100 of them tweening, among as many as the argument says.
void Frame(benchmark::State& state, Activity activity) {
    // The argument counts objects: 5000 / 5 - 100 makes 900 hidden cells, and 500 makes none, so
    // it must not be less than 500.
    const int hiddenCells = static_cast<int>(state.range(0)) / OBJECTS_PER_CELL - VISIBLE_CELLS;
    const ScratchFolder folder;
    {
        SimulatedDevice device({});
        Application application(device, folder.path);
        application.Start(ContentNode::Parse(
            "<Scene><Object><Canvas/>" + Cells(VISIBLE_CELLS, true) + Cells(hiddenCells, false) + "</Object></Scene>",
            "the benchmark's scene"));
        const Ref<SceneObject> shown = Scene::Root().Find("Shown");
        for (const Ref<SceneObject>& cell : shown->Children()) {
            // Child 1 is the sparkle. Its tween never ends, so every measured frame has 100 of
            // them to update.
            Tween::Scale(cell->Child(1), 1.2f, 0.5f).SetLoops(Tween::ENDLESS, LoopType::Yoyo);
        }
        const Ref<SceneObject> blinker = shown->Child(0)->Child(0);
        const auto frame = [&] {
            if (activity == Activity::ObjectBlinks) blinker->SetActive(!blinker->ActiveSelf());
            application.Frame(1.f / 60);
            // Taking the address of the list keeps the compiler from dropping the work as unused.
            benchmark::DoNotOptimize(&application.Draw());
        };
        // The finger is never lifted, so it stays down through all the measured frames.
        if (activity == Activity::FingerDown) application.Post({PointerInput::Kind::Down, 100, 100});
        frame();

        const std::clock_t start = std::clock();
        for ([[maybe_unused]] auto iteration : state) frame();
        const double milliseconds = 1000.0 * static_cast<double>(std::clock() - start) / CLOCKS_PER_SEC;

        // Judges the average: 1200 ms over 1000 iterations is 1.2 ms and too much. The library may
        // try a single iteration first, and one frame alone says too little to fail on.
        if (milliseconds > BUDGET_MILLISECONDS * static_cast<double>(state.iterations()) && state.iterations() > 1) {
            state.SkipWithError("A frame is over its budget");
        }
        int layouts = 0;
        // Each visible cell has one label, so the sum divided by the cells is the average for a
        // label.
        for (const Ref<Label>& label : shown->GetAllInChildren<Label>()) layouts += label->LayoutCount();
        state.counters["objects"] = Scene::ObjectCount();
        state.counters["draw_commands"] = static_cast<double>(application.Draw().Commands().size());
        state.counters["layouts_per_label"] = static_cast<double>(layouts) / VISIBLE_CELLS;
    }
}

// The three sizes take the same time, as inactive objects cost nothing.
BENCHMARK_CAPTURE(Frame, Calm, Activity::None)->Arg(500)->Arg(5000)->Arg(50000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, FingerDown, Activity::FingerDown)->Arg(5000)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(Frame, ObjectBlinks, Activity::ObjectBlinks)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
