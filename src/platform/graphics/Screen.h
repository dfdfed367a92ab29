#pragma once

#include "platform/scene/Math.h"

/// The window as the game sees it. Window pixels count from the top left, y down.
class Screen {
public:
    /// The canvas units that every window shows; taller and wider windows show more around them.
    static constexpr Vec2 REFERENCE_SIZE{720, 1280};

    /// In pixels, never empty. It may change between any two frames.
    static Vec2 Size();
    static void SetSize(Vec2 pixels);
    /// Pixels per canvas unit in a window of this size that shows at least `minHeight` units from top to bottom: a
    /// window squatter than the reference trades height above that for width.
    static float Scale(Vec2 size = Size(), float minHeight = REFERENCE_SIZE.y);
    /// From a y-up space to window pixels, with `center` in the middle of the window.
    static Mat4 Projection(Vec2 center, float pixelsPerUnit);
};
