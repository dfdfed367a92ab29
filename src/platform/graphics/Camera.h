#pragma once

#include "platform/scene/Component.h"

/// An orthographic view centred on its object. It fits the window as the canvas does: `height` world units fill the
/// reference screen from top to bottom, and taller or wider windows see more.
class Camera : public Component {
public:
    /// Sees everything that is not under a canvas.
    static inline Ref<Camera> main;

    void Describe(Fields& fields) override;

    float PixelsPerUnit() const;
    /// World units per canvas unit: the scale of a canvas that fills this camera's view.
    float CanvasScale() const;
    /// The part of the world that the window shows.
    Rect View() const;

    Mat4 WorldToScreenMatrix() const;
    Vec2 WorldToScreenPoint(Vec3 world) const;
    /// The point at depth 0 under a window pixel.
    Vec3 ScreenToWorldPoint(Vec2 screen) const;

private:
    void OnEnable() override;

    float _height = 100;
    bool _main = false;
};
