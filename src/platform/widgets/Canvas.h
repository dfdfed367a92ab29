#pragma once

#include <optional>

#include "platform/graphics/Drawable.h"
#include "platform/widgets/Fitter.h"

class Camera;

/// The root of an interface. It fills its camera's view with a rectangle of at least 720 x 1280 units, which grows
/// along one axis on taller or wider screens.
/// A canvas inside another gives its tree a sorting order of its own and, with `minHeight`, a scale of its own: what
/// stands over a painted scene keeps to that scene's scale while the pages around it keep their text large. With `keep`
/// it shrinks its tree as far as a short screen needs to show that object whole, `margin` units (`x y`) from the edges;
/// one hung from the top keeps its top where it stands in the outer canvas and shrinks towards it. A centred one with
/// `clear` keeps that many of the outer canvas's units free at the top, where a page has its title, and stands lower
/// than the middle where it must. Either stands free in the middle, over the title, where keeping under it would
/// shrink it much further.
class Canvas : public Drawable, public Fitter {
public:
    void Describe(Fields& fields) override;
    void Enclose(DrawState& state) override;

    /// Window pixels per canvas unit.
    float ScaleFactor() const;
    /// The canvas that this one lies in, if any.
    const Canvas* Outer() const { return _outer.Get(); }
    /// The part that no notch or system bar covers, as fractions of the canvas from its bottom left.
    Rect SafeArea() const;

    Vec3 ScreenToWorld(Vec2 screen) const;
    Vec2 WorldToScreen(Vec3 world) const;

private:
    void OnCreate() override;
    void OnEnable() override { StartFitting(*this); }
    bool Refit() override;
    bool ScalesByItself() const { return _outer && (_minHeight || _keep); }
    struct Placing {
        float scale;
        /// How many window pixels the kept object stands below the top, or 0 where it stands free in the middle.
        float below;
    };
    Placing Place() const;
    /// How far below the top, in the outer canvas's units, the kept object hangs; 0 unless it hangs from the top.
    float HungDrop() const;

    Ref<Camera> _camera;
    Ref<Canvas> _outer;
    std::optional<float> _minHeight;
    Ref<SceneObject> _keep;
    /// Across and from top to bottom, on each side.
    Vec2 _margin{0};
    float _clear = 0;
    mutable std::optional<float> _drop;
};

/// Fades its object's whole tree, and can make that tree transparent to fingers. Fading alone does not.
class CanvasGroup : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Enclose(DrawState& state) override { state.alpha *= _alpha; }

    float Alpha() const { return _alpha; }
    void SetAlpha(float alpha) { _alpha = Clamp01(alpha); }
    bool BlocksTouch() const { return _blocksTouch; }
    void SetBlocksTouch(bool blocks) { _blocksTouch = blocks; }

private:
    float _alpha = 1;
    bool _blocksTouch = true;
};

/// Nothing in its object's tree is seen or touched outside the object's rectangle.
class Clip : public Drawable {
public:
    void Enclose(DrawState& state) override;
};

/// The box in window pixels around a rectangle of an object's own space.
Rect ScreenBox(const Rect& local, const Mat4& toScreen);
