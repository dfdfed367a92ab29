/*
 * Moves the ant along a list of points at a fixed time per leg and switches its animator between
 * walking and waiting, while a timer in OnUpdate adds the fidgets.
 */
#include "minigames/ants/AntAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(AntAnimation);

namespace {

constexpr float SETTLE_SECONDS = 0.5f;
constexpr float LEG_SECONDS = 0.25f;

}  // namespace

void AntAnimation::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Optional("timeForActivateAdditional", _timeForActivateAdditional);
}

void AntAnimation::SetWalking(bool walking) {
    _walking = walking;
    _animator->SetFloat("Idle", walking ? 1 : 0);
    _animator->SetTrigger("IdleChange");
}

Routine AntAnimation::MovePoint(std::vector<Ref<SceneObject>> listPoints) {
    SetWalking(true);
    co_await Seconds(SETTLE_SECONDS);
    // A leg takes 0.25 s whatever its length, so 8 points take 0.5 + 8 * 0.25 = 2.5 s with the
    // settling.
    for (const Ref<SceneObject>& point : listPoints) {
        Tween::Move(Object(), point->Position(), LEG_SECONDS).SetEase(Ease::Linear);
        co_await Seconds(LEG_SECONDS);
    }
    SetWalking(false);
}

void AntAnimation::OnDisable() {
    Tween::Kill(Object());
}

void AntAnimation::OnUpdate() {
    _currentTimeAnimation += Time::Delta();
    if (_currentTimeAnimation < _timeForActivateAdditional) return;
    // Reset during a walk too: a fidget that falls due then is skipped, not saved for the arrival.
    _currentTimeAnimation = 0;
    if (!_walking) _animator->SetTrigger("AntAdditional");
}
