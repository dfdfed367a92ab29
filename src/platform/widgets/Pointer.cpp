/*
 * Turns finger positions into calls on the listeners of scene objects. Down asks a TouchMap what
 * lies under the finger and settles which objects it may press, click or drag; Move and Up work
 * from that choice, while hovering is worked out afresh each time. A finger has an entry in
 * `fingers` from Down until Lift or CancelAll removes it. Listeners run in the middle of these
 * steps and may call back in, so entries are shared pointers and the map itself is not iterated
 * while they run.
 */
#include "platform/widgets/Pointer.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/physics/Physics.h"
#include "platform/scene/Guard.h"
#include "platform/scene/PerRun.h"
#include "platform/widgets/TouchMap.h"

REGISTER_COMPONENT(PointerEvents);
REGISTER_COMPONENT(TouchArea);

namespace {

/// How far a finger may wander, in canvas units, and still mean a tap.
constexpr float DRAG_THRESHOLD = 14;

// `pressed`, `clickable` and `draggable` are chosen at Down and afterwards only cleared, so a
// finger that slides onto another control does not press or drag that one. `event.dragged` stays
// empty until a drag has begun.
struct Finger {
    PointerEvent event;
    Vec2 downAt{0};
    Ref<SceneObject> pressed;
    Ref<SceneObject> clickable;
    Ref<SceneObject> draggable;
    bool dragging = false;
    /// It went down where a gate held the touch, so it touches nothing until it lifts.
    bool held = false;
    std::vector<Ref<SceneObject>> entered;
};

// Shared, because a listener may cancel the very finger that it is being told about.
PerRun<std::map<int, std::shared_ptr<Finger>>> fingers;

// The returned copy keeps the finger alive for the caller even if a listener removes it from the
// map meanwhile. Null for an id that is not down.
std::shared_ptr<Finger> FindFinger(int id) {
    const auto found = fingers->find(id);
    return found == fingers->end() ? nullptr : found->second;
}

// A null object is passed over. The cast to `Listener` relies on ListensFor having found that
// interface, so gesture and method must belong together.
template <class Listener, class Parameter, class Argument>
void Send(const SceneObject* object, Gesture gesture, void (Listener::*method)(Parameter), const Argument& argument) {
    if (!object) return;
    // By index, as a listener may add components.
    for (std::size_t i = 0; i < object->ComponentList().size(); ++i) {
        Component& component = *object->ComponentList()[i];
        if (!component.IsRunning() || !ListensFor(component, gesture)) continue;
        Guard(&component, [&] { (dynamic_cast<Listener&>(component).*method)(argument); });
    }
}

/// Tells the objects that the finger has left, and then those it has entered, now that it is over `over`.
void Hover(Finger& finger, SceneObject* over) {
    // Recorded before a held finger's target is dropped, so its event still names the object
    // beneath, although nothing is entered.
    finger.event.over = over;
    if (finger.held) over = nullptr;
    std::vector<Ref<SceneObject>> now;
    for (SceneObject* object = over; object; object = object->Parent()) {
        if (Handles(*object, Gesture::Hover)) now.emplace_back(object);
    }
    // Stored before anyone is told, so a listener that sets off another Hover for this finger
    // compares with the new list. Going from {A, B} to {B, C}, A hears the exit, then C the enter,
    // and B nothing.
    const std::vector<Ref<SceneObject>> before = std::exchange(finger.entered, now);
    const auto tellMissing = [&](const auto& objects, const auto& from, auto method) {
        for (SceneObject* object : objects) {
            if (std::ranges::count(from, object, &Ref<SceneObject>::Get) == 0) {
                Send(object, Gesture::Hover, method, finger.event);
            }
        }
    };
    tellMissing(before, now, &HoverListener::OnPointerExit);
    tellMissing(now, before, &HoverListener::OnPointerEnter);
}

// Empties `pressed` before the call, so a press ends once, be it at the start of a drag or in
// Lift.
void Release(Finger& finger) {
    Send(std::exchange(finger.pressed, nullptr), Gesture::Press, &PressListener::OnPointerUp, finger.event);
}

// Needs 28 pixels of distance at a screen scale of 2. With nothing draggable it returns early, so
// such a finger keeps its click however far it wanders, provided it lifts over the same handler.
void BeginDragIfMeant(Finger& finger, Vec2 position) {
    if (finger.dragging || !finger.draggable || !Handles(*finger.draggable, Gesture::Drag)) return;
    if (glm::distance(position, finger.downAt) < DRAG_THRESHOLD * Screen::Scale()) return;
    // Past the threshold the click is lost, even if another finger already drags the object and
    // this one gets no drag.
    finger.clickable = nullptr;
    for (const auto& [id, other] : *fingers) {
        if (other->event.dragged.Get() == finger.draggable.Get()) {
            finger.draggable = nullptr;
            return;
        }
    }
    // When one object handles both, it stays pressed during the drag and hears OnPointerUp at the
    // lift.
    if (finger.pressed.Get() != finger.draggable.Get()) Release(finger);
    finger.dragging = true;
    finger.event.dragged = finger.draggable;
    // Back to the start, so that the delta in Move covers the whole way. Down at (100, 100) and
    // now at (100, 130), the first OnDrag gets (0, -30), whatever moves came between.
    finger.event.position = finger.downAt;
    finger.event.delta = Vec2(0);
    Send(finger.draggable, Gesture::Drag, &DragListener::OnBeginDrag, finger.event);
}

// Removes the entry first, so a listener that cancels fingers from here on does not lift this one
// twice. The caller must hold its own pointer, since the erase drops the map's.
void Lift(Finger& finger, bool completed) {
    fingers->erase(finger.event.finger);
    finger.event.delta = Vec2(0);
    // Settled before OnPointerUp runs, as its listeners may change what is under the finger.
    const bool clicked = completed && HandlerOf(finger.event.over, Gesture::Click) == finger.clickable.Get();
    Release(finger);
    if (clicked) Send(finger.clickable, Gesture::Click, &ClickListener::OnPointerClick, finger.event);
    if (completed && finger.event.dragged && finger.event.dragged->ActiveInHierarchy()) {
        Send(HandlerOf(finger.event.over, Gesture::Drop), Gesture::Drop, &DropListener::OnDrop, finger.event);
    }
    Send(finger.event.dragged, Gesture::Drag, &DragListener::OnEndDrag, finger.event);
    // Comes last because it clears `event.over`, which the click and the drop use and OnEndDrag
    // passes on.
    Hover(finger, nullptr);
}

}  // namespace

