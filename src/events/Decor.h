#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Animator;
class OnDisableObject;

/// The witch who flies past the window every few minutes. `instance` is empty until Halloween first shows her.
class Witcher : public Component {
public:
    static inline Ref<Witcher> instance;

    void Describe(Fields& fields) override;
    /// Starts the wait for the next flight.
    void ActivateWitcherWitcher();

    /// The flight, which hides itself when it is over.
    Ref<SceneObject> activateObject;
    /// Cleared by the screens that her laugh would disturb.
    bool playSound = true;

private:
    void OnCreate() override { instance = this; }
    void OnEnable() override;
    void OnDisable() override;

    Ref<OnDisableObject> _disable;
};

/// Lets a glowworm dart about its parent.
class GlowwormUI : public Component {
public:
    void Describe(Fields& fields) override;

    float speed = 0.01f;
    float lerpY = 0;
    float lerpX = 0;
    float time = 0;
    /// Whether `lerpX` drives x; the two values change places at intervals.
    bool asda = true;

private:
    void OnUpdate() override;
};

/// Sets a random trigger of a decoration's animator at random intervals.
class AnimationRandomize : public Component {
public:
    /// Raised with the trigger, just before it is set.
    Event<const std::string&> OnPlayAnimation;

    void Describe(Fields& fields) override;

private:
    void OnEnable() override { _playing = StartRoutine(PlayAtRandom()); }
    void OnDisable() override { _playing.Stop(); }
    Routine PlayAtRandom();

    Ref<Animator> _animator;
    std::vector<std::string> _listTriggerId;
    float _minTime = 1;
    float _maxTime = 1;
    RoutineHandle _playing;
};
