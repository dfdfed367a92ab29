#pragma once

#include <vector>

#include "flower/FlowerTypes.h"
#include "platform/scene/Component.h"

class Animator;
class CharacterRenderer;

/// The view of the flower on two roots that runs and stands in for the player's flower in the mini-games.
class RunnerFlowerAnimation : public Component {
public:
    void Describe(Fields& fields) override;

    void ChangeIdle(float value);
    void StartJump();
    void EndJump();
    void Hit();
    /// A kind without a texture leaves the model as it is.
    void SetFlowerTexture(FlowerType type);

private:
    Ref<Animator> _animator;
    /// Every layer of the model, unless content names some.
    std::vector<Ref<CharacterRenderer>> _listRenderer;
};

/// Gives a running flower one fixed kind when it starts.
class SetFlowerTexture : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnStart() override;

    Ref<RunnerFlowerAnimation> _runnerFlowerAnimation;
    FlowerType _flowerType = FlowerType::None;
};
