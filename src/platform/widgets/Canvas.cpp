#include "platform/widgets/Canvas.h"

#include "platform/device/System.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"

REGISTER_COMPONENT(Canvas);
REGISTER_COMPONENT(CanvasGroup);
REGISTER_COMPONENT(Clip);

namespace {
// How far a panel kept under a page's title may shrink for it, against what it would be standing free. A squat screen
// with no room for more has it stand free in the middle, over the title, and keep its text large.
constexpr float LEAST_HUNG_SHARE = 0.85f;
}  // namespace

void Canvas::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("camera", _camera);
    fields.Optional("minHeight", _minHeight);
    fields.Optional("keep", _keep);
    fields.Optional("margin", _margin);
    fields.Optional("clear", _clear);
    fields.Check(!_minHeight || (*_minHeight > 0 && *_minHeight <= Screen::REFERENCE_SIZE.y),
                 "minHeight must be above 0 and at most the reference's height");
    fields.Check(_margin.x >= 0 && _margin.y >= 0 && _clear >= 0, "margin and clear cannot be negative");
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
    const Placing placing = Place();
    Object().SetSizeDelta(Screen::Size() / placing.scale);
    if (_outer) {
        Object().SetLocalScale(Vec3(placing.scale / _outer->ScaleFactor()));
        Object().SetLocalPosition(Vec3(0));
        if (_keep && (HungDrop() > 0 || _clear > 0)) {
            const float height = Object().Size().y, below = placing.below / placing.scale;
            const float y = HungDrop() > 0
                                ? -(placing.below > 0 ? below : (height - _keep->Size().y) / 2)
                                : std::min(0.f, height / 2 - below - _keep->Size().y * (1 - _keep->Pivot().y));
            _keep->SetAnchoredPosition(Vec2(_keep->AnchoredPosition().x, y));
        }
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
    return Place().scale;
}

Canvas::Placing Canvas::Place() const {
    if (!_outer) return {Screen::Scale(), 0};
    const float own = _minHeight ? Screen::Scale(Screen::Size(), *_minHeight) : _outer->ScaleFactor();
    if (!_keep) return {own, 0};
    // In window pixels.
    const Vec2 screen = Screen::Size(), size = _keep->Size();
    const auto fit = [&](float top, float margins) {
        return std::min({own, screen.x / (size.x + 2 * _margin.x), (screen.y - top) / (size.y + margins)});
    };
    const float free = fit(0, 2 * _margin.y);
    if (const float top = std::max(HungDrop(), _clear) * _outer->ScaleFactor(); top > 0) {
        if (const float hung = fit(top, _margin.y); hung >= LEAST_HUNG_SHARE * free) return {hung, top};
    }
    return {free, 0};
}

float Canvas::HungDrop() const {
    if (!_keep) return 0;
    const SceneObject& keep = *_keep;
    const bool hung = keep.AnchorMin().y == 1 && keep.AnchorMax().y == 1 && keep.Pivot().y == 1;
    if (!hung) return 0;
    // The first time it is seen hung, its place is the one its page gave it, in the page's units.
    if (!_drop) _drop = std::max(0.f, -keep.AnchoredPosition().y);
    return *_drop;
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
