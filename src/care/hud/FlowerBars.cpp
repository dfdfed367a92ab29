#include "events/EventController.h"
#include "flower/FlowerObject.h"
#include "flower/ShownFlowerView.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"

namespace {

/// The happiness of the shown flower, with a mark while a special need is due. A rise swells the bar as it fills.
class HappynnesBar : public ShownFlowerView {
    static constexpr float STEP_SECONDS = 0.5f;
    static constexpr float SWELL = 1.1f;

    void Describe(Fields& fields) override {
        fields.Required("timerImage", _timerImage);
        fields.Required("red", _red);
        fields.Optional("activateClever", _activateClever);
    }

    void OnChangeFlower(FlowerObject& newFlower) override {
        Watch(newFlower.changeHappyness, [this] { UpdateHappyness(); });
        Watch(newFlower.OnChangeSpecial, [this](bool need) { SpecailNeeds(need); });
        UpdateHappyness();
        SpecailNeeds(newFlower.IsSpecialActive());
        if (!EventController::IsActive("SaintPatrick2020")) return;
        for (const Ref<SceneObject>& clover : _activateClever)
            clover->SetActive(newFlower.Type() == FlowerType::Begoniya);
    }

    void SpecailNeeds(bool need) { _red->SetActive(need); }

    void UpdateHappyness() {
        Tween::Kill(this);
        const float fill = CurrentFlower()->PercentHappyness() / 100;
        if (fill <= _timerImage->FillAmount()) {
            _timerImage->SetFillAmount(fill);
            // A rise that was cut short must not leave the bar swollen.
            Object().SetLocalScale(1);
            return;
        }
        Tween::Scale(Object(), SWELL, STEP_SECONDS).SetTarget(this);
        Tween::Property(_timerImage, &Image::FillAmount, &Image::SetFillAmount, fill, STEP_SECONDS)
            .SetDelay(STEP_SECONDS)
            .SetTarget(this);
        Tween::Scale(Object(), 1, STEP_SECONDS).SetDelay(2 * STEP_SECONDS).SetTarget(this);
    }

    Ref<Image> _timerImage;
    Ref<SceneObject> _red;
    /// Worn by the begonia's bar during the clover days.
    std::vector<Ref<SceneObject>> _activateClever;
};

/// The growth bar of the shown flower. Hidden once the flower can grow no further.
class LevelUI : public ShownFlowerView {
    void Describe(Fields& fields) override {
        fields.Required("levelImage", _levelImage);
        fields.Required("holder", _holder);
    }

    void OnChangeFlower(FlowerObject& newFlower) override {
        Watch(newFlower.OnChengeProgress, [this](float progress, bool maxLevel) { UpdateLevel(progress, maxLevel); });
        Watch(newFlower.OnChangeLevel, [this] { OnChangeLevel(); });
        OnChangeLevel();
    }

    void OnChangeLevel() { UpdateLevel(CurrentFlower()->CurrentProgressToLevelUp(), CurrentFlower()->IsMaxLevel()); }

    void UpdateLevel(float currentProgress, bool maxLevel) {
        _holder->SetActive(!maxLevel);
        _levelImage->SetFillAmount(currentProgress);
    }

    Ref<Image> _levelImage;
    Ref<SceneObject> _holder;
};

}  // namespace

REGISTER_COMPONENT(HappynnesBar);
REGISTER_COMPONENT(LevelUI);