// Combines the screen transform stored at Down with the object's present world matrix. An object
// flattened to a line or a point yields (0, 0).
Vec2 PointerEvent::LocalPoint(const SceneObject& object) const {
    return Unproject(worldToScreen * object.WorldMatrix(), position).value_or(Vec2(0));
}

void PointerEvents::Describe(Fields& fields) {
    fields.Optional("onDown", onDown);
    fields.Optional("onUp", onUp);
    fields.Optional("onClick", onClick);
    fields.Optional("onEnter", onEnter);
    fields.Optional("onExit", onExit);
    fields.Optional("onBeginDrag", onBeginDrag);
    fields.Optional("onDrag", onDrag);
    fields.Optional("onEndDrag", onEndDrag);
    fields.Optional("onDrop", onDrop);
}

// Unless another component takes an unbound gesture, HandlerOf goes on to the object's parents.
bool PointerEvents::Takes(Gesture gesture) const {
    switch (gesture) {
        case Gesture::Click: return onClick.HasListeners();
        case Gesture::Press: return onDown.HasListeners() || onUp.HasListeners();
        case Gesture::Drag: return onBeginDrag.HasListeners() || onDrag.HasListeners() || onEndDrag.HasListeners();
        case Gesture::Hover: return onEnter.HasListeners() || onExit.HasListeners();
        case Gesture::Drop: return onDrop.HasListeners();
        case Gesture::Wheel: return false;
    }
    return false;
}

