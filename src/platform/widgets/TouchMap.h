#pragma once

#include <optional>
#include <vector>

#include "platform/graphics/Drawable.h"
#include "platform/widgets/Pointer.h"

/// Where the active objects' touch areas and labels lie on the screen at one moment, in the order they are drawn.
class TouchMap {
public:
    struct Area {
        SceneObject* object;
        Rect local;
        DrawState state;
        Mat4 toScreen;
        /// The unclipped part of the box around it, in window pixels.
        Rect visible;
        /// A gate at or above it holds the touch: it stops fingers and takes nothing from them.
        bool held = false;
    };

    TouchMap();

    const Area* TopmostAt(Vec2 point) const;
    /// The areas that stop fingers, the lowest first.
    const std::vector<Area>& Areas() const { return _areas; }
    const std::vector<Area>& Labels() const { return _labels; }

private:
    void Visit(SceneObject& object, DrawState state, bool touchable, bool held);

    std::vector<Area> _areas;
    std::vector<Area> _labels;
};

/// The point of an object's own plane under a window pixel; none when the object is seen edge on.
std::optional<Vec2> Unproject(const Mat4& toScreen, Vec2 point);

/// Whether the component listens for the gesture, running or not.
bool ListensFor(Component& component, Gesture gesture);
/// Whether one of the object's running components listens for the gesture.
bool Handles(const SceneObject& object, Gesture gesture);
/// The nearest object at or above `touched` that handles the gesture.
SceneObject* HandlerOf(SceneObject* touched, Gesture gesture);
