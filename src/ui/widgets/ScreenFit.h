#pragma once

#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

/// Measures, when the scene starts, how the reference layout compares with the screen's root rectangle.
class ScaleSize : public Component {
public:
    /// The layout's size divided by the screen's: below 1 along an axis on which the screen is larger.
    static Vec2 ScaleDifference() { return _scaleDifference->value_or(Vec2(1)); }

    void Describe(Fields& fields) override;

private:
    void OnCreate() override { *_scaleDifference = _sizeLayout / _rectTransform->Size(); }

    static inline PerRun<std::optional<Vec2>> _scaleDifference;
    Ref<SceneObject> _rectTransform;
    Vec2 _sizeLayout{1};
};

/// Grows its object with a taller screen: a rectangle's size, or else the scale.
class ChangeScaleByDifference : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnCreate() override;

    bool _changeScale = false;
    bool _checkDelta = false;
    float _delta = 1;
};

/// Spreads its object's place and scale out with a taller screen.
class ChangeScalePositionByDifference : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    bool _position = false;
    bool _scale = false;
    bool _positionByY = false;
};

/// Shrinks its object, about its pivot, until a scene of `width` units across fits its parent's rectangle: a game's
/// board that must be whole on a narrow screen. It never grows it.
class FitWidth : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnLateUpdate() override;

    float _width = 720;
};

/// The canvas units that the screen has above the reference height: none on a squat screen.
float HeightBeyondReference();

/// Lowers its object by half the height that a screen has beyond the reference, so that on a tall screen the room and
/// what stands in it keep their place above the dock rather than leaving a band of bare wall below the sill. On a
/// camera it raises the view instead, which lowers the world that the camera sees.
class SinkOnTallScreen : public Component {
private:
    void OnCreate() override { _rest = Object().LocalPosition(); }
    // Every frame, as the window may change its shape while the game runs.
    void OnLateUpdate() override;

    Vec3 _rest{0};
};

/// Reaches up into the height that a tall screen has beyond the reference, its foot staying where it stands: the
/// window, its sky and its curtains grow taller rather than leaving a band of bare wall above them. With `lengthen`
/// false it only rises by as much, as what hangs at the top of what grows.
class ReachUpOnTallScreen : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("lengthen", _lengthen); }

private:
    // After the picture has given the object its own size.
    void OnStart() override;
    void OnLateUpdate() override;

    bool _lengthen = true;
    std::optional<std::pair<Vec3, Vec2>> _rest;
};

/// Anchors a rectangle to the part of the screen that no notch or system bar covers.
class SaveZone : public Component {
public:
    void Describe(Fields& fields) override { fields.Optional("parentRectTransform", parentRectTransform); }

private:
    void OnStart() override;

    Ref<SceneObject> parentRectTransform;
};
