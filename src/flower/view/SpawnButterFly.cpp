/*
 * Takes a butterfly from a pool, places it at a randomly chosen side and starts its tween
 * sequence. SpawnButterfly is also offered as an action, so it can be wired up by name.
 */
#include "flower/view/SpawnButterFly.h"

#include "platform/device/Random.h"
#include "ui/animation/UIAnimator.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(ButterflyAnimation);
REGISTER_COMPONENT(SpawnButterFly);

void ButterflyAnimation::Describe(Fields& fields) {
    fields.Required("uianimator", _uianimator);
}

void ButterflyAnimation::ActivateAnimation() {
    _uianimator->Play();
}

void SpawnButterFly::Describe(Fields& fields) {
    fields.Required("butterflyPool", _butterflyPool);
    fields.Required("leftUp", _leftUp);
    fields.Required("leftDown", _leftDown);
    fields.Required("rightUp", _rightUp);
    fields.Required("rightDown", _rightDown);
    fields.Action("SpawnButterfly", &SpawnButterFly::SpawnButterfly);
}

void SpawnButterFly::SpawnButterfly() {
    const bool left = Random::Range(0, 2) == 1;
    // One draw decides both of the side's points and the mirroring below, so they always agree.
    const Vec3 lower = (left ? _leftDown : _rightDown)->Position();
    const float height = Random::Range(lower.y, (left ? _leftUp : _rightUp)->Position().y);

    const Ref<ButterflyAnimation> butterfly = _butterflyPool->Get<ButterflyAnimation>();
    butterfly->Object().SetActive(true);
    butterfly->Object().SetPosition(lower + Vec3(0, height, 0));
    // A butterfly from the left is mirrored, which turns its leftward flight to the right. The
    // scale is written for both sides, as a pooled one may still have that of its last flight.
    butterfly->Object().SetLocalScale({left ? -1 : 1, 1, 1});
    butterfly->ActivateAnimation();
}
