#pragma once

#include "care/FlowerNeedsController.h"

class FlowerScratch;
class FlowerScratchController;
class Label;
class ProgressItemUI;
class SecatorUI;
class StrengthScratchUI;

/// Weeding: the player picks a weed and stops the meter, whose zone decides the hits and the wear of the tool. Nothing
/// can be chosen or left while the blades move.
class NeedsGameWeed : public BaseNeedsGame {
public:
    /// `Greed` is the green, best zone.
    enum class ProgressType { None, Yellow, Greed, Red };

    /// A zone of the meter, from its start up to but not including its end.
    struct ProgressCut {
        void Describe(Fields& fields);

        float startProgress = 0;
        float endProgress = 0;
        ProgressType progressType = ProgressType::None;
        int strengthByCut = 0;
    };

    void Describe(Fields& fields) override;

    void StartGame(Action callback, BaseCooldownObject* baseCooldown) override;
    void CompleteGame() override;
    /// Asks before leaving.
    void QuitGame() override;
    NeedsGameType GetGameType() const override { return NeedsGameType::Weed; }
    void ExitFromGame();

private:
    void ClickWeed(FlowerScratch* flowerScratch);
    void Aim();
    void CutFlowerWeed();
    void CutExallent();
    void CutAction(const ProgressCut& progressCut);
    void HideExallent();
    void UpdateMessage();

    void ShowWarningMessage();
    void ClickButton();
    void Accept();
    std::vector<std::string> Tools() const;

    Ref<StrengthScratchUI> _bottomPanel;
    std::vector<ProgressCut> _progressCuts;
    Ref<SecatorUI> _secatorUI;
    Ref<ProgressItemUI> _progressItemUI;
    Ref<SceneObject> _helpMessage;
    Ref<Label> _needWeed;
    Ref<SceneObject> _exalentLabel;

    Action _complete;
    Ref<BaseCooldownObject> _baseCooldownObject;
    Ref<FlowerScratchController> _weeds;
    Ref<FlowerScratch> _flowerScratch;
    bool _canChangeWeed = true;
    bool _isExallent = false;
    RoutineHandle _exallentCorotune;
};
