/*
 * Derives the projection from one stored window size, so a matrix made before a resize keeps the
 * old middle.
 */
#include "platform/graphics/Screen.h"

#include "platform/scene/PerRun.h"

namespace {

struct Window {
    Vec2 size{540, 960};
};

PerRun<Window> window;

}  // namespace

Vec2 Screen::Size() {
    return window->size;
}

void Screen::SetSize(Vec2 pixels) {
    window->size = glm::max(pixels, 1.0f);
}

float Screen::Scale(Vec2 size, float minHeight) {
    return std::min(size.x / REFERENCE_SIZE.x, size.y / minHeight);
}

Mat4 Screen::Projection(Vec2 center, float pixelsPerUnit) {
    Mat4 matrix(1);
    matrix[0][0] = pixelsPerUnit;
    matrix[1][1] = -pixelsPerUnit;
    // Center (0, 2) at 100 pixels a unit in a window of 540 by 960 shifts by (270, 680), so y = 2
    // lands on 480.
    matrix[3] = Vec4(Size() / 2.0f - center * Vec2(pixelsPerUnit, -pixelsPerUnit), 0, 1);
    return matrix;
}
