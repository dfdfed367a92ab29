/*
 * Shows the cover on creation and takes it away after a short delay. Three things can start that
 * delay: the flowers' loaded event, a start flag still at zero, or an inventory without flowers.
 */
#include "core/startup/LoadScreen.h"

#include "core/Storage.h"
#include "economy/inventory/InventoryController.h"

namespace {

constexpr float HIDE_DELAY = 0.5f;

}  // namespace

REGISTER_COMPONENT(LoadScreen);

void LoadScreen::Describe(Fields& fields) {
    fields.Required("containder", _containder);
}

void LoadScreen::OnCreate() {
    _containder->SetActive(true);
    InventoryController::OnFlowerLoaded.Add(this, &LoadScreen::WaitHalSeconds);
    if (Storage::Get<int>(KEY_FOR_START_GAME) == 0) WaitHalSeconds();
}

void LoadScreen::OnStart() {
    // A damaged inventory can have lost its flowers, and then no model will ever arrive.
    if (InventoryController::instance->GetFlowers().empty()) WaitHalSeconds();
}

void LoadScreen::WaitHalSeconds() {
    // More than one of the triggers can fire, and the first one wins. A second wait would raise
    // the event again.
    if (_wait) return;
    _wait = After(HIDE_DELAY, [this] {
        _containder->SetActive(false);
        OnFlowerWasLoaded.Raise();
        Object().Destroy();
    });
}
