#pragma once

#include "platform/scene/Component.h"

class MiniPoolMono;
class UIAnimator;

/// One butterfly, whose tween sequence flies it to the left.
class ButterflyAnimation : public Component {
public:
    void Describe(Fields& fields) override;
    void ActivateAnimation();

private:
    Ref<UIAnimator> _uianimator;
};

/// Lets a butterfly in from the left or the right.
class SpawnButterFly : public Component {
public:
    void Describe(Fields& fields) override;
    /// It starts above a side's lower point by a world height between those of the side's two points.
    void SpawnButterfly();

private:
    Ref<MiniPoolMono> _butterflyPool;
    Ref<SceneObject> _leftUp;
    Ref<SceneObject> _leftDown;
    Ref<SceneObject> _rightUp;
    Ref<SceneObject> _rightDown;
};
