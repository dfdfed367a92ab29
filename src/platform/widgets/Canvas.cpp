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
    fields.Optional("minHeight", _minHeight);
    fields.Optional("keep", _keep);
    fields.Optional("margin", _margin);
    fields.Check(!_minHeight || (*_minHeight > 0 && *_minHeight <= Screen::REFERENCE_SIZE.y),
                 "minHeight must be above 0 and at most the reference's height");
    fields.Check(_margin.x >= 0 && _margin.y >= 0, "margin cannot be negative");
}

void Canvas::OnCreate() {
    if (Canvas* outer = Object().Parent()->GetInParents<Canvas>()) {
        _outer = outer;
        _camera = outer->_camera;
        // It fills the screen about its parent's middle, however the parent is anchored.
        if (ScalesByItself()) Object().SetAnchors(Vec2(0.5f), Vec2(0.5f));
    } else if (!_camera) {
        _camera = Object().Add<Camera>();
    }
    // The components below wake next, and some of them read the canvas's size.
    Refit();
}

bool Canvas::Refit() {
    if (!_camera || (_outer && !ScalesByItself())) return false;
    const Vec2 before = Object().SizeDelta();
    Object().SetSizeDelta(Screen::Size() / ScaleFactor());
    if (_outer) {
        Object().SetLocalScale(Vec3(ScaleFactor() / _outer->ScaleFactor()));
        Object().SetLocalPosition(Vec3(0));
    } else {
        Object().SetLocalScale(_camera->CanvasScale());
        Object().SetPosition(Vec3(Vec2(_camera->Object().Position()), 0));
    }
    return Object().SizeDelta() != before;
}

void Canvas::Enclose(DrawState& state) {
    if (_camera) state.worldToScreen = _camera->WorldToScreenMatrix();
    state.order = SortingOrder();
}

float Canvas::ScaleFactor() const {
    if (!_outer) return Screen::Scale();
    float scale = _minHeight ? Screen::Scale(Screen::Size(), *_minHeight) : _outer->ScaleFactor();
    if (_keep) {
        const Vec2 room = Screen::Size() / scale, need = _keep->Size() + 2.f * _margin;
        scale *= std::min({1.f, room.x / need.x, room.y / need.y});
    }
    return scale;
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
