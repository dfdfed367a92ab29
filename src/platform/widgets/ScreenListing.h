#pragma once

#include <string>
#include <vector>

#include "platform/scene/SceneObject.h"

/// Implemented by a component that gives its object tags, by which a control can be found.
class Tagged {
public:
    virtual const std::vector<std::string>& Tags() const = 0;

    /// The tags of all of an object's components.
    static std::vector<std::string> Of(const SceneObject& object);

protected:
    ~Tagged() = default;
};

/// What a player can touch and read at this moment.
struct ScreenListing {
    struct ControlEntry {
        Ref<SceneObject> object;
        std::vector<std::string> tags;
        bool enabled = true;
        /// It is in a window that is still opening, which takes no touch yet.
        bool held = false;
        /// A whole window pixel at which a finger reaches it.
        Vec2 point{0};
        /// Of its whole touch area, in window pixels.
        Vec2 size{0};
    };
    struct TextEntry {
        Ref<SceneObject> object;
        std::string text;
        bool fits = true;
    };

    /// Leaves out the controls that are wholly covered, clipped away or off the screen, and the labels that are empty,
    /// faded out, clipped away or off the screen.
    static ScreenListing Take();

    std::vector<ControlEntry> controls;
    std::vector<TextEntry> texts;
};
