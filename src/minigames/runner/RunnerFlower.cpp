/*
 * Moves the flower through its jump and keeps its lives. OnChangeState is the one place that
 * switches the state, with the counters and animations that belong to it, and OnUpdate moves the
 * flower only in Jump and Down. A run begins with Init, then OnWait, and OnGround sets the flower
 * running. Presses and releases arrive through the two actions named in Describe, while hits come
 * in through DamageFlower; both are answered with events.
 */
#include "minigames/runner/RunnerFlower.h"

#include "minigames/runner/RunnerFlowerAnimation.h"
#include "platform/scene/Time.h"
#include "ui/animation/UIAnimator.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(RunnerFlower);

namespace {

constexpr int MAX_COUNT_JUMP = 1;
constexpr float RAY_LENGTH = 100;
constexpr Vec2 DOWN{0, -1};

// The values of the animator's "Idle".
constexpr float IDLE_RUN = 0;
constexpr float IDLE_JUMP = 1;
constexpr float IDLE_WAIT = 2;

}  // namespace

void RunnerFlower::Describe(Fields& fields) {
    fields.Optional("speedUp", _speedUp);
    fields.Optional("speedDown", _speedDown);
    fields.Optional("maxJumpTime", _maxJumpTime);
    fields.Optional("minJumpTime", _minJumpTime);
    fields.Optional("delayTime", _delayTime);
    fields.Optional("maxLive", _maxLive);
    fields.Optional("immortalTime", _immortalTime);
    fields.Required("detectLayer", _detectLayer).Names("layer");
    fields.Required("rayPosition", _rayPosition);
    fields.Required("flowerAnimation", _flowerAnimation);
    fields.Required("flowerShadow", _flowerShadow);
    fields.Optional("shadowOffset", _shadowOffset);
    fields.Optional("shadowScale", _shadowScale);
    fields.Optional("shadowDrop", _shadowDrop);
    fields.Required("shadowAnimation", _shadowAnimation);
    fields.Required("shadowAnimationDecrease", _shadowAnimationDecrease);
    fields.Required("shadowAnimationIncrease", _shadowAnimationIncrease);
    fields.Check(_speedDown > 0, "speedDown must be positive, or the flower never lands");
    fields.Check(_minJumpTime >= 0 && _minJumpTime <= _maxJumpTime, "minJumpTime must lie between 0 and maxJumpTime");
    fields.Action("OnStartJump", &RunnerFlower::OnStartJump);
    fields.Action("OnEndJump", &RunnerFlower::OnEndJump);
}

void RunnerFlower::Init() {
    PlaceOnGround();
    // The shadow is set from the flower's position, so the flower has to be on the ground first.
    _flowerShadow->SetLocalPosition(Object().LocalPosition() + _shadowOffset);
    // The last run may have been left in the middle of a jump.
    _currentCountJump = 0;
    _jumpStart = false;
    _fingersDown = 0;
    _currentLive = _maxLive;
    OnDamageFlower.Raise(_currentLive);
    // A timer still running from the last run would cut short the protection after the first hit
    // of this one.
    _immortality.Stop();
    _isImmortal = false;
}

void RunnerFlower::OnStartJump() {
    // Counted even when the jump is refused, because the release of this finger will be counted
    // too.
    ++_fingersDown;
    if (_isImmortal || _currentCountJump >= MAX_COUNT_JUMP) return;
    _jumpStart = true;
    ++_currentCountJump;
    _currentJumpTime = 0;
    _riseEnd = _maxJumpTime;
    OnChangeState(CurrentFlowerState::Jump);
    SoundsButton::instance->PlaySoundsJumpFlower();
    StartJump.Raise();
}

void RunnerFlower::OnEndJump() {
    // Init clears the count while a finger may still be down; its release must not take the count
    // below zero.
    _fingersDown = std::max(_fingersDown - 1, 0);
    // The exchange lets one release through for each jump. Down clears the flag as well, so
    // letting go during the fall raises no EndJump.
    if (_fingersDown > 0 || !std::exchange(_jumpStart, false)) return;
    // With the default shortest rise of 0.12, a release at 0.05 gives 0.12 and the flower keeps
    // rising, while one at 0.3 gives 0.3.
    _riseEnd = std::max(_currentJumpTime, _minJumpTime);
    if (_currentJumpTime >= _riseEnd) _currentJumpTime = _maxJumpTime - _delayTime;
    EndJump.Raise();
}

