/*
 * Runs the choice of a first flower, from the buttons on offer to the planting. An OnSelectFlower
 * passes its catalogue id to SetNewFlower, which keeps it and shows the matching texts.
 * OnPointerDown starts a hold that OnUpdate measures against _waitTime, and a full hold with a
 * chosen id ends in Plant. The stored start flag ties both ends together: OnCreate shows the
 * screen only while it is zero and the inventory is empty, and Plant sets it to one.
 */
#include "flower/choice/ChooseNewFlowerController.h"

#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/LoadScreen.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"
#include "services/AnalyricsWrapper.h"
#include "ui/SelectableButton.h"
#include "ui/sound/SoundsButton.h"

namespace {

/// One of the flowers on offer.
class OnSelectFlower : public Component {
    void Describe(Fields& fields) override {
        fields.Required("selectFlower", _selectFlower);
        fields.Required("controller", _controller);
        fields.Required("idFlower", idFlower).Names("catalogue id");
    }
    void OnEnable() override { _selectFlower->onChoose.Add(this, &OnSelectFlower::OnChooseFlower); }
    void OnDisable() override { _selectFlower->onChoose.RemoveAll(this); }
    void OnChooseFlower() { _controller->SetNewFlower(idFlower); }

    Ref<SelectableButton> _selectFlower;
    Ref<ChooseNewFlowerController> _controller;
    std::string idFlower;
};

}  // namespace

REGISTER_COMPONENT(ChooseNewFlowerController);
REGISTER_COMPONENT(OnSelectFlower);

void ChooseNewFlowerController::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("flowerName", _flowerName);
    fields.Required("description", _description);
    fields.Required("progress", _progress);
    fields.Optional("waitTime", _waitTime);
    fields.Check(_waitTime > 0, "waitTime must be positive");
    fields.Action("OnPointerDown", &ChooseNewFlowerController::OnPointerDown);
    fields.Action("OnPointerUp", &ChooseNewFlowerController::OnPointerUp);
}

void ChooseNewFlowerController::OnCreate() {
    // Both conditions must hold: a set flag hides the screen even with an empty inventory, and an
    // owned flower hides it even without the flag.
    const bool isFirstStart =
        Storage::Get<int>(LoadScreen::KEY_FOR_START_GAME) == 0 && InventoryController::instance->GetFlowers().empty();
    _container->SetActive(isFirstStart);
    if (isFirstStart) TutorialController::instance->StartFirstTutorial();
}

void ChooseNewFlowerController::SetNewFlower(const std::string& id) {
    _choosenFlowerId = id;
    _flowerName->SetText(LocalizationManager::Get(id));
    _description->SetText(LocalizationManager::Get(id + "_description"));
}

void ChooseNewFlowerController::OnPointerUp() {
    _onPress = false;
    _currentTime = 0;
    _progress->SetFillAmount(0);
}

void ChooseNewFlowerController::OnUpdate() {
    if (!_onPress) return;
    _currentTime += Time::Delta();
    // With a _waitTime of 2 and half a second held, the fill is 0.25. The check in Describe keeps
    // the divisor above zero.
    _progress->SetFillAmount(_currentTime / _waitTime);
    if (_currentTime < _waitTime) return;
    // The press is cleared before planting, so one hold plants at most once. Without a chosen
    // flower the progress just empties and the player has to press anew.
    OnPointerUp();
    if (!_choosenFlowerId.empty()) Plant();
}

void ChooseNewFlowerController::Plant() {
    Storage::Set(LoadScreen::KEY_FOR_START_GAME, 1, true, true);
    AnalyricsWrapper::SendChooseFlower(_choosenFlowerId);
    // A flower that is already owned is not granted a second time.
    if (!InventoryController::instance->ContainsItem(_choosenFlowerId)) MarketController::Grant(_choosenFlowerId);
    SoundsButton::instance->Ground();
    _container->SetActive(false);
    OnPlantFlower.Raise();
}
