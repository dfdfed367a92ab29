/*
 * Animates a hand that shows the player where to tap or drag. The motions are chains of tweens in
 * which the end of one starts the next, and the loops call themselves again from the last link.
 * Tapping follows _target frame by frame, whereas dragging works on fixed positions and needs
 * _target to be empty, or OnLateUpdate would pull the hand back.
 */
#include "progression/tutorial/TutorialHand.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/ScrollView.h"

REGISTER_COMPONENT(TutorialHand);

namespace {

constexpr float TAP_BEAT = 0.5f;
constexpr float LIFTED = 1.2f;
constexpr float PRESSED = 0.8f;
/// The share of a drag's time that goes to pressing, and again to letting go.
constexpr float PRESS_SHARE = 0.2f;

}  // namespace

void TutorialHand::ActivateHand(bool value) {
    _hand->SetActive(value);
    if (value) return;
    Kill();
    // Without this OnLateUpdate would go on moving the hidden hand, and the next ClickLoop on the
    // same target would not scroll to it.
    _target = nullptr;
}

void TutorialHand::Kill() {
    Tween::Kill(*_hand);
}

void TutorialHand::ClickLoop(Ref<SceneObject> target) {
    // Has to be compared before _target is overwritten. The loop calls this method again each
    // round, and revealing the target every time would fight a player who scrolls.
    const bool fresh = _target.Get() != target.Get();
    _target = target;
    // A target destroyed between two rounds ends the loop here.
    if (!target) return;
    // What the hand points at may lie beyond the end of a page that a short screen scrolls.
    if (const Ref<ScrollView> view = target->GetInParents<ScrollView>(); fresh && view) view->Reveal(*target);
    MoveTotarget(*target);
    _hand->SetLocalScale(1);
    // The links are built from last to first, as each captures the one that follows it. A round is
    // a wait, a lift, a press and a release of 0.5 seconds each, 2 seconds in all.
    const Action release = [this, target] { AnimationScale(1, TAP_BEAT, [this, target] { ClickLoop(target); }); };
    const Action press = [this, release] { AnimationScale(PRESSED, TAP_BEAT, release); };
    Tween::Wait(_hand, TAP_BEAT).OnComplete([this, press] { AnimationScale(LIFTED, TAP_BEAT, press); });
}

void TutorialHand::DragHandLoop(Vec3 startPosition, Vec3 endPosition, float time) {
    DragHand(startPosition, endPosition, time, [=, this] { DragHandLoop(startPosition, endPosition, time); });
}

void TutorialHand::DragHand(Vec3 startPosition, Vec3 endPosition, float time, Action onComplete) {
    _hand->SetPosition(startPosition);
    // For a time of 2 seconds the press takes 0.4, the move 1.2 and the release 0.4.
    const Action release = [=, this] { AnimationScale(1, time * PRESS_SHARE, onComplete); };
    AnimationScale(PRESSED, time * PRESS_SHARE,
                   [=, this] { AnimatorMove(startPosition, endPosition, time * (1 - 2 * PRESS_SHARE), release); });
}

void TutorialHand::AnimatorMove(Vec3 startPosition, Vec3 endPosition, float time, Action onComplete) {
    _hand->SetPosition(startPosition);
    Tween::Move(_hand, endPosition, time).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
}

void TutorialHand::AnimationScale(float scale, float time, Action onComplete) {
    Tween::Scale(_hand, scale, time).SetEase(Ease::Linear).OnComplete(std::move(onComplete));
}

void TutorialHand::MoveTotarget(const SceneObject& target) {
    // Aims at the middle of the rectangle, since the object's own position need not lie there.
    _hand->SetPosition(target.ToWorld(Vec3(target.LocalRect().Center(), 0)));
}

void TutorialHand::OnLateUpdate() {
    if (_target) MoveTotarget(*_target);
}
