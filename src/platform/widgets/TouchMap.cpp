/*
 * Walks the active scene once and records where fingers can stop and which labels can be read.
 * Visit carries the draw state down the tree, so each area knows its clip and order, and TopmostAt
 * searches the sorted result. ListensFor, Handles and HandlerOf then decide which object gets a
 * gesture. The map is a snapshot: it has to be built again once objects move or change.
 */
#include "platform/widgets/TouchMap.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/Screen.h"
#include "platform/scene/Scene.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

TouchMap::TouchMap() {
    const Mat4 view = Camera::main ? Camera::main->WorldToScreenMatrix() : Screen::Projection({0, 0}, Screen::Scale());
    Visit(Scene::Root(), {.worldToScreen = view, .clip = {{0, 0}, Screen::Size()}}, true, false);
    // The sort is stable, so within one order children and later siblings stay on top. An unset
    // order counts as 0.
    std::ranges::stable_sort(_areas, {}, [](const Area& area) { return area.state.order.value_or(0); });
}

// The state, `touchable` and `held` are passed by value: what a component changes here holds for
// the object and all below it, but not for its siblings.
void TouchMap::Visit(SceneObject& object, DrawState state, bool touchable, bool held) {
    bool listens = false;
    std::optional<bool> touchFlag;
    const TouchArea* touchArea = nullptr;
    Label* label = nullptr;
    for (const auto& owned : object.ComponentList()) {
        Component* component = owned.get();
        // A switched-off control still shields what lies behind it.
        listens |= dynamic_cast<PointerListener*>(component) != nullptr;
        if (!component->IsRunning()) continue;
        if (const auto* gate = dynamic_cast<TouchGate*>(component)) held |= gate->HoldsTouch();
        auto* drawable = dynamic_cast<Drawable*>(component);
        if (!drawable) {
            if (auto* area = dynamic_cast<TouchArea*>(component)) touchArea = area;
            continue;
        }
        // A control sinks for the eye only, or a finger on its edge would slip off.
        if (!dynamic_cast<Control*>(drawable)) drawable->Enclose(state);
        if (auto* image = dynamic_cast<Image*>(drawable)) {
            touchFlag = image->Touch();
        } else if (auto* text = dynamic_cast<Label*>(drawable)) {
            label = text;
        } else if (auto* group = dynamic_cast<CanvasGroup*>(drawable)) {
            // Once this is false, no group further down can turn touch on again.
            touchable &= group->BlocksTouch();
        }
    }

    const auto add = [&](std::vector<Area>& list, const Rect& local) {
        const Mat4 toScreen = state.worldToScreen * object.WorldMatrix();
        const Rect visible = ScreenBox(local, toScreen).Intersection(state.clip);
        if (!visible.IsEmpty()) list.push_back({&object, local, state, toScreen, visible, held});
    };
    // A TouchArea counts on its own. Without one an image's explicit flag decides, and failing
    // that, whether the object has a listener.
    if (touchable && (touchArea || touchFlag.value_or(listens))) {
        add(_areas, touchArea ? touchArea->Area() : object.LocalRect());
    }
    if (label && !label->Text().empty() && state.alpha * label->GetColor().a > 0) add(_labels, label->Box());

    for (const auto& child : object.ChildList()) {
        if (child->ActiveSelf()) Visit(*child, state, touchable, held);
    }
}

// Searches backwards, since the last entry lies on top. `visible` is only an upright box, so a
// turned object needs the second test in its own space. The pointer lasts no longer than the map.
const TouchMap::Area* TouchMap::TopmostAt(Vec2 point) const {
    for (auto area = _areas.rbegin(); area != _areas.rend(); ++area) {
        if (!area->visible.Contains(point)) continue;
        const std::optional<Vec2> local = Unproject(area->toScreen, point);
        if (local && area->local.Contains(*local)) return &*area;
    }
    return nullptr;
}

// Ignores depth and perspective. With a scale of 2 and a shift of (10, 20), the point (30, 60)
// gives (10, 20). A matrix that flattens the plane cannot be inverted and gives nothing.
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 point) {
    const glm::mat2 plane(toScreen);
    if (std::abs(glm::determinant(plane)) < 1e-9f) return std::nullopt;
    return glm::inverse(plane) * (point - Vec2(toScreen[3]));
}

// Does not ask whether the component is running; Handles adds that. ScreenListing relies on the
// difference to find switched-off controls.
bool ListensFor(Component& component, Gesture gesture) {
    auto* listener = dynamic_cast<PointerListener*>(&component);
    if (!listener || !listener->Takes(gesture)) return false;
    switch (gesture) {
        case Gesture::Click: return dynamic_cast<ClickListener*>(listener);
        case Gesture::Press: return dynamic_cast<PressListener*>(listener);
        case Gesture::Drag: return dynamic_cast<DragListener*>(listener);
        case Gesture::Hover: return dynamic_cast<HoverListener*>(listener);
        case Gesture::Drop: return dynamic_cast<DropListener*>(listener);
        case Gesture::Wheel: return dynamic_cast<WheelListener*>(listener);
    }
    return false;
}

bool Handles(const SceneObject& object, Gesture gesture) {
    return std::ranges::any_of(object.ComponentList(), [gesture](const auto& component) {
        return component->IsRunning() && ListensFor(*component, gesture);
    });
}

// Begins with the touched object itself, and gives null if nothing up to the root handles the
// gesture or `touched` is null.
SceneObject* HandlerOf(SceneObject* touched, Gesture gesture) {
    while (touched && !Handles(*touched, gesture)) touched = touched->Parent();
    return touched;
}
