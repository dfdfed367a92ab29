/*
 * Keeps one number, `_offset`, and moves the content to match it. Drags, the wheel, SetOffset and
 * the glide and spring in OnUpdate change that number, and Refit turns it into a position. During
 * a drag OnUpdate only measures the speed, which carries on as the glide after OnEndDrag. Enclose
 * clips the view and fades its ends by how much lies beyond them.
 */
#include "platform/widgets/ScrollView.h"

#include <tuple>

#include "platform/graphics/Screen.h"
#include "platform/scene/Time.h"

REGISTER_COMPONENT(ScrollView);

namespace {

// Rates are per second, distances in the content's units.
constexpr float FRICTION = 2.5f;
constexpr float OVERSHOOT_FRICTION = 30;
constexpr float SPRING = 14;
constexpr float VELOCITY_SMOOTHING = 20;
constexpr float REST_SPEED = 10;
constexpr float MAX_SPEED = 5000;
// Bounds the stretch in two ways: a drag approaches it without reaching it, and a glide is clamped
// to it.
constexpr float MAX_STRETCH = 160;
constexpr float WHEEL_STEP = 90;

}  // namespace

void ScrollView::Describe(Fields& fields) {
    fields.Optional("content", _content);
    fields.Optional("horizontal", _horizontal);
    fields.Optional("fade", _fade);
    fields.Optional("minLength", _minLength);
    fields.Optional("wideMinLength", _wideMinLength);
    fields.Check(_fade >= 0, "fade must not be negative");
    fields.Check(_minLength >= 0, "minLength must not be negative");
    fields.Action("ScrollToStart", &ScrollView::ScrollToStart);
    fields.Action("SetScrollable", &ScrollView::SetScrollable);
}

void ScrollView::Enclose(DrawState& state) {
    // What hangs over the edges of a page that fits is drawn as if there were no view.
    if (MinLength() > 0 && Range() <= 0) return;
    Clip::Enclose(state);
    const Rect view = Object().LocalRect();
    const Mat4 toScreen = state.worldToScreen * Object().WorldMatrix();
    const auto onScreen = [&](Vec2 point) { return Vec2(toScreen * Vec4(point, 0, 1)); };
    // The start is the top, or the left; each end fades over as much as lies beyond it, up to `_fade`.
    const Vec2 start = _horizontal ? Vec2(view.min.x, 0) : Vec2(0, view.max.y);
    const Vec2 end = _horizontal ? Vec2(view.max.x, 0) : Vec2(0, view.min.y);
    const Vec2 inward = _horizontal ? Vec2(1, 0) : Vec2(0, -1);
    // With an offset of 20, a range of 500 and a fade of 48, the start fades over 20 units and the
    // end over 48. An end pulled into the view has nothing beyond it and gets no fade.
    const float beyondStart = std::clamp(_offset, 0.f, _fade), beyondEnd = std::clamp(Range() - _offset, 0.f, _fade);
    for (const auto& [edge, length, direction] :
         {std::tuple(start, beyondStart, inward), std::tuple(end, beyondEnd, -inward)}) {
        if (length <= 0) continue;
        const Vec2 clear = onScreen(edge), solid = onScreen(edge + direction * length);
        // A fade runs along a window axis, so the one closer to the view's direction on screen is
        // taken, as for a view turned by 90 degrees.
        const int axis = std::abs(solid.x - clear.x) > std::abs(solid.y - clear.y) ? 0 : 1;
        state.fades.Add({.axis = axis, .solid = solid[axis], .clear = clear[axis]});
    }
}

float ScrollView::MinLength() const {
    const bool wide = Object().Size()[1 - Axis()] >= 2 * Screen::REFERENCE_SIZE[1 - Axis()];
    return wide ? _wideMinLength.value_or(_minLength) : _minLength;
}

// The named content, or else the first child; null if there is neither.
Ref<SceneObject> ScrollView::Content() const {
    return _content || Object().ChildCount() == 0 ? _content : Object().Child(0);
}

// Not negative even for short content, as std::clamp in Clamped needs an upper bound of at least
// 0.
float ScrollView::Range() const {
    const SceneObject* content = Content();
    return content ? std::max(content->Size()[Axis()] - Object().Size()[Axis()], 0.f) : 0;
}

void ScrollView::Stop() {
    _dragging = false;
    _velocity = 0;
}

void ScrollView::SetOffset(float offset) {
    Stop();
    // Clamped depends on the content's size, so the rebuild goes first; Refit then places the
    // content at once.
    Fitter::Rebuild(Object());
    _offset = Clamped(offset);
    Refit();
}

void ScrollView::ScrollToStart() {
    SetOffset(0);
}

