/*
 * Keeps a component's running state in step with its enabled flag and its object's activity, and
 * hands its routines to `Routines`.
 */
#include "platform/scene/Component.h"

#include "platform/scene/Guard.h"
#include "platform/scene/Scene.h"

namespace {

Routine CallAfter(float seconds, Action action) {
    co_await Seconds(seconds);
    action();
}

}  // namespace

std::string Component::Whereabouts() const {
    return (_object ? _object->Path() + ":" : "") + Tracked::Whereabouts();
}

void Component::SetEnabled(bool enabled) {
    _enabled = enabled;
    if (_created) ApplyActivity();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    return Routines::Start(*this, std::move(routine));
}

RoutineHandle Component::After(float seconds, Action action) {
    return StartRoutine(CallAfter(seconds, std::move(action)));
}

void Component::StopAllRoutines() {
    if (std::exchange(_hasRoutines, false)) Routines::StopAll(*this);
}

void Component::ApplyActivity() {
    // Creation ignores `_enabled`, so a disabled component on an active object still gets
    // `OnCreate`. `running` is worked out only afterwards, so an `OnCreate` that disables its
    // component prevents `OnEnable`.
    if (!_created && _object->ActiveInHierarchy()) {
        _created = true;
        Guard(this, [&] { OnCreate(); });
    }
    const bool running = _enabled && _object->ActiveInHierarchy();
    if (running == _running) return;
    // Set before the callbacks, so a nested call from `OnEnable` compares with the new state.
    _running = running;
    Scene::Touch();
    if (running) Scene::Enlist(*this);
    Guard(this, [&] { running ? OnEnable() : OnDisable(); });
}
