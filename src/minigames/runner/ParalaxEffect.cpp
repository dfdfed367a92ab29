/*
 * Shifts a set of items each frame, opposite to the distance one object has travelled since the
 * last Reset.
 */
#include "minigames/runner/ParalaxEffect.h"

REGISTER_COMPONENT(ParalaxItem);
REGISTER_COMPONENT(ParalaxEffect);

void ParalaxEffect::Describe(Fields& fields) {
    fields.Required("centerTransform", _centerTransform);
    fields.Required("moveTransform", _moveTransform);
    fields.Optional("paralaxItems", _paralaxItems);
    fields.Optional("ignoreX", ignoreX);
    fields.Optional("ignoreY", ignoreY);
    fields.Optional("ignoreZ", ignoreZ);
}

void ParalaxEffect::Reset() {
    _startSnailPosition = _moveTransform->Position();
    _delta = Vec3(0);
}

Vec3 ParalaxEffect::CalculateDelta() const {
    // With the centre at 0, a start at x = 2 and the object now at 5, delta.x is -3, and an item
    // of multiplier 0.5 shifts by -1.5.
    const Vec3 delta = _centerTransform->Position() + _startSnailPosition - _moveTransform->Position();
    return {ignoreX ? 0 : delta.x, ignoreY ? 0 : delta.y, ignoreZ ? 0 : delta.z};
}

void ParalaxEffect::OnLateUpdate() {
    if (!_isMoving) return;
    _delta = CalculateDelta();
    for (const Ref<ParalaxItem>& item : _paralaxItems) item->SetDelta(_delta);
}
