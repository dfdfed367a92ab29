/*
 * Runs a state machine for a creature on a thread: OnUpdate steps the current state and
 * ChangeState does the switching. A full hunt goes through Move, MoveForward, MoveBack, Grab and
 * Damage, then back to the patrol. _grabTarget is set as soon as a drop is chosen, _isGrabTarget
 * only once it is seized, and the cleanup methods choose their work by that difference. Slides in
 * and out are tweens that run under Wait, when OnUpdate redraws the web and moves nothing else.
 */
#include "minigames/ants/AntSpider.h"

#include "minigames/ants/AntController.h"
#include "minigames/ants/AntFlowerUI.h"
#include "minigames/ants/AntWeightUI.h"
#include "platform/animation/Animator.h"
#include "platform/animation/Tween.h"
#include "platform/device/Random.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(AntSpider);

namespace {

using enum AntSpider::SpiderState;

// Heights in the spider's own space, where it patrols at 0.
constexpr float HIDDEN_HEIGHT = 100;
constexpr float THREAD_HEIGHT = 50;
constexpr float SLIDE_SECONDS = 1;
constexpr float CLIMB_FACTOR = 3;
// World units to either side, since Hunt compares world positions.
constexpr float AIM_REACH = 0.3f;

constexpr float FLINCH_SCALE = 1.15f;
// One way; the second yoyo loop takes as long again to shrink back.
constexpr float FLINCH_SECONDS = 0.5f;
constexpr float FALL_DISTANCE = 150;
constexpr float FALL_SECONDS = 1.5f;
constexpr float RETURN_SECONDS = 1;

}  // namespace

void AntSpider::Describe(Fields& fields) {
    fields.Required("game", _game);
    fields.Required("leftPoint", _leftPoint);
    fields.Required("rightPoint", _rightPoint);
    fields.Required("spider", _spider);
    fields.Required("animator", _animator);
    fields.Required("spiderWeb", _spiderWeb);
    fields.Required("containerWater", _containerWater);
    fields.Required("pointForGrab", _pointForGrab);
    fields.Optional("maxHealth", _maxHealth);
    fields.Optional("timeForDropWater", _timeForDropWater);
    fields.Optional("speed", _speed);
    fields.Optional("timeToGrabItem", _timeToGrabItem);
    fields.Action("ClickSpider", &AntSpider::ClickSpider);
}

void AntSpider::MoveIn() {
    // A repeated call does nothing until MoveOut clears the flag, so a slide in is not started
    // over halfway.
    if (std::exchange(_moveIn, true)) return;
    ChangeState(Wait);
    _spider->SetLocalPosition({0, HIDDEN_HEIGHT, 0});
    Tween::MoveLocalY(_spider, 0, SLIDE_SECONDS).OnComplete([this] {
        ChangeState(Move);
        OnShowSpider.Raise();
    });
}

void AntSpider::MoveOut() {
    _moveIn = false;
    ChangeState(Wait);
    Tween::Kill(_spider);
    // A flinch that is killed partway leaves the spider enlarged, so the scale is put back by
    // hand.
    _spider->SetLocalScale(1);
    Tween::MoveLocalY(_spider, HIDDEN_HEIGHT, SLIDE_SECONDS);
}

void AntSpider::ForceMoveOut() {
    // GiveBack reads _grabTarget and ResetGrab clears it, so they must run in this order. A drop
    // that was only chosen needs just the second.
    if (_isGrabTarget) GiveBack();
    if (_grabTarget) ResetGrab();
    MoveOut();
    // Drops the slide that MoveOut has just started and jumps to where it would have ended.
    Tween::Kill(_spider);
    _spider->SetLocalPosition({0, HIDDEN_HEIGHT, 0});
    _currentTimeToGrab = 0;
    _canGrab = true;
}

void AntSpider::SetGrabTargets(std::vector<Ref<AntPetalUI>> grabTargets) {
    _listAntPetal = std::move(grabTargets);
    _currentHealth = _maxHealth;
}

