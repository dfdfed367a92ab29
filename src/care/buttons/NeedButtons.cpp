#include "care/BaseCooldownObject.h"
#include "core/localization/LocalizationManager.h"
#include "flower/FlowerObject.h"
#include "flower/ShownFlowerView.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace {

/// A button that meets one need of the shown flower, and shows that need's countdown while it cannot.
class TimerButton : public ShownFlowerView {
protected:
    explicit TimerButton(FlowerCareType kind) : _kind(kind) {}

private:
    void Describe(Fields& fields) override {
        fields.Required("timerImage", _timerImage);
        fields.Required("timerText", _timerText);
        fields.Required("timerHolder", _timerHolder);
        fields.Required("button", _button);
        fields.Action("ClickButton", &TimerButton::ClickButton);
    }

    void OnChangeFlower(FlowerObject&) override {
        Watch(Need().leftTime, [this] { UpdateTimers(); });
        Watch(Need().use, [this] { UpdateTimers(); });
        UpdateTimers();
    }

    void ClickButton() {
        if (CurrentFlower()) Need().Use();
    }

    void UpdateTimers() {
        const bool counting = !Need().IsDue();
        _button->SetInteractable(!counting);
        _timerHolder->SetActive(counting);
        _timerImage->SetFillAmount(Need().CurrentPercent());
        if (counting) _timerText->SetText(Need().CurrentTimer());
    }

    BaseCooldownObject& Need() const { return *CurrentFlower()->Need(_kind); }

    FlowerCareType _kind;
    Ref<Image> _timerImage;
    Ref<Label> _timerText;
    Ref<SceneObject> _timerHolder;
    Ref<Button> _button;
};

struct WaterButton : TimerButton {
    WaterButton() : TimerButton(FlowerCareType::Water) {}
};
struct LoveButton : TimerButton {
    LoveButton() : TimerButton(FlowerCareType::Love) {}
};
struct ComplimentButton : TimerButton {
    ComplimentButton() : TimerButton(FlowerCareType::Compliment) {}
};

/// Base of the views that change when one of some needs falls due or is met.
class DueNeedsView : public ShownFlowerView {
protected:
    explicit DueNeedsView(std::vector<FlowerCareType> kinds) : _kinds(std::move(kinds)) {}
    virtual void Show(bool anyIsDue) = 0;

private:
    void OnChangeFlower(FlowerObject& newFlower) override {
        for (const FlowerCareType kind : _kinds) {
            BaseCooldownObject* need = newFlower.Need(kind);
            if (!need) continue;
            Watch(need->readyToUse, [this] { Check(); });
            Watch(need->use, [this] { Check(); });
        }
        Check();
    }

    void Check() {
        Show(std::ranges::any_of(_kinds, [this](FlowerCareType kind) {
            return CurrentFlower()->IsDue(kind) && CurrentFlower()->Need(kind)->CanShow();
        }));
    }

    std::vector<FlowerCareType> _kinds;
};

/// Bars a button while the shown flower is in weeds. A tap on it then lets the flower say why, so that a greyed
/// control never leaves the player guessing.
class DeactivateButton : public DueNeedsView {
public:
    DeactivateButton() : DueNeedsView({FlowerCareType::Weed}) {}

private:
    void Describe(Fields& fields) override {
        fields.Required("button", _button);
        fields.Required("why", _why).Names("text key");
    }
    void OnCreate() override {
        _button->onRefused.Add(this, [this] {
            if (CurrentFlower()) CurrentFlower()->Speak(LocalizationManager::Get(_why), true);
        });
        DueNeedsView::OnCreate();
    }
    void Show(bool weeds) override { _button->SetInteractable(!weeds); }

    Ref<Button> _button;
    std::string _why;
};

/// Shows the soil as tired while it needs changing or feeding.
class Wold : public DueNeedsView {
public:
    Wold() : DueNeedsView({FlowerCareType::Ground, FlowerCareType::Fertilizer}) {}

private:
    void Describe(Fields& fields) override { fields.Required("woldPot", _woldPot); }
    void Show(bool tired) override { _woldPot->SetActive(tired); }

    Ref<SceneObject> _woldPot;
};

/// Shows the pot as dry while the flower is thirsty, and with water in it otherwise.
class WaterWold : public DueNeedsView {
public:
    WaterWold() : DueNeedsView({FlowerCareType::Water}) {}

private:
    void Describe(Fields& fields) override {
        fields.Required("woldPot", _woldPot);
        fields.Optional("waterWaves", _waterWaves);
    }
    void Show(bool dry) override {
        _woldPot->SetActive(dry);
        for (const Ref<SceneObject>& wave : _waterWaves) wave->SetActive(!dry);
    }

    Ref<SceneObject> _woldPot;
    std::vector<Ref<SceneObject>> _waterWaves;
};

}  // namespace

REGISTER_COMPONENT(WaterButton);
REGISTER_COMPONENT(LoveButton);
REGISTER_COMPONENT(ComplimentButton);
REGISTER_COMPONENT(DeactivateButton);
REGISTER_COMPONENT(Wold);
REGISTER_COMPONENT(WaterWold);
