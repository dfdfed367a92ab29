#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BaseCooldownObject;
class FlowerObject;

enum class NeedsGameType { None, Weed, Combing };

/// A care that is played out by touch before its need completes.
class BaseNeedsGame : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("holder", _holder); }

    /// `callback` completes the need.
    virtual void StartGame(Action callback, BaseCooldownObject* baseCooldown) = 0;
    virtual void CompleteGame() = 0;
    virtual void QuitGame() = 0;
    virtual NeedsGameType GetGameType() const = 0;

protected:
    /// Takes the shown flower for the game, and returns false while its model is still on its way: the need can be
    /// pressed in the moment before a new model has loaded.
    bool TakeSettledFlower();
    FlowerObject& Flower() const { return *_flower; }
    /// Puts the care's own screen in place of the main one, with `QuitGame` on the back key, and keeps the flower at
    /// its level: a level-up would swap the model, and all that the game touches on it, from under the player.
    void OpenScreen();
    void CloseScreen();
    void ListenToBackKey();

private:
    Ref<SceneObject> _holder;
    Ref<FlowerObject> _flower;
};

/// Opens the care action of a kind.
class FlowerNeedsController : public Component {
public:
    static inline Ref<FlowerNeedsController> instance;

    void Describe(Fields& fields) override;
    void ActivateMiniGame(NeedsGameType type, const Action& callback, BaseCooldownObject* need);

private:
    void OnCreate() override { instance = this; }

    std::vector<Ref<BaseNeedsGame>> _listNeedsGame;
};
