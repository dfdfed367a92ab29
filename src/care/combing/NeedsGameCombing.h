#pragma once

#include "care/FlowerNeedsController.h"

class Collider;
class FlowerCurl;
class FlowerCurls;
class Label;
class MiniPoolMono;

/// An unseen area of the screen that follows one curl. Each time the comb enters it, the curl fades.
class FlowerCurlTriggetUI : public Component {
public:
    static constexpr float HEALTH_BY_HIT = 0.2f;

    /// A pass that fades the curl; content gives it its sparkle and sound.
    Event<> onStroke;

    void Describe(Fields& fields) override { fields.Optional("onStroke", onStroke); }
    void SetFlowerCurl(FlowerCurl* flowerCurl);

private:
    void OnCreate() override;
    void OnUpdate() override { Follow(); }
    void Follow();
    void OnTriggerEnter(Collider& other);

    Ref<FlowerCurl> _flowerCurl;
};

/// Combing: the player sweeps a comb over the flower's curls until every one is gone.
class NeedsGameCombing : public BaseNeedsGame {
public:
    void Describe(Fields& fields) override;

    void StartGame(Action callback, BaseCooldownObject* baseCooldown) override;
    void CompleteGame() override;
    /// Leaves the curls as they are.
    void QuitGame() override;
    NeedsGameType GetGameType() const override { return NeedsGameType::Combing; }
    /// Brings every curl back, and leaves.
    void QuitButton();

private:
    void OnCombedCurl();
    void UpdateCounter();

    Ref<MiniPoolMono> _poolCurlTrigger;
    /// How many curls are combed out of all.
    Ref<Label> _counter;
    /// Goes back to where it lay when the screen closes.
    Ref<SceneObject> _comb;

    Action _complete;
    Ref<FlowerCurls> _flowerCurls;
    std::vector<Ref<FlowerCurlTriggetUI>> _flowerCurlTriggetUI;
    Vec2 _combHome{0};
};
