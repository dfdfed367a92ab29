#pragma once

#include "economy/shop/FlowerMute.h"
#include "platform/scene/Component.h"

class EnergyUI;
class HorizontalEndlessGrid;
class IEndlessGridSelectCell;
class MiniPoolMono;
class SelectableButtonController;

/// The mini-game menu: a game, a flower and a difficulty to choose. During a play its object is hidden, while its
/// backdrop and its place on the back-key stack stay.
class MiniGameUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// `fromGame` is the return from a play, for which the main interface is hidden already.
    void ShowMenu(bool fromGame);
    void HideMenu();
    void Play();

    void ShowNeedEnergy();
    void HideNeedEnergy();
    void ShowAds();
    void OpenShop();

    void ShowRules() { rules->SetActive(true); }
    void HideRules() { rules->SetActive(false); }

private:
    void OnEnable() override;
    void OnStart() override;
    /// Rebuilds the flower carousel when the number of owned flowers has changed.
    void Init();

    Ref<MiniPoolMono> _miniPoolGame;
    Ref<HorizontalEndlessGrid> _horizontalGameEndlessGrid;
    Ref<SelectableButtonController> sbChooseComplexity;
    Ref<MiniPoolMono> _miniPoolFlower;
    Ref<HorizontalEndlessGrid> _horizontalEndlessGrid;
    Ref<SceneObject> needMoreEnergy;
    Ref<SceneObject> rules;
    Ref<SceneObject> money;
    Ref<SceneObject> background;
    std::vector<Ref<EnergyUI>> _energyUI;

    std::vector<Ref<IEndlessGridSelectCell>> _gridMiniGameFlowerSelects;
    std::size_t _countFlower = 0;
    FlowerMute _flowerMute;
};
