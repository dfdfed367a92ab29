#pragma once

#include "care/weeding/Swing.h"
#include "platform/scene/Component.h"

class CanvasGroup;
class Image;
class Label;

/// The secateurs over the chosen weed. They open and close idly, and for a cut they open wide, snap shut and return.
class SecatorUI : public Component {
public:
    void Describe(Fields& fields) override;

    void SetPosition(Vec3 position) { Object().SetPosition(position); }
    void ActivateSecator(bool value);
    /// `cut` runs when the blades have closed, and `callback` when they are back.
    void Animate(Action callback, Action cut, Color color);

private:
    void OnUpdate() override;

    void OpenSecator(Action done);
    void CloseSecator(Action done);
    void StartSecator(Action done);
    /// Turns the right blade to `angle` and the left one the other way.
    void TurnBlades(float angle, Action done);
    void MoveCenterAndGlow(const SceneObject& stop, float alpha);
    void SetBlades(float angle);
    void SetGlow(Color color, float alpha);

    Ref<SceneObject> _leftSecator, _rightSecator;
    Ref<SceneObject> _center, _startPoint, _endPoint;
    Ref<CanvasGroup> _leftGlow, _rightGlow;
    Ref<Image> _leftImageGlow, _rightImageGlow;
    float _maxPosition = 0;
    float _minPosition = 0;
    bool _isActivateAnimate = false;
    Swing _idle;
};

/// Shows the tool in use: its picture, how many are left, and how worn the current one is.
class ProgressItemUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetProduct(const std::string& idProduct);
    void UpdateItem(const std::string& idProduct);

private:
    Ref<Label> _count;
    Ref<Image> _itemIcon;
    Ref<Image> _strengthItem;
};