void AntSpider::ChangeState(SpiderState state) {
    // Entering the current state again changes nothing, so the carrying time is not cleared and
    // AttackSpider is not raised twice for one descent.
    if (std::exchange(_currentState, state) == state) return;
    _currentForDropWater = 0;
    _animator->SetTrigger("UpdateIdle");
    _animator->SetFloat("Idle", state == MoveForward ? 1 : state == MoveBack ? 2 : 0);
    if (state == MoveForward) AttackSpider.Raise();
}

void AntSpider::ReturnSpider() {
    // Below 0 it has left the patrol height and must climb first. Under Wait it is left alone, so
    // that a slide is not interrupted.
    if (_currentState != Wait) ChangeState(_spider->LocalPosition().y < 0 ? MoveBack : Move);
}

void AntSpider::OnUpdate() {
    switch (_currentState) {
        case Move: Hunt(); break;
        case MoveForward:
            MoveVertically(-_speed);
            // _grabTarget is set throughout this state: whatever clears it also moves the spider
            // on to another state.
            if (_pointForGrab->Position().y < _grabTarget->Object().Position().y) GrabTarget();
            break;
        case MoveBack:
            MoveVertically(CLIMB_FACTOR * _speed);
            // The climb can step past 0, so the height is set back to exactly 0 before the patrol
            // or the carrying begins.
            if (_spider->LocalPosition().y <= 0) break;
            _spider->SetLocalPosition({_spider->LocalPosition().x, 0, 0});
            ChangeState(_isGrabTarget ? Grab : Move);
            break;
        case Grab:
            MoveSpider();
            _currentForDropWater += Time::Delta();
            if (_currentForDropWater >= _timeForDropWater) StartRoutine(DropWater());
            break;
        default: break;
    }
    UpdateSpiderWeb();
}

void AntSpider::UpdateSpiderWeb() {
    const Vec3 spider = _spider->LocalPosition();
    // The upper end stays at 50 while the spider is below its patrol height, so the thread
    // lengthens: at -80 it is 130 long. Above 0 the end rises with the spider.
    _spiderWeb->SetPosition(0, {spider.x, std::max(spider.y, 0.f) + THREAD_HEIGHT, 0});
    _spiderWeb->SetPosition(1, spider);
}

void AntSpider::Hunt() {
    if (_canGrab) _currentTimeToGrab += Time::Delta();
    // Once a drop is chosen the time stays full, and the second test prevents a new draw on each
    // frame.
    if (_currentTimeToGrab >= _timeToGrabItem && !_grabTarget) FindGrabTarget();

    const float before = _spider->Position().x;
    MoveSpider();
    if (!_grabTarget) return;
    // Anywhere along this frame's step, so that a long frame cannot carry it past the drop.
    const Vec3 now = _spider->Position();
    const float aim = _grabTarget->Object().Position().x;
    // A step from 10 to 12 accepts a drop anywhere from 9.7 to 12.3.
    if (aim < std::min(before, now.x) - AIM_REACH || aim > std::max(before, now.x) + AIM_REACH) return;
    _spider->SetPosition({aim, now.y, now.z});
    ChangeState(MoveForward);
}

void AntSpider::FindGrabTarget() {
    std::vector<Ref<AntWeightUI>> drops;
    for (const Ref<AntPetalUI>& petal : _listAntPetal)
        std::ranges::copy(petal->GetListAntWeight(), std::back_inserter(drops));
    // The petals' drops are pooled first, so a drop's chance does not depend on how many share its
    // petal.
    const Ref<AntWeightUI> drawn = drops.empty() ? Ref<AntWeightUI>() : Random::Pick(drops);
    // With nothing to take, or a drop already in the player's hand, it waits the full time again
    // before another draw.
    if (!drawn || drawn->IsStartDrag()) {
        _currentTimeToGrab = 0;
        return;
    }
    _grabTarget = drawn;
    // If the player picks the drop up first, the hunt is off. ResetGrab removes this listener
    // again by the same owner.
    drawn->GetDragObject()->OnStartDrag.Add(this, [this] {
        ResetGrab();
        ReturnSpider();
    });
}

