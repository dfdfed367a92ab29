/*
 * Plays the game by moving a simulated device clock and the application forward together, one
 * frame at a time. Input calls check that the game is not paused, hand over one event and pass
 * through RunFrames, which also does the timing and drawing. Tapping by name reads the screen
 * listing, scrolls if the name is not found there, and ends as a tap at a point. Journal stands
 * apart and gathers log messages and started clips through its own subscriptions.
 */
#include "tools/simulation/Simulation.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <functional>
#include <stdexcept>
#include <utility>

#include "platform/audio/Mixer.h"
#include "platform/device/Log.h"
#include "platform/device/Process.h"
#include "platform/graphics/Renderer.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/ScrollView.h"

bool Simulation::ScrollIntoView(const std::string& name) {
    // Searches depth first, so the first match in child order wins. Being a std::function lets the
    // lambda call itself by name.
    const std::function<const SceneObject*(const SceneObject&)> find = [&](const SceneObject& object) {
        if ((object.Name() == name || std::ranges::count(Tagged::Of(object), name)) &&
            object.GetInParents<ScrollView>())
            return &object;
        for (const auto& child : object.ChildList()) {
            if (!child->ActiveSelf()) continue;
            if (const SceneObject* found = find(*child)) return found;
        }
        return static_cast<const SceneObject*>(nullptr);
    };
    const SceneObject* target = find(Scene::Root());
    if (!target) return false;
    target->GetInParents<ScrollView>()->Reveal(*target);
    return true;
}

Journal::Journal() {
    Log::OnMessage.Add(this, [this](LogLevel level, const std::string& message) {
        // A fault lands in both lists, so messages keeps the full order.
        messages.push_back(message);
        if (level == LogLevel::Fault) faults.push_back(message);
    });
    Mixer::OnClipStarted.Add(this, [this](const std::string& clip) { sounds.push_back(clip); });
}

Simulation::Simulation(SimulatedDevice& device, const std::filesystem::path& dataFolder)
    : _device(device), _application(device, dataFolder) {}

// Defined here because the header only declares HeadlessRenderer, and unique_ptr needs the
// complete type to delete it.
Simulation::~Simulation() = default;

void Simulation::Start(const ContentNode* scene) {
    scene ? _application.Start(*scene) : _application.Start();
    RunFrames(1);
}

void Simulation::RunFrames(std::int64_t count) {
    // Counts down so that the last frame has left == 0. A quit request ends the run early, and a
    // count of zero or less runs nothing.
    for (std::int64_t left = count - 1; left >= 0 && !Process::QuitRequested(); --left) {
        _device.AdvanceFrame();
        if (_application.IsPaused()) {
            _application.Idle();
            continue;
        }
        // Measures real time, not simulated time, and includes drawing when it is due.
        const auto start = std::chrono::steady_clock::now();
        _application.Frame(1.0f / SimulatedDevice::FRAMES_PER_SECOND);
        // Zero divides by any interval, so a full run ends with a draw: 10 frames at interval 4
        // draw at left 8, 4 and 0. The interval must not be 0.
        if (left % _drawInterval == 0) _application.Draw();
        const std::chrono::duration<double, std::milli> length = std::chrono::steady_clock::now() - start;
        _slowestFrame = std::max(_slowestFrame, length.count());
    }
}

void Simulation::RunSeconds(double seconds) {
    // Rounds to the nearest whole frame, so less than half a frame runs none.
    RunFrames(std::llround(seconds * SimulatedDevice::FRAMES_PER_SECOND));
}

void Simulation::Point(const PointerInput& input) {
    RequireAwake();
    _application.Post(input);
    RunFrames(1);
}

void Simulation::Press(Key key) {
    RequireAwake();
    Keyboard::Press(key);
    RunFrames(1);
}

void Simulation::Type(const std::string& text) {
    RequireAwake();
    Keyboard::Type(text);
    RunFrames(1);
}

void Simulation::SetPaused(bool paused) {
    _application.SetPaused(paused);
    if (!paused) RunFrames(1);
}

void Simulation::SetFocused(bool focused) {
    _application.SetFocused(focused);
    // Asked after the change, since the new focus may alter the paused state.
    if (!_application.IsPaused()) RunFrames(1);
}

void Simulation::Tap(Vec2 at) {
    Point({PointerInput::Kind::Down, at.x, at.y});
    Point({PointerInput::Kind::Up, at.x, at.y});
}

void Simulation::Tap(const std::string& name) {
    auto control = FindControl(name);
    // Looked up again because the tap needs the control's point after scrolling.
    if (!control && ScrollIntoView(name)) control = FindControl(name);
    if (control && control->enabled) return Tap(control->point);

    std::string others;
    for (const auto& other : ScreenListing::Take().controls) {
        if (other.enabled) others += ' ' + other.object->Name();
    }
    throw std::runtime_error(fmt::format("{} is {}; a finger can reach:{}", name,
                                         control ? "disabled" : "not within reach",
                                         others.empty() ? " nothing" : others));
}

std::optional<ScreenListing::ControlEntry> Simulation::FindControl(const std::string& name) {
    // Kept as a fallback so that Tap can tell a disabled control from an absent one.
    std::optional<ScreenListing::ControlEntry> disabled;
    for (const auto& control : ScreenListing::Take().controls) {
        if (control.object->Name() != name && std::ranges::count(control.tags, name) == 0) continue;
        if (control.enabled) return control;
        if (!disabled) disabled = control;
    }
    return disabled;
}

Bitmap Simulation::Shot() {
    if (!_renderer) _renderer = std::make_unique<HeadlessRenderer>();
    return _renderer->Render(_application.Draw());
}

double Simulation::TakeSlowestFrameMilliseconds() {
    // Resets the maximum, so a second call with no frames between gives 0.
    return std::exchange(_slowestFrame, 0);
}

void Simulation::RequireAwake() const {
    if (_application.IsPaused()) throw std::runtime_error("the game is paused");
}
