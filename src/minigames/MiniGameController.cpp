/*
 * Turns the menu's choice of game, difficulty and flower into a play, and settles it when the game
 * reports back. Play finds or clones the game, spends one energy, then sets the game up and starts
 * it. The choice stays in the controller, because EndGame reads the same fields to pay for that
 * play. A win goes on to PayWin; other results only show the result window. Games are kept after
 * first use, so a later play gets the same object with a new difficulty and flower.
 */
#include "minigames/MiniGameController.h"

#include "core/clock/TimerSystem.h"
#include "economy/inventory/InventoryController.h"
#include "economy/rewards/Reward.h"
#include "events/EventController.h"
#include "flower/FlowerObject.h"
#include "minigames/IFlowerGame.h"
#include "minigames/menu/MiniGameUI.h"
#include "minigames/menu/ResultUI.h"
#include "platform/device/Log.h"
#include "services/ads/AdsController.h"
#include "ui/sound/SoundsButton.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(MiniGameController);

void MiniGameController::Describe(Fields& fields) {
    fields.Required("currentActivateMiniGame", currentActivateMiniGame)
        .Names("template", PATH_MINI_GAME)
        .Names("picture")
        .Names("text key", "Game_")
        .Names("text key", "Rules_");
    fields.Required("currentComplexity", currentComplexity);
    fields.Required("ui", ui);
    fields.Required("resultUI", resultUI);
    fields.Required("minigameContainer", _minigameContainer);
}

void MiniGameController::ChooseFlower(FlowerObject* flower) {
    chooseTulla = flower;
}

Ref<IFlowerGame> MiniGameController::FindOrLoad(TypeMiniGame kind) {
    const auto made = std::ranges::find(listMiniGame, kind, &IFlowerGame::GetTypeGame);
    if (made != listMiniGame.end()) return *made;

    const std::string path = fmt::format("{}{}", PATH_MINI_GAME, EnumName(kind));
    const Ref<IFlowerGame> original = Resources::Find<IFlowerGame>(path);
    if (!original || original->GetTypeGame() != kind) {
        Log::Fault("'{}' is missing, or is another game", path);
        return {};
    }
    // Hidden before cloning, so the copy starts hidden too and appears only when StartGame shows
    // it.
    original->Object().SetActive(false);
    return listMiniGame.emplace_back(Clone(original, _minigameContainer));
}

bool MiniGameController::Play() {
    Energy& energy = TimerSystem::instance->energy;
    const Ref<IFlowerGame> game = FindOrLoad(chooseGame);
    // The order matters: a missing game ends the test before GetEnergy, so it costs no energy.
    if (!game || !energy.GetEnergy(1)) return false;

    _currentMiniGame = game;
    game->SetComplexity(chooseComplexity);
    game->SetFlowerType(chooseTulla->Type());
    game->Init();
    game->StartGame();
    if (energy.CurrenEnergy() == 0) AdsController::instance->LoadAds(ADS_ID);
    return true;
}

void MiniGameController::EndGame(TypeEndGame result) {
    AnalyricsWrapper::SendPlayGame(chooseGame, chooseComplexity, result);
    AnalyricsWrapper::SendPlayGameCheck(chooseGame, chooseComplexity, result);
    // Read before the event, so that nothing a listener does to the flower changes what this win
    // can pay.
    const int happinessRoom = chooseTulla->GetCanAddHappiness();
    OnEndGame.Raise(chooseGame, result, chooseComplexity);

    if (result == TypeEndGame::Win) return PayWin(happinessRoom);
    resultUI->ShowReward(chooseTulla->FlowerSettings().imageGlumFlower, result, 0, false);
    resultUI->ShowRemoveBonus(_currentMiniGame->LosesBonus());
}

void MiniGameController::PayWin(int happinessRoom) {
    SoundsButton::instance->Win();
    const int cap = HappinessFor(chooseComplexity);
    // After a Hard win, a flower with room for 4 gets min(4, 6) = 4, and the result window is told
    // that the room was below the cap.
    const int happiness = std::min(happinessRoom, cap);
    chooseTulla->SetHappiness(static_cast<float>(happiness));
    // Before the prizes' box, which lies over it and so must be the first that the back key closes.
    resultUI->ShowReward(chooseTulla->FlowerSettings().imageLittleFlower, TypeEndGame::Win, happiness,
                         happinessRoom < cap);

    std::vector<Reward> prizes;
    // The formula gives Easy 4 * 1 - 4 = 0, Medium 4 and Hard 8, so an Easy win outside the event
    // leaves the list empty and no box opens.
    if (const int sunlight = SunlightFor(chooseComplexity); sunlight > 0) {
        prizes.emplace_back(RewardInfo{std::string(EnumName(MoneyType::Sunlight)), sunlight});
    }
    if (EventController::IsActive(EventController::HALLOWEEN)) {
        prizes.emplace_back(RewardInfo{EVENT_PRIZE, EventPrizesFor(chooseComplexity)});
    }
    if (!prizes.empty()) WindowsMessageUI::instance->ShowListReward(prizes);
    for (const Reward& prize : prizes) InventoryController::instance->AddItem(prize.Item());
}
