/*
 * Adapts objects to screens that differ in shape from the reference layout. Some components divide
 * once by the ratio that ScaleSize stores at its creation; until then the ratio reads as 1 and
 * changes nothing, so ScaleSize has to come first. Others recompute each frame, and those for tall
 * screens add to a remembered rest position, so that their offsets do not pile up.
 */
#include "ui/widgets/ScreenFit.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(ScaleSize);
REGISTER_COMPONENT(ChangeScaleByDifference);
REGISTER_COMPONENT(ChangeScalePositionByDifference);
REGISTER_COMPONENT(SaveZone);
REGISTER_COMPONENT(FitWidth);
REGISTER_COMPONENT(SinkOnTallScreen);
REGISTER_COMPONENT(ReachUpOnTallScreen);

void ScaleSize::Describe(Fields& fields) {
    fields.Required("rectTransform", _rectTransform);
    fields.Required("sizeLayout", _sizeLayout);
    // A zero side would make a ratio of 0, by which other components divide.
    fields.Check(_sizeLayout.x > 0 && _sizeLayout.y > 0, "the layout must have a size");
}

void ChangeScaleByDifference::Describe(Fields& fields) {
    fields.Optional("changeScale", _changeScale);
    fields.Optional("checkDelta", _checkDelta);
    fields.Optional("delta", _delta);
}

void ChangeScaleByDifference::OnCreate() {
    const float ratio = ScaleSize::ScaleDifference().y;
    // With the check on, only a ratio above delta has an effect: at delta 0.8, a ratio of 0.75
    // changes nothing.
    if (_checkDelta && _delta >= ratio) return;
    if (!_changeScale && !Object().LocalRect().IsEmpty()) {
        // Both axes use the height ratio: at 0.8, a size of 200 by 100 becomes 250 by 125.
        Object().SetSizeDelta(Object().SizeDelta() / ratio);
    } else {
        Object().SetLocalScale(Object().LocalScale() / ratio);
    }
}

void ChangeScalePositionByDifference::Describe(Fields& fields) {
    fields.Optional("position", _position);
    fields.Optional("scale", _scale);
    fields.Optional("positionByY", _positionByY);
}

void ChangeScalePositionByDifference::OnStart() {
    const float ratio = ScaleSize::ScaleDifference().y;
    if (_position) Object().SetPosition(Object().Position() / ratio);
    if (_scale) Object().SetLocalScale(Object().LocalScale() / ratio);
    if (_positionByY) Object().SetLocalPosition(Object().LocalPosition() / Vec3(1, ratio, 1));
}

void SaveZone::OnStart() {
    if (!parentRectTransform) return;
    const Rect safe = Object().GetInParents<Canvas>()->SafeArea();
    parentRectTransform->SetAnchors(safe.min, safe.max);
}

void FitWidth::Describe(Fields& fields) {
    fields.Required("width", _width);
    fields.Check(_width > 0, "the scene must have a width");
}

// Every frame, as the screen may turn or change its size while the game runs.
void FitWidth::OnLateUpdate() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    // A parent 360 wide and a width of 720 give 0.5; the cap of 1 stops a wide parent from
    // enlarging the object.
    Object().SetLocalScale(std::min(1.f, parent->LocalRect().Width() / _width));
}

float HeightBeyondReference() {
    return std::max(Screen::Size().y / Screen::Scale() - Screen::REFERENCE_SIZE.y, 0.f);
}

void SinkOnTallScreen::OnLateUpdate() {
    const float drop = HeightBeyondReference() / 2;
    const Ref<Camera> camera = Object().Get<Camera>();
    Object().SetLocalPosition(_rest + (camera ? Vec3(0, drop * camera->CanvasScale(), 0) : Vec3(0, -drop, 0)));
}

void ReachUpOnTallScreen::OnStart() {
    _rest.emplace(Object().LocalPosition(), Object().SizeDelta());
}

// Every frame, as the window may change its shape while the game runs.
void ReachUpOnTallScreen::OnLateUpdate() {
    // The rest state is empty until OnStart has stored it, and there is nothing to offset from
    // before that.
    if (!_rest) return;
    const auto& [position, size] = *_rest;
    const float beyond = HeightBeyondReference();
    if (!_lengthen) {
        Object().SetLocalPosition(position + Vec3(0, beyond, 0));
        return;
    }
    // Grown about its pivot, and then raised so that its foot keeps its place.
    Object().SetSizeDelta(size + Vec2(0, beyond));
    // With a pivot of 0.5 and 100 units beyond, the foot would sink by 50, which raising by 50
    // cancels.
    Object().SetLocalPosition(position + Vec3(0, beyond * Object().Pivot().y, 0));
}
