#pragma once

#include "platform/content/Fields.h"
#include "platform/content/Registry.h"
#include "platform/scene/Event.h"
#include "platform/scene/Routine.h"
#include "platform/scene/SceneObject.h"

/// A behaviour on a scene object. It is created when its object first becomes active, then enabled, and it starts
/// before its first frame. Write `REGISTER_COMPONENT(Name);` in its source file so that content can use it.
class Component : public Tracked {
public:
    Component() = default;
    Component(const Component&) = delete;

    /// Names the authored fields and the actions that content can bind. It serves loading, cloning and checking, so
    /// it names the same fields every time and does nothing else.
    virtual void Describe(Fields&) {}

    SceneObject& Object() const { return *_object; }
    std::string Whereabouts() const override;

    bool Enabled() const { return _enabled; }
    void SetEnabled(bool enabled);
    /// Enabled, on an object that is active in the scene.
    bool IsRunning() const { return _running; }

    /// Runs the routine at once up to its first wait. It ends when the object is deactivated or destroyed, and it
    /// does not start on an inactive object.
    RoutineHandle StartRoutine(Routine routine);
    /// Calls `action` after a wait, as a routine of this component.
    RoutineHandle After(float seconds, Action action);
    void StopAllRoutines();

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    /// Only for a component that was created.
    virtual void OnDestroy() {}
    virtual void OnPause(bool /*paused*/) {}
    virtual void OnFocus(bool /*focused*/) {}
    virtual void OnQuit() {}

private:
    friend class Routines;
    friend class Scene;
    friend class SceneBuilder;
    friend class SceneObject;

    /// A component's place in one of the per-frame lists. One that does not override the callback drops out for good.
    struct Listing {
        bool wanted = true;
        bool listed = false;
    };

    /// Every frame while running; `Time::Delta()` is the frame's length.
    virtual void OnUpdate() { _update.wanted = false; }
    /// Every frame while running, after routines, tweens and animators.
    virtual void OnLateUpdate() { _lateUpdate.wanted = false; }

    /// Makes the calls that bring this component in line with its own and its object's state.
    void ApplyActivity();

    SceneObject* _object = nullptr;
    Listing _update;
    Listing _lateUpdate;
    bool _enabled = true;
    bool _created = false;
    bool _started = false;
    bool _running = false;
    bool _hasRoutines = false;
};

/// Clones the object of `original` and answers the copy's own `T`.
template <std::derived_from<Component> T>
Ref<T> Clone(const Ref<T>& original, SceneObject* parent = nullptr) {
    return original->Object().Clone(parent)->template Get<T>();
}
