#pragma once

#include "minigames/MiniGameTypes.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class Sprite;

/// The window after a game: victory or defeat, the happiness gained, and the ways back to the menu or into the game.
class ResultUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// `max` says that the flower could not have become any happier.
    void ShowReward(Ref<Sprite> chooseflower, TypeEndGame type, int rewardHappiness, bool max);
    void ShowRemoveBonus(bool activate) { _bonuseRemove->SetActive(activate); }
    void Exit();
    /// Plays again for one energy. Without any, the window stays and the menu's offer comes up over it.
    void Restart();

private:
    void OnDisable() override { ShowRemoveBonus(false); }
    void Close();

    Ref<Label> result;
    Ref<Label> reward;
    Ref<SceneObject> victory;
    Ref<SceneObject> defeat;
    Ref<Image> chooseFlower;
    Ref<SceneObject> _bonuseRemove;
};
