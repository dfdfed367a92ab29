#pragma once

#include <vector>

#include "platform/scene/Component.h"

class BaseCooldownObject;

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
    /// Puts the care's own screen in place of the main one, with `QuitGame` on the back key.
    void OpenScreen();
    void CloseScreen();
    void ListenToBackKey();

private:
    Ref<SceneObject> _holder;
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
