#include "platform/widgets/Canvas.h"

#include "platform/device/System.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("camera", _camera);
}

void Canvas::OnCreate() {
    if (const Canvas* outer = Object().Parent()->GetInParents<Canvas>()) {
        _nested = true;
        _camera = outer->_camera;
    } else if (!_camera) {
        _camera = Object().Add<Camera>();
    }
    // The components below wake next, and some of them read the canvas's size.
    Refit();
}

bool Canvas::Refit() {
    if (_nested || !_camera) return false;
    const Vec2 before = Object().SizeDelta();
    Object().SetSizeDelta(Screen::Size() / ScaleFactor());
    Object().SetLocalScale(_camera->CanvasScale());
    Object().SetPosition(Vec3(Vec2(_camera->Object().Position()), 0));
    return Object().SizeDelta() != before;
}

void Canvas::Enclose(DrawState& state) {
    if (_camera) state.worldToScreen = _camera->WorldToScreenMatrix();
    state.order = SortingOrder();
}

float Canvas::ScaleFactor() const {
    return Screen::Scale();
}

Rect Canvas::SafeArea() const {
    const ScreenArea area = System::SafeArea();
    const Vec2 corner(area.x, area.y);
    return {corner / Screen::Size(), (corner + Vec2(area.width, area.height)) / Screen::Size()};
}

Vec3 Canvas::ScreenToWorld(Vec2 screen) const {
    return _camera->ScreenToWorldPoint(screen);
}

Vec2 Canvas::WorldToScreen(Vec3 world) const {
    return _camera->WorldToScreenPoint(world);
}

void CanvasGroup::Describe(Fields& fields) {
    fields.Optional("alpha", _alpha);
    fields.Optional("blocksTouch", _blocksTouch);
    fields.Action("SetAlpha", &CanvasGroup::SetAlpha);
    fields.Action("SetBlocksTouch", &CanvasGroup::SetBlocksTouch);
}

void Clip::Enclose(DrawState& state) {
    state.clip = state.clip.Intersection(ScreenBox(Object().LocalRect(), state.worldToScreen * Object().WorldMatrix()));
}

Rect ScreenBox(const Rect& local, const Mat4& toScreen) {
    const Vec2 center = toScreen * Vec4(local.Center(), 0, 1);
    const Vec2 half =
        (glm::abs(Vec2(toScreen[0]) * local.Width()) + glm::abs(Vec2(toScreen[1]) * local.Height())) / 2.f;
    return {center - half, center + half};
}