void RunnerFlower::DamageFlower() {
    if (_isImmortal) return;
    OnDamageFlower.Raise(--_currentLive);
    SoundsButton::instance->PlaySoundsDamageFlower();
    // Raised after the lives, so that a listener that ends the run here has already received the
    // final 0.
    if (_currentLive <= 0) OnDeadFlower.Raise();
    _flowerAnimation->Hit();
    // Further hits are ignored until the timer ends, so touching a barrier for several frames
    // costs one life.
    _isImmortal = true;
    _immortality = After(_immortalTime, [this] { _isImmortal = false; });
}

void RunnerFlower::ResetShadow() {
    _flowerShadow->SetLocalPosition(_flowerShadow->LocalPosition() - Vec3(0, _shadowDrop, 0));
}

void RunnerFlower::OnGround() {
    if (_currentFlowerState == CurrentFlowerState::Wait) OnChangeState(CurrentFlowerState::Ground);
}

void RunnerFlower::OnChangeState(CurrentFlowerState state) {
    _currentFlowerState = state;
    switch (state) {
        case CurrentFlowerState::Wait:
            AnimateShadow(nullptr);
            _flowerShadow->SetLocalScale(_shadowScale);
            _flowerAnimation->ChangeIdle(IDLE_WAIT);
            break;
        case CurrentFlowerState::Ground:
            // The jump count is given back here, on landing, and not at the start of the fall, so
            // there is no second jump in the air.
            _currentCountJump = 0;
            _currentJumpTime = 0;
            AnimateShadow(_shadowAnimation);
            _flowerAnimation->ChangeIdle(IDLE_RUN);
            break;
        case CurrentFlowerState::Jump:
            AnimateShadow(_shadowAnimationDecrease);
            _flowerAnimation->StartJump();
            _flowerAnimation->ChangeIdle(IDLE_JUMP);
            break;
        case CurrentFlowerState::Down:
            _jumpStart = false;
            AnimateShadow(_shadowAnimationIncrease);
            _flowerAnimation->EndJump();
            break;
        case CurrentFlowerState::None: break;
    }
}

void RunnerFlower::SetFlowerTexture(FlowerType type) {
    _flowerAnimation->SetFlowerTexture(type);
}

void RunnerFlower::OnUpdate() {
    if (_currentFlowerState == CurrentFlowerState::Jump) {
        Rise();
    } else if (_currentFlowerState == CurrentFlowerState::Down) {
        Fall();
    }
}

void RunnerFlower::Rise() {
    _currentJumpTime += Time::Delta();
    if (_currentJumpTime >= _maxJumpTime) {
        OnChangeState(CurrentFlowerState::Down);
    } else if (_currentJumpTime >= _riseEnd) {
        // The finger let go before the shortest rise was over: it ends now, as a release would have ended it.
        _currentJumpTime = _maxJumpTime - _delayTime;
    } else if (_maxJumpTime - _currentJumpTime > _delayTime) {
        // Height is gained only until _delayTime before the full length. With the defaults, a jump
        // held to the end rises 1.2 * 0.49, or about 0.59.
        Object().SetPosition(Object().Position() + Vec3(0, _speedUp * Time::Delta(), 0));
    }
}

void RunnerFlower::Fall() {
    Object().SetPosition(Object().Position() - Vec3(0, _speedDown * Time::Delta(), 0));
    // A ray finds no ground once it starts inside it, which is the landing.
    if (Physics::Raycast(Object().Position(), DOWN, RAY_LENGTH, _detectLayer)) return;
    // The last step has carried the flower below the surface, so it is lifted back onto it before
    // it runs on.
    PlaceOnGround();
    OnChangeState(CurrentFlowerState::Ground);
}

void RunnerFlower::PlaceOnGround() {
    // The ray starts from a point that does not jump, so it meets the ground from above even when
    // the flower has sunk into it. If it finds nothing within its length, the flower stays where
    // it is.
    if (const auto hit = Physics::Raycast(_rayPosition->Position(), DOWN, RAY_LENGTH, _detectLayer)) {
        Object().SetPosition(Vec3(hit->point, 0));
    }
}

void RunnerFlower::AnimateShadow(UIAnimator* animation) {
    // All three are stopped first, so that two of them do not animate the shadow at once.
    for (UIAnimator* other : {_shadowAnimation, _shadowAnimationDecrease, _shadowAnimationIncrease}) other->Stop();
    if (animation) animation->Play();
}