void ScrollView::Reveal(const SceneObject& object) {
    const Ref<SceneObject> content = Content();
    if (!content || !object.IsWithin(content)) return;
    Fitter::Rebuild(Object());
    const int axis = Axis();
    const Rect rect = object.LocalRect();
    const Vec2 one = Object().ToLocal(object.ToWorld({rect.min, 0})),
               other = Object().ToLocal(object.ToWorld({rect.max, 0}));
    // A turned or mirrored object may swap its corners, so the least and greatest are taken again.
    const Rect box{glm::min(one, other), glm::max(one, other)}, view = Object().LocalRect();
    if (box.min[axis] >= view.min[axis] - 0.5f && box.max[axis] <= view.max[axis] + 0.5f) return;
    // Along the axis in which the offset grows: rightwards, or downwards.
    const float shift = _horizontal ? box.Center().x - view.Center().x : view.Center().y - box.Center().y;
    // An object centred 300 units below the view's centre adds 300. SetOffset clamps the sum, so
    // near an end it stays off centre.
    SetOffset(_offset + shift);
}

void ScrollView::SetScrollable(bool scrollable) {
    _scrollable = scrollable;
    if (!scrollable) Stop();
}

void ScrollView::OnDisable() {
    Stop();
    // Keeps the view from coming back stretched past an end.
    _offset = Clamped(_offset);
}

bool ScrollView::Refit() {
    SceneObject* content = Content();
    if (!content) return false;
    const Rect view = Object().LocalRect();
    bool resized = false;
    if ((_minLength > 0 || _wideMinLength) && content->AnchorMin()[Axis()] != content->AnchorMax()[Axis()]) {
        Vec2 size = content->Size();
        size[Axis()] = std::max(view.Size()[Axis()], MinLength());
        resized = Resize(*content, size);
    }
    Vec3 position = content->LocalPosition();
    // In a vertical view whose top is at 300, content with its own top at 0 and an offset of 50
    // goes to y = 350.
    const float wanted = _horizontal ? view.min.x - content->LocalRect().min.x - _offset
                                     : view.max.y - content->LocalRect().max.y + _offset;
    if (std::abs(std::exchange(position[Axis()], wanted) - wanted) > 0.001f) content->SetLocalPosition(position);
    return resized;
}

void ScrollView::OnUpdate() {
    const float time = Time::Delta();
    if (time <= 0) return;
    if (_dragging) {
        // At 60 frames a second, a step of 10 units is a speed of 600, and each frame closes a
        // third of the gap: from rest the velocity becomes 200.
        const float speed = (_offset - std::exchange(_offsetLastFrame, _offset)) / time;
        _velocity = std::clamp(Lerp(_velocity, speed, time * VELOCITY_SMOOTHING), -MAX_SPEED, MAX_SPEED);
        return;
    }
    _offset += _velocity * time;
    const float end = Clamped(_offset);
    const float beyond = std::clamp(_offset - end, -MAX_STRETCH, MAX_STRETCH);
    // The exponential makes the loss depend on the time that passed rather than on the number of
    // frames it was split into.
    _velocity *= std::exp(-time * (beyond == 0 ? FRICTION : OVERSHOOT_FRICTION));
    if (std::abs(_velocity) < REST_SPEED) _velocity = 0;
    // The stretch shrinks the same way, from 100 units to about 79 in a sixtieth of a second, and
    // snaps to the end below 0.1.
    _offset = std::abs(beyond) < 0.1f ? end : end + beyond * std::exp(-time * SPRING);
}

float ScrollView::Along(const PointerEvent& pointer) const {
    // Taken in the view's space, since the content's own space moves along with the drag.
    const Vec2 point = pointer.LocalPoint(Object());
    return _horizontal ? -point.x : point.y;
}

void ScrollView::OnDragPossible(const PointerEvent&) {
    _velocity = 0;
}

void ScrollView::OnBeginDrag(const PointerEvent& pointer) {
    _dragging = true;
    _grip = _offset - Along(pointer);
    // Otherwise the first speed would be measured from wherever an earlier drag left off.
    _offsetLastFrame = _offset;
}

void ScrollView::OnDrag(const PointerEvent& pointer) {
    if (!_dragging) return;
    const float wanted = _grip + Along(pointer);
    const float beyond = wanted - Clamped(wanted);
    // Past an end the content lags behind the finger: 320 units of pull stretch it by 320 * 160 /
    // 640 = 80.
    _offset = Clamped(wanted) + beyond * MAX_STRETCH / (std::abs(beyond) + 2 * MAX_STRETCH);
}

void ScrollView::OnEndDrag(const PointerEvent&) {
    _dragging = false;
}

void ScrollView::OnWheel(float notches) {
    // Ignored during a drag, which SetOffset would end. One positive notch takes an offset of 200
    // to 110, towards the start.
    if (!_dragging) SetOffset(_offset - notches * WHEEL_STEP);
}
