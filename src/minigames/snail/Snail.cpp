/*
 * Moves the player's snail and the things that fall towards it. The buttons raise a shared event
 * that sets the snail's direction, and each update then crawls that way unless a stun is running.
 * Growth sets scale and speed together. The falling things just descend and answer whether they
 * overlap a rectangle; what a catch means is decided elsewhere.
 */
#include "minigames/snail/Snail.h"

#include "platform/animation/Animator.h"
#include "platform/device/Random.h"
#include "platform/scene/Time.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(Snail);
REGISTER_COMPONENT(ButtonMove);
REGISTER_COMPONENT(IsInsideRect);
REGISTER_COMPONENT(SnailBonuse);

void Snail::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("interface", _interface);
    fields.Optional("angle", _angle);
    fields.Required("leftBorder", _leftBorder);
    fields.Required("rightBorder", _rightBorder);
    fields.Required("rightPoint", _rightPoint);
    fields.Required("leftBottom", leftBottom);
    fields.Required("rightTop", rightTop);
    fields.Optional("starScale", _starScale);
    fields.Optional("endScale", _endScale);
    fields.Optional("timeStun", _timeStun);
}

void Snail::OnCreate() {
    ButtonMove::OnStartMove.Add(this, &Snail::SetMoveSnail);
}

void Snail::SetMoveSnail(SnailMoveType type) {
    _currentMove = type;
    // On None the body keeps facing the way it last went.
    if (type != SnailMoveType::None) _interface->SetLocalEuler({0, type == SnailMoveType::Left ? _angle : 0, 0});
}

void Snail::OnUpdate() {
    // The direction can still change during a stun, and MoveSnail acts on it afterwards. If the
    // finger was lifted meanwhile, the first move after the stun switches from walking to idle.
    if (!_stun) return MoveSnail();
    _currentTimeStun += Time::Delta();
    if (_currentTimeStun >= _timeStun) Reset();
}

void Snail::MoveSnail() {
    // Remembers the previous move so that the animator is told just when walking starts or stops.
    const bool wasWalking = std::exchange(_lastSnailMoveTime, _currentMove) != SnailMoveType::None;
    if (_currentMove == SnailMoveType::None) {
        if (wasWalking) AnimationIdle();
        return;
    }
    if (!wasWalking) AnimationWalk();
    if (_currentMove == SnailMoveType::Left) {
        Crawl(-1, *_leftBorder);
    } else {
        Crawl(1, *_rightBorder);
    }
}

void Snail::Crawl(float direction, const SceneObject& border) {
    // Negative when the nose is past the border, as after growing there: the snail then backs up to it.
    const float room = (border.Position().x - _rightPoint->Position().x) * direction;
    // The step stops at the border. At speed 8 and a delta of 0.02 it would be 0.16, but with 0.05
    // of room the snail moves 0.05.
    Object().SetPosition(Object().Position() + Vec3(direction * std::min(_speed * Time::Delta(), room), 0, 0));
}

void Snail::GrowUpSnail(float percent) {
    const float share = Clamp01(percent);
    // With the default values, a share of 0.5 gives scale 1.25 and speed 7.
    Object().SetLocalScale(glm::mix(_starScale, _endScale, share));
    _speed = glm::mix(minSpeed, maxSpeed, share);
}

void Snail::AnimationIdle() {
    _animator->SetFloat("idle", static_cast<float>(Random::Range(0, 2)));
    _animator->SetBool("IsWalk", false);
}

void Snail::AnimationWalk() {
    _animator->SetBool("IsWalk", true);
}

void Snail::AnimationEat() {
    SoundsButton::instance->Eat();
    _animator->SetTrigger("Eat");
}

void Snail::AnimationHit() {
    SoundsButton::instance->Slap();
    _stun = true;
    _animator->SetTrigger("Hit");
}

void Snail::Reset() {
    _stun = false;
    _currentTimeStun = 0;
}

void IsInsideRect::Describe(Fields& fields) {
    fields.Required("rightTop", _rightTop);
    fields.Required("leftDown", _leftDown);
}

bool IsInsideRect::IsInside(Vec3 leftBottom, Vec3 rightTop) const {
    const Vec3 low = _leftDown->Position();
    const Vec3 high = _rightTop->Position();
    // Two rectangles overlap when they do so on both axes; z is ignored. Each lower left corner
    // must really lie below and left of its partner.
    return high.x >= leftBottom.x && low.x <= rightTop.x && high.y >= leftBottom.y && low.y <= rightTop.y;
}

void SnailBonuse::Describe(Fields& fields) {
    fields.Required("isInsideRect", isInsideRect);
    fields.Required("snailBonuse", snailBonuse);
}

void SnailBonuse::MoveDown() {
    Object().SetPosition(Object().Position() - Vec3(0, _speed * Time::Delta(), 0));
}
