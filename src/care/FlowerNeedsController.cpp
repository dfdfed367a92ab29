#include "care/FlowerNeedsController.h"

void FlowerNeedsController::Describe(Fields& fields) {
    fields.Required("listNeedsGame", _listNeedsGame);
}

void FlowerNeedsController::ActivateMiniGame(NeedsGameType type, const Action& callback, BaseCooldownObject* need) {
    for (const Ref<BaseNeedsGame>& game : _listNeedsGame) {
        if (game->GetGameType() == type) game->StartGame(callback, need);
    }
}

REGISTER_COMPONENT(FlowerNeedsController);
