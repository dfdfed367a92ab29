#pragma once

#include "platform/scene/Component.h"

class Animator;

/// The ant: it walks the paths it is given, and fidgets now and then while it waits.
class AntAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    /// After a moment for the petals to settle, walks from point to point.
    Routine MovePoint(std::vector<Ref<SceneObject>> listPoints);

private:
    void OnEnable() override { SetWalking(false); }
    void OnDisable() override;
    void OnUpdate() override;
    void SetWalking(bool walking);

    Ref<Animator> _animator;
    float _timeForActivateAdditional = 5;
    float _currentTimeAnimation = 0;
    bool _walking = false;
};
