/*
 * Derives the camera's view from one figure, the number of window pixels per world unit: the
 * matrix, the visible rectangle and both conversions work it out anew from `Screen` at each call,
 * so they stay in step when the window changes.
 */
#include "platform/graphics/Camera.h"

#include "platform/graphics/Screen.h"

REGISTER_COMPONENT(Camera);

void Camera::Describe(Fields& fields) {
    fields.Optional("height", _height);
    fields.Optional("main", _main);
    fields.Check(_height > 0, "height must be above 0");
}

void Camera::OnEnable() {
    if (_main) main = this;
}

float Camera::PixelsPerUnit() const {
    return Screen::Scale() / CanvasScale();
}

float Camera::CanvasScale() const {
    return _height / Screen::REFERENCE_SIZE.y;
}

Rect Camera::View() const {
    const Vec2 center = Object().Position(), half = Screen::Size() / (2 * PixelsPerUnit());
    return {center - half, center + half};
}

Mat4 Camera::WorldToScreenMatrix() const {
    return Screen::Projection(Object().Position(), PixelsPerUnit());
}

Vec2 Camera::WorldToScreenPoint(Vec3 world) const {
    return WorldToScreenMatrix() * Vec4(world, 1);
}

Vec3 Camera::ScreenToWorldPoint(Vec2 screen) const {
    // Window y runs down and world y runs up, hence the sign flip.
    const Vec2 offset = (screen - Screen::Size() / 2.0f) / PixelsPerUnit();
    return {Vec2(Object().Position()) + Vec2(offset.x, -offset.y), 0};
}
