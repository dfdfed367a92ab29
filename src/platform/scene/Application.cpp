/*
 * Runs the game from start to quit and fixes the order in which its systems act within a frame.
 * Pointer input is collected between frames and delivered at one point of the next, after the
 * host's answers and before the scene update. Pausing, losing the focus and quitting tell the
 * scene first and save afterwards, so that what listeners store is included. The static `Current`
 * functions and `Preferences` reach the single running application through one pointer, which is
 * valid from the end of construction to destruction.
 */
#include "platform/scene/Application.h"

#include <algorithm>
#include <stdexcept>
#include <utility>

#include "platform/animation/Tween.h"
#include "platform/audio/Mixer.h"
#include "platform/device/Device.h"
#include "platform/device/Keyboard.h"
#include "platform/graphics/Drawable.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scene.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Fitter.h"
#include "platform/widgets/Pointer.h"

namespace {

Application* running = nullptr;

Application& Running() {
    if (!running) throw std::logic_error("No application is running");
    return *running;
}

}  // namespace

Application::Application(Device& device, const std::filesystem::path& dataFolder)
    : _device(device),
      _lock(dataFolder),
      _settings(UserSettings::Load(dataFolder)),
      _store(dataFolder, &_lock),
      _host(dataFolder, _settings),
      _drawList(std::make_unique<DrawList>()) {
    // Throwing here leaves the other application registered, because the destructor does not run
    // for an object whose constructor failed.
    if (running) throw std::logic_error("An application is running already");
    running = this;
    Device::SetCurrent(&device);
    FitScreen();
}

Application::~Application() {
    // The scene goes first, while the device and the running application can still be reached and
    // the per-run state that colliders remove themselves from still exists.
    Scene::Clear();
    Run::End();
    Device::SetCurrent(nullptr);
    running = nullptr;
}

void Application::Start() {
    Scene::LoadNow("Boot");
}

void Application::Start(const ContentNode& scene) {
    Scene::LoadNow("Test", scene);
}

void Application::Frame(float seconds) {
    Time::Advance(seconds);
    FitScreen();
    // Answers come before input and scene update, so their effects are seen within the same frame.
    _host.Answer();
    DeliverPointerInput();
    Scene::Update();
    Tween::UpdateAll();
    // After the scene update and the tweens, so that contacts are judged by where this frame has
    // moved things.
    Physics::Update();
    Scene::LateUpdate();
    Keyboard::EndFrame();
    Scene::EndFrame();
    Guard(nullptr, &Fitter::SettleAll);
    _store.EndFrame(seconds);
    // A running frame means that the player is here, so due reminders are taken off the schedule
    // without being shown.
    _host.notifications.Update(false);
}

const DrawList& Application::Draw() {
    Guard(nullptr, [this] { ListFrame(*_drawList); });
    return *_drawList;
}

void Application::Idle() {
    _host.notifications.Update(true);
}

void Application::FitScreen() {
    const ScreenArea window = _device.Window();
    Screen::SetSize(Vec2(window.width, window.height));
}

void Application::DeliverPointerInput() {
    std::vector<int> pressed, waiting;
    std::vector<PointerInput> later;
    // Takes the whole queue, so input posted by a handler during delivery goes into a new one and
    // waits for the next frame.
    for (const PointerInput& input : std::exchange(_pointerInput, {})) {
        // What a finger does after it lifted, or once it went down in this frame and lifts, waits for the next.
        const auto among = [&](const std::vector<int>& fingers) {
            return std::ranges::find(fingers, input.finger) != fingers.end();
        };
        if (input.kind != PointerInput::Kind::Wheel &&
            (among(waiting) || (input.kind == PointerInput::Kind::Up && among(pressed)))) {
            // Once one input of a finger waits, its later ones must wait too, or they would
            // overtake it. For down, up, down in one frame, only the first down is delivered; the
            // next frame delivers the up and the second down.
            waiting.push_back(input.finger);
            later.push_back(input);
            continue;
        }
        if (input.kind == PointerInput::Kind::Down) pressed.push_back(input.finger);
        const Vec2 position(input.x, input.y);
        Guard(nullptr, [&] {
            switch (input.kind) {
                case PointerInput::Kind::Down: return Pointers::Down(input.finger, position);
                case PointerInput::Kind::Move: return Pointers::Move(input.finger, position);
                case PointerInput::Kind::Up: return Pointers::Up(input.finger, position);
                case PointerInput::Kind::Wheel: return Pointers::Wheel(position, input.wheel);
            }
        });
    }
    // Held-back input is older than anything posted during delivery, so it goes in front.
    _pointerInput.insert(_pointerInput.begin(), later.begin(), later.end());
    Guard(nullptr, &Pointers::Update);
}

void Application::ReleaseFingers() {
    // Input not yet delivered is dropped too, or a press from before the interruption would arrive
    // after it.
    _pointerInput.clear();
    Guard(nullptr, &Pointers::CancelAll);
}

void Application::SetPaused(bool paused) {
    // `exchange` returns the old state, so repeating the same state does nothing.
    if (std::exchange(_paused, paused) == paused) return;
    if (paused) ReleaseFingers();
    Mixer::SetPaused(paused);
    Scene::NotifyPause(paused);
    if (paused) SaveNow();
}

void Application::SetFocused(bool focused) {
    if (std::exchange(_focused, focused) == focused) return;
    if (!focused) ReleaseFingers();
    Scene::NotifyFocus(focused);
    // No frame's end may follow: a window loses the focus as it is minimised, before or after the pause.
    if (!focused) SaveNow();
}

bool Application::Quit() {
    Scene::NotifyQuit();
    // Cleared before saving, so that what components store while they are torn down is saved as
    // well.
    Scene::Clear();
    SaveNow();
    _host.FinishWrites();
    // Secured a second time, because callbacks of the finished cloud writes may have changed
    // preferences. This last result is the one reported.
    return _store.Secure();
}

void Application::SaveNow() {
    // Also stores a changed schedule. Due reminders are shown only if the game is paused; losing
    // the focus alone does not count as being away.
    _host.notifications.Update(_paused);
    _store.Secure();
}

// What game code asks of the running application.

std::optional<std::string> Preferences::Get(const std::string& key) {
    return Running().Store().Get(key);
}
void Preferences::Set(const std::string& key, std::string value) {
    Running().Store().Set(key, std::move(value));
}
void Preferences::Save() {
    Running().Store().Save();
}
std::optional<SaveNotice> Preferences::TakeNotice() {
    return Running().Store().TakeNotice();
}
bool Preferences::Lasts(const SaveNotice& notice) {
    return Running().Store().Lasts(notice);
}

// This reference, like those returned below, points into the running application and must not be
// kept beyond its end. Without an application, `Running` throws.
const UserSettings& UserSettings::Current() {
    return Running().Options();
}
GamesService& GamesService::Current() {
    return Running().Host().games;
}
RewardedVideo& RewardedVideo::Current() {
    return Running().Host().video;
}
Analytics& Analytics::Current() {
    return Running().Host().analytics;
}
Notifications& Notifications::Current() {
    return Running().Host().notifications;
}
