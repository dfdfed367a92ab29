#pragma once

#include "flower/FlowerTypes.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Component.h"

class RunnerFlowerAnimation;
class UIAnimator;

/// The running flower: its jump, which rises for as long as the control is held, and its lives. It jumps once for
/// each landing, and a hit leaves it invulnerable, and unable to jump, for a moment.
class RunnerFlower : public Component {
public:
    enum class CurrentFlowerState { None, Ground, Jump, Down, Wait };

    Event<> StartJump;
    /// Raised by a release during the rise, not by a rise that runs its full length.
    Event<> EndJump;
    /// The lives left, after a hit and at the start of a run.
    Event<int> OnDamageFlower;
    Event<> OnDeadFlower;

    void Describe(Fields& fields) override;

    /// Stands the flower on the ground with all its lives.
    void Init();
    void OnStartJump();
    void OnEndJump();
    void DamageFlower();
    /// Moves the shadow from under the standing flower to under the running one.
    void ResetShadow();
    void OnWait() { OnChangeState(CurrentFlowerState::Wait); }
    /// Sets a waiting flower running; one that is in the air goes on with its jump.
    void OnGround();
    void OnChangeState(CurrentFlowerState state);
    void SetFlowerTexture(FlowerType type);

    CurrentFlowerState State() const { return _currentFlowerState; }
    /// A point above the flower's track that does not jump with it.
    SceneObject& FlowerFakeTransform() const { return *_rayPosition; }

private:
    void OnUpdate() override;
    void Rise();
    void Fall();
    void PlaceOnGround();
    /// Plays one of the shadow's animations, or none, and stops the others.
    void AnimateShadow(UIAnimator* animation);

    CurrentFlowerState _currentFlowerState = CurrentFlowerState::None;
    float _speedUp = 1.2f;
    float _speedDown = 0.9f;
    float _maxJumpTime = 0.5f;
    /// The shortest rise, however soon the finger lets go: a tap is a hop.
    float _minJumpTime = 0.12f;
    float _currentJumpTime = 0;
    /// Where the rise ends: at `_maxJumpTime`, or sooner once the finger let go.
    float _riseEnd = 0;
    /// The end of the rise, during which the flower hovers.
    float _delayTime = 0.01f;
    int _currentCountJump = 0;
    bool _jumpStart = false;
    /// The fingers on the jump control: the rise ends when the last one lets go.
    int _fingersDown = 0;

    int _maxLive = 2;
    int _currentLive = 0;
    float _immortalTime = 0.5f;
    bool _isImmortal = false;
    RoutineHandle _immortality;

    LayerMask _detectLayer;
    Ref<SceneObject> _rayPosition;
    Ref<RunnerFlowerAnimation> _flowerAnimation;

    Ref<SceneObject> _flowerShadow;
    Vec3 _shadowOffset{-0.35f, 0, 0};
    Vec3 _shadowScale{5, 7, 1};
    float _shadowDrop = 0.1f;
    Ref<UIAnimator> _shadowAnimation;
    Ref<UIAnimator> _shadowAnimationDecrease;
    Ref<UIAnimator> _shadowAnimationIncrease;
};
