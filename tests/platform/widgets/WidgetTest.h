#pragma once

#include "tests/support/GameTest.h"

/// A canvas in a window of 720 x 1280, so that a pixel is a canvas unit.
class WidgetTest : public GameTest {
protected:
    WidgetTest() {
        options.width = 720;
        options.height = 1280;
    }

    void Show(const std::string& objects) {
        LaunchScene("<Object name='Canvas'><Canvas/>" + objects + "</Object>");
        RunFrames();
    }
    /// The pixel at a point of the canvas, counted from its centre with y up.
    static Vec2 At(float x, float y) { return {360 + x, 640 - y}; }
};

MATCHER_P2(IsNear, x, y, "") {
    *result_listener << "which is " << arg.x << " " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}
