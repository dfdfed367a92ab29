/*
 * Opens touch-played care games and swaps their screen with the main interface. The controller
 * picks a game by type; a game takes the shown flower with `TakeSettledFlower` before
 * `OpenScreen`, which uses it, and undoes that with `CloseScreen`.
 */
#include "care/FlowerNeedsController.h"

#include "care/hud/FlowerMainUI.h"
#include "economy/wardrobe/InventoryLookItem.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/speech/FlowerChatUI.h"
#include "ui/EscapeController.h"

bool BaseNeedsGame::TakeSettledFlower() {
    _flower = FlowerController::Shown();
    return _flower->IsModelSettled();
}

void BaseNeedsGame::OpenScreen() {
    InventoryLookItem::instance->HideInventory();
    ListenToBackKey();
    FlowerMainUI::instance->HideInterface();
    FlowerChatUI::instance->ForceHideMessage();
    _holder->SetActive(true);
    _flower->SetCanLevelUp(false);
}

void BaseNeedsGame::CloseScreen() {
    // The registered callback holds this game's pointer, so closing must withdraw it.
    EscapeController::instance->UnregisterOnEscape(this);
    _holder->SetActive(false);
    FlowerMainUI::instance->ShowInterface();
    _flower->SetCanLevelUp(true);
}

void BaseNeedsGame::ListenToBackKey() {
    EscapeController::instance->RegisterOnEscape(this, [this] { QuitGame(); });
}

void FlowerNeedsController::Describe(Fields& fields) {
    fields.Required("listNeedsGame", _listNeedsGame);
}

void FlowerNeedsController::ActivateMiniGame(NeedsGameType type, const Action& callback, BaseCooldownObject* need) {
    // The callback and the need go to each game of the type; a type without a game does nothing.
    for (const Ref<BaseNeedsGame>& game : _listNeedsGame) {
        if (game->GetGameType() == type) game->StartGame(callback, need);
    }
}

REGISTER_COMPONENT(FlowerNeedsController);