void AntSpider::MoveSpider() {
    Vec3 position = _spider->Position();
    const float left = _leftPoint->Position().x, right = _rightPoint->Position().x;
    position.x = std::clamp(position.x + (_moveRight ? _speed : -_speed) * Time::Delta(), left, right);
    // The exact comparison works because clamp returns the bound itself: 0.5 short of the right
    // end, a step of 0.8 lands on it and turns the patrol round. The left point must not lie
    // beyond the right one.
    if (position.x == (_moveRight ? right : left)) _moveRight = !_moveRight;
    _spider->SetPosition(position);
}

void AntSpider::MoveVertically(float speed) {
    _spider->SetPosition(_spider->Position() + Vec3(0, speed * Time::Delta(), 0));
}

void AntSpider::GrabTarget() {
    ChangeState(MoveBack);
    _animator->SetTrigger("Grab");
    _isGrabTarget = true;
    _grabTarget->GetDragObject()->DropObject(nullptr);
    _grabTarget->GetDragObject()->SeatAt(_containerWater);
    // Does nothing unless _isGrabTarget is already set, so it comes after that line.
    BlockGrabWater();
}

void AntSpider::BlockGrabWater() {
    if (!_isGrabTarget) return;
    _grabTarget->CanDrag(false);
    _grabTarget->ActivateShadow(false);
}

void AntSpider::ClickSpider() {
    if (_currentState == Move || _currentState == Wait) return;
    _animator->SetTrigger("Hit");
    Tween::Kill(_spider);
    _spider->SetLocalScale(1);
    Tween::Scale(_spider, FLINCH_SCALE, FLINCH_SECONDS).SetLoops(2, LoopType::Yoyo);
    // The count goes down on each tap that gets this far; with a health of 3, two taps only cause
    // a flinch and the third acts. During Damage the drop is already falling, and a second fall
    // must not start.
    if (--_currentHealth > 0 || _currentState == Damage) return;
    if (_isGrabTarget) {
        StartRoutine(DropWater());
    } else {
        ReturnSpider();
        ResetGrab();
    }
}

Routine AntSpider::DropWater() {
    ChangeState(Damage);
    const Ref<CanvasGroup> look = _grabTarget->GetCanvasGroup();
    // The tweens are tagged with this component rather than the spider, so a flinch that kills the
    // spider's tweens leaves the fall running.
    Tween::MoveLocalY(_grabTarget->Object(), -FALL_DISTANCE, FALL_SECONDS).SetTarget(this);
    Tween::Fade(look, 0, FALL_SECONDS).SetTarget(this);
    co_await Seconds(FALL_SECONDS);

    // Ends whatever is left of the fall before the game places the drop, or it could still be
    // pulled downward.
    Tween::Kill(this);
    _game->SetAntWeight(*_grabTarget);
    _grabTarget->CanDrag(false);
    look->SetAlpha(0);
    Tween::Fade(look, 1, RETURN_SECONDS).SetTarget(this);
    co_await Seconds(RETURN_SECONDS);

    GiveBack();
    ReturnSpider();
    ResetGrab();
}

void AntSpider::GiveBack() {
    // Needs a _grabTarget, which the callers ensure by way of _isGrabTarget.
    StopAllRoutines();
    Tween::Kill(this);
    if (!_grabTarget->GetDragObject()->CurrentDropObject()) _game->SetAntWeight(*_grabTarget);
    _isGrabTarget = false;
    _grabTarget->GetDragObject()->CancelDrop();
}

void AntSpider::ResetGrab() {
    // There may be no target: a tap can come while the spider climbs back empty.
    if (_grabTarget) _grabTarget->GetDragObject()->OnStartDrag.RemoveAll(this);
    _grabTarget = nullptr;
    _isGrabTarget = false;
    _currentTimeToGrab = 0;
    _currentHealth = _maxHealth;
    SpiderDropWater.Raise();
}

void AntSpider::OnNextRound() {
    if (_isGrabTarget) GiveBack();
    ReturnSpider();
    // Runs even without a target, so listeners hear SpiderDropWater at the end of each round.
    ResetGrab();
    _canGrab = false;
}
