/*
 * Slides a handle along a horizontal track and mirrors its progress on a follower. DragJoy keeps
 * the handle between the two ends, turns its x into a share from 0 to 1 and passes that to
 * MoveJoy, which eases toward it in its own updates. Letting go leads to Reset: the handle jumps
 * to the start while the follower eases back.
 */
#include "ui/drag/DragJoy.h"

#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "ui/widgets/SceneReferences.h"

REGISTER_COMPONENT(MoveJoy);
REGISTER_COMPONENT(DragJoy);

namespace {

constexpr float END_REACH = 0.15f;
constexpr float FOLLOWER_SNAP = 0.03f;

}  // namespace

void MoveJoy::Describe(Fields& fields) {
    fields.Optional("animationCurveX", _animationCurveX);
    fields.Optional("animationCurveY", _animationCurveY);
    fields.Required("startPosition", _startPosition);
    fields.Required("endPositionPosition", _endPositionPosition);
    fields.Optional("speed", _speed);
}

void MoveJoy::OnUpdate() {
    if (_currentCoefficient == _coefficient) return;
    const bool near = std::abs(_coefficient - _currentCoefficient) <= FOLLOWER_SNAP;
    // With a delta of 0.02 and a speed of 10, each step covers a fifth of the gap: 0, 0.2, 0.36 on
    // the way to 1. Easing alone would only creep closer, so the last 0.03 is jumped, which lets
    // the equality test above end the work.
    _currentCoefficient = near ? _coefficient : Lerp(_currentCoefficient, _coefficient, Time::Delta() * _speed);

    const Vec3 start = _startPosition->LocalPosition();
    const Vec3 end = _endPositionPosition->LocalPosition();
    Object().SetLocalPosition({Lerp(start.x, end.x, _animationCurveX.Evaluate(_currentCoefficient)),
                               Lerp(start.y, end.y, _animationCurveY.Evaluate(_currentCoefficient)),
                               Object().LocalPosition().z});
}

void DragJoy::Describe(Fields& fields) {
    fields.Required("moveJoy", _moveJoy);
    fields.Required("startPosition", _startPosition);
    fields.Required("endPosition", _endPosition);
    fields.Optional("slideType", _slideType);
    fields.Required("holder", _holder);
    fields.Optional("canDrag", _canDrag);
    if (_startPosition && _endPosition) {
        const float way = _endPosition->LocalPosition().x - _startPosition->LocalPosition().x;
        // Left needs the end at the larger x. The other values, None included, need it at the
        // smaller one.
        fields.Check(_slideType == SideType::Left ? way > 0 : way < 0, "the track must run the way of slideType");
    }
}

void DragJoy::OnDrag(const PointerEvent& pointer) {
    // Permission is taken when the drag begins, so SetCanDrag does not affect a drag under way.
    if (!_isDrag) return;
    const float start = _startPosition->LocalPosition().x;
    const Vec3 end = _endPosition->LocalPosition();
    Vec3 position = Object().LocalPosition();
    // At a canvas scale of 2, a pointer move of 10 shifts the handle by 5. Min and max are needed
    // because the end may lie on either side of the start.
    position.x = std::clamp(position.x + pointer.delta.x / Object().GetInParents<Canvas>()->ScaleFactor(),
                            std::min(start, end.x), std::max(start, end.x));
    Object().SetLocalPosition(position);
    // This works in both directions: from 100 to -100, an x of 50 gives -50 / -200 = 0.25.
    _moveJoy->SetCoefficient((position.x - start) / (end.x - start));

    // The distance includes y and z, which dragging leaves alone, so both ends must lie at nearly
    // the same height and depth.
    const bool atEnd = glm::distance(position, end) < END_REACH;
    if (std::exchange(_isEndPosition, atEnd) != atEnd) OnEndDragJoy.Raise(this);
}

void DragJoy::Reset() {
    // Also ends a drag under way. No event is raised, even if the handle stood at the end.
    _isDrag = false;
    _isEndPosition = false;
    Object().SetLocalPosition(_startPosition->LocalPosition());
    _moveJoy->SetCoefficient(0);
}
