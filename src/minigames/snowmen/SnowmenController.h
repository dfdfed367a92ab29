#pragma once

#include "economy/shop/FlowerMute.h"
#include "minigames/IFlowerGame.h"
#include "minigames/snowmen/DressItem.h"
#include "minigames/snowmen/SnowmenMarks.h"

class DropObjectWithPoint;
class EnergyUI;

/// Dress a snowman like its twin before the time is up, in rounds that grow shorter. It has a screen, an energy and a
/// currency of its own: `Init` opens the screen, and a game reports no end to the launcher.
class SnowmenController : public IFlowerGame {
public:
    using ItemInfo = SnowmanItemInfo;

    static constexpr const char* KEY_FOR_SNOWMEN = "SnowmenTutorial2";

    void Describe(Fields& fields) override;

    TypeMiniGame GetTypeGame() const override { return TypeMiniGame::SnowmenDress; }
    void Init() override;
    void StartGame() override;
    void EndGame() override {}
    void Quit() override;

    void ActivateButton() { _buttonStart->SetActive(true); }
    void ShowAds();
    void ShowNeedEnergy();
    void HideNeedEnergy() { _needMoreEnergy->SetActive(false); }

    /// The ids of the hat and the scarf that this round asks for.
    const std::vector<std::string>& NeededEquipSnowmen() const { return _listNeededEquipSnowmen; }

private:
    void ShowIdle();
    void ShowPlayObjects(bool shown);
    void BeginTutorial();
    void OnCompleteTutorial(const std::string& id);

    void ResetSnowmen();
    void ClearRound();
    bool IsDressed() const;
    Routine PlayRounds();

    std::vector<Ref<EnergyUI>> _energyUI;
    std::vector<ItemInfo> _listTopItems;
    std::vector<ItemInfo> _listBottomItems;
    Ref<MiniPoolMono> _miniPoolDressItem;
    Ref<Image> _topPoint;
    Ref<Image> _middlePoint;
    std::vector<Ref<DropObjectWithPoint>> _listDropObjects;
    Ref<DropObjectWithPoint> _snowemen;
    int _countRandomItems = 5;
    int _maxRounds = 5;
    float _timeToEnd = 10;
    Ref<Label> _timer;
    Ref<MiniPoolMono> _poolCorrect;
    Ref<SceneObject> _blockPaanel;
    Ref<SnowmenEndRoundUI> _snowmenEndRoundUI;
    Ref<SceneObject> _buttonStart;
    std::vector<Ref<SceneObject>> _listActivateObjects;
    Ref<SceneObject> _needMoreEnergy;

    std::vector<Ref<DressItem>> _dressItem;
    std::vector<std::string> _listNeededEquipSnowmen;
    SnowmenDressCorrectUI::List _listCorrectUI;
    FlowerMute _flowerMute;
};