void TouchArea::Describe(Fields& fields) {
    fields.Optional("minSize", _minSize);
}

// Each side is widened separately: 40 by 100 with a least size of 88 by 88 becomes 88 by 100.
Rect TouchArea::Area() const {
    const Rect rect = Object().LocalRect();
    const Vec2 half = glm::max(rect.Size(), _minSize) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

void Pointers::Down(int id, Vec2 position) {
    // A second Down with no Up between cancels the old finger, so its objects still hear of the
    // release and the exit.
    if (const auto lost = FindFinger(id)) Lift(*lost, false);
    const auto finger = (*fingers)[id] = std::make_shared<Finger>();
    PointerEvent& event = finger->event;
    event.finger = id;
    event.position = finger->downAt = position;
    const TouchMap map;
    const TouchMap::Area* area = map.TopmostAt(position);
    // A canvas of negative order lies behind the world, so what stands in the world is touched first.
    const bool behindWorld = area && area->state.order.value_or(0) < 0 && Camera::main;
    // Where the world wins, `over` stays empty, so no handler is found and the press goes on to
    // Physics below.
    if (area && !(behindWorld && Physics::PressableAt(Camera::main->ScreenToWorldPoint(position)))) {
        event.over = area->object;
        event.worldToScreen = area->state.worldToScreen;
        finger->held = area->held;
    }
    if (!finger->held) {
        finger->pressed = HandlerOf(event.over, Gesture::Press);
        finger->clickable = HandlerOf(event.over, Gesture::Click);
        finger->draggable = HandlerOf(event.over, Gesture::Drag);
    }

    // Read before OnPress, whose listeners may cancel the finger and so clear `over`; the press
    // would then fall through to the world.
    const bool passedThrough = !event.over;
    OnPress.Raise(event);
    if (passedThrough && Camera::main) Physics::Press(Camera::main->ScreenToWorldPoint(position));
    Hover(*finger, event.over);
    Send(finger->pressed, Gesture::Press, &PressListener::OnPointerDown, event);
    Send(finger->draggable, Gesture::Drag, &DragListener::OnDragPossible, event);
}

void Pointers::Move(int id, Vec2 position) {
    const auto finger = FindFinger(id);
    if (!finger) return;
    // Must precede the delta, as a drag that begins here resets `event.position`.
    BeginDragIfMeant(*finger, position);
    PointerEvent& event = finger->event;
    event.delta = (position - event.position) * Vec2(1, -1);
    event.position = position;
    Hover(*finger, ObjectAt(position));
    if (event.delta != Vec2(0)) Send(event.dragged, Gesture::Drag, &DragListener::OnDrag, event);
}

// The last stretch counts as a move, so `over` is current and a drag can still begin. The finger
// is looked up again because a listener may have cancelled it during that move.
void Pointers::Up(int id, Vec2 position) {
    Move(id, position);
    if (const auto finger = FindFinger(id)) Lift(*finger, true);
}

void Pointers::Wheel(Vec2 position, float notches) {
    Send(HandlerOf(ObjectAt(position), Gesture::Wheel), Gesture::Wheel, &WheelListener::OnWheel, notches);
}

// The map is emptied first, so listeners that add or cancel fingers do not disturb the loop, and
// the old map keeps the fingers alive through Lift.
void Pointers::CancelAll() {
    for (const auto& [id, finger] : std::exchange(*fingers, {})) Lift(*finger, false);
}

// Walks a copy, as a listener may change the map. Each finger costs a fresh TouchMap, hence a walk
// over the scene.
void Pointers::Update() {
    for (const auto& [id, finger] : std::map(*fingers)) Hover(*finger, ObjectAt(finger->event.position));
}

Ref<SceneObject> Pointers::ObjectAt(Vec2 position) {
    const TouchMap map;
    const TouchMap::Area* area = map.TopmostAt(position);
    return area ? area->object : nullptr;
}
