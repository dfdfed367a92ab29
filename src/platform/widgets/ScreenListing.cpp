/*
 * Lists what can be used and read on the screen at one moment, from a single TouchMap. For each
 * touch area, Take climbs from its object through the parents, picks each one's main gesture, and
 * tries points until Reaches confirms that a finger there would serve that object.
 */
#include "platform/widgets/ScreenListing.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/TouchMap.h"

namespace {

/// Where a control's box is tried for a spot that nothing covers, as fractions along each side: the middle first.
constexpr std::array SPOTS{0.5f, 0.35f, 0.65f, 0.2f, 0.8f, 0.1f, 0.9f, 0.02f, 0.98f};

/// The component and the gesture by which an object is chiefly used.
struct Use {
    Component* component = nullptr;
    Gesture gesture = Gesture::Click;
};

// The order of gestures outranks that of components: a drag component ahead of a click one still
// gives Click. Switched-off components count too, and listening for Wheel alone gives no use.
Use MainUse(const SceneObject& object) {
    for (Gesture gesture : {Gesture::Click, Gesture::Drag, Gesture::Press, Gesture::Hover, Gesture::Drop}) {
        for (const auto& component : object.ComponentList()) {
            if (ListensFor(*component, gesture)) return {component.get(), gesture};
        }
    }
    return {};
}

// A child that handles the gesture itself takes the spot from the control. No handler, or one
// above the control, still counts, which lets a switched-off control be found. Hover is told to
// the parents as well, so there a child takes nothing away.
bool Reaches(const TouchMap& map, Vec2 point, const SceneObject& control, Gesture gesture) {
    const TouchMap::Area* area = map.TopmostAt(point);
    if (!area || !area->object->IsWithin(&control)) return false;
    const SceneObject* handler = HandlerOf(area->object, gesture);
    return gesture == Gesture::Hover || handler == &control || !handler || !handler->IsWithin(&control);
}

std::optional<Vec2> FindSpot(const TouchMap& map, const Rect& box, const SceneObject& control, Gesture gesture) {
    for (float y : SPOTS) {
        for (float x : SPOTS) {
            // In a box 100 wide that starts at 10, x is tried at 60, 45, 75 and so on, all along
            // one row before the next.
            const Vec2 point = glm::round(box.min + box.Size() * Vec2(x, y));
            if (Reaches(map, point, control, gesture)) return point;
        }
    }
    return std::nullopt;
}

}  // namespace

std::vector<std::string> Tagged::Of(const SceneObject& object) {
    std::vector<std::string> tags;
    for (const auto& component : object.ComponentList()) {
        if (const auto* tagged = dynamic_cast<const Tagged*>(component.get())) {
            tags.insert(tags.end(), tagged->Tags().begin(), tagged->Tags().end());
        }
    }
    return tags;
}

ScreenListing ScreenListing::Take() {
    ScreenListing listing;
    const TouchMap map;
    std::set<const SceneObject*> listed;
    for (const TouchMap::Area& area : map.Areas()) {
        // A control may also be reached through the touch area of an object below it.
        for (SceneObject* object = area.object; object; object = object->Parent()) {
            const Use use = listed.contains(object) ? Use() : MainUse(*object);
            if (!use.component) continue;
            const std::optional<Vec2> point = FindSpot(map, area.visible, *object, use.gesture);
            // It stays unlisted, so a later area may still yield a spot for it.
            if (!point) continue;
            listed.insert(object);
            const bool enabled =
                use.component->IsRunning() && dynamic_cast<PointerListener&>(*use.component).Interactable();
            listing.controls.push_back(
                {object, Tagged::Of(*object), enabled, area.held, *point, ScreenBox(area.local, area.toScreen).Size()});
        }
    }
    for (const TouchMap::Area& area : map.Labels()) {
        // TouchMap puts only objects with a running Label in this list, so there is one to find.
        Label& label = *area.object->Get<Label>();
        listing.texts.push_back({area.object, label.Text(), label.Fits()});
    }
    return listing;
}
