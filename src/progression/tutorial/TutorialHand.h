#pragma once

#include "platform/scene/Component.h"

/// The pointing hand. It taps a control or drags between two points, over and over, until it is hidden.
class TutorialHand : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("hand", _hand); }

    void ActivateHand(bool value);
    void Kill();
    /// Follows the target wherever it moves.
    void ClickLoop(Ref<SceneObject> target);
    /// Between two world positions; `time` is the length of one round.
    void DragHandLoop(Vec3 startPosition, Vec3 endPosition, float time);
    void DragHand(Vec3 startPosition, Vec3 endPosition, float time, Action onComplete);
    void AnimatorMove(Vec3 startPosition, Vec3 endPosition, float time, Action onComplete);
    void AnimationScale(float scale, float time, Action onComplete);
    void MoveTotarget(const SceneObject& target);

private:
    void OnLateUpdate() override;

    Ref<SceneObject> _hand;
    Ref<SceneObject> _target;
};
