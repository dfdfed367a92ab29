/*
 * Runs the menu in which a game, a flower and a difficulty are chosen, and the offer shown when
 * energy is short. Enabling the object brings the flower carousel and the energy views up to date,
 * while the games and difficulties are filled in once at the start. ShowMenu and HideMenu are a
 * pair that switch sound, music, the back key and the main interface over and back. Play hides
 * just the object, so that the rest of this state lasts through a game.
 */
#include "minigames/menu/MiniGameUI.h"

#include "core/clock/TimerSystem.h"
#include "economy/inventory/InventoryController.h"
#include "economy/shop/MarketUI.h"
#include "economy/wallet/GoldContainer.h"
#include "events/Decor.h"
#include "flower/FlowerObject.h"
#include "flower/speech/FlowerChatUI.h"
#include "minigames/MiniGameController.h"
#include "minigames/menu/EnergyUI.h"
#include "minigames/menu/MenuChoices.h"
#include "minigames/menu/ResultUI.h"
#include "platform/device/Log.h"
#include "services/ads/AdsController.h"
#include "ui/EscapeController.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/sound/SwitchSound.h"
#include "ui/windows/HideMainInterface.h"

namespace {

constexpr int ENERGY_FOR_A_VIDEO = 3;

/// A cell for each entry. One or two entries are repeated, so that the chosen cell has a neighbour on both sides.
template <class Cell, class Entry>
std::vector<Ref<IEndlessGridSelectCell>> MakeCells(MiniPoolMono& pool, const std::vector<Entry>& entries) {
    std::vector<Ref<IEndlessGridSelectCell>> cells;
    // Whole passes are made until there are at least three cells: one entry gives A A A, two give
    // A B A B, and three give A B C. With no entries a pass would add nothing, so the emptiness
    // test is what ends the loop.
    while (!entries.empty() && cells.size() < 3) {
        for (const Entry& entry : entries) {
            const Ref<Cell> cell = pool.Get<Cell>();
            cell->Object().SetActive(true);
            cell->Init(entry);
            cells.push_back(cell);
        }
    }
    return cells;
}

/// The main screen's way to the menu. A game is played with a flower, so it does nothing until one is owned.
class GameButton : public Component {
    void Describe(Fields& fields) override { fields.Action("OnClick", &GameButton::OnClick); }
    void OnClick() {
        if (!InventoryController::instance->GetFlowers().empty()) MiniGameController::instance->ui->ShowMenu(false);
    }
};

}  // namespace

REGISTER_COMPONENT(MiniGameUI);
REGISTER_COMPONENT(GameButton);

void MiniGameUI::Describe(Fields& fields) {
    fields.Required("miniPoolGame", _miniPoolGame);
    fields.Required("horizontalGameEndlessGrid", _horizontalGameEndlessGrid);
    fields.Required("sbChooseComplexity", sbChooseComplexity);
    fields.Required("miniPoolFlower", _miniPoolFlower);
    fields.Required("horizontalEndlessGrid", _horizontalEndlessGrid);
    fields.Required("needMoreEnergy", needMoreEnergy);
    fields.Required("rules", rules);
    fields.Required("money", money);
    fields.Required("background", background);
    fields.Required("energyUI", _energyUI);
    fields.Action("Play", &MiniGameUI::Play);
    fields.Action("HideMenu", &MiniGameUI::HideMenu);
    fields.Action("ShowRules", &MiniGameUI::ShowRules);
    fields.Action("HideRules", &MiniGameUI::HideRules);
    fields.Action("ShowAds", &MiniGameUI::ShowAds);
    fields.Action("OpenShop", &MiniGameUI::OpenShop);
    fields.Action("HideNeedEnergy", &MiniGameUI::HideNeedEnergy);
}

void MiniGameUI::OnEnable() {
    Init();
    for (const Ref<EnergyUI>& view : _energyUI) view->SetEnergy(TimerSystem::instance->energy);
}

void MiniGameUI::OnStart() {
    const MiniGameController& launcher = *MiniGameController::instance;
    // Handing over the cells also chooses the first game, because the grid calls SelectCell on it.
    _horizontalGameEndlessGrid->AddListRects(
        MakeCells<GridMiniGameGameSelectCell>(*_miniPoolGame, launcher.currentActivateMiniGame));
    for (const TypeComplexity complexity : launcher.currentComplexity) {
        sbChooseComplexity->AddNewButton<SelectableButtonChooseComplexity>(complexity);
    }
}

void MiniGameUI::Init() {
    const std::vector<Ref<FlowerObject>> flowers = InventoryController::instance->GetFlowers();
    // The exchange stores the new count and gives back the old one: with 2 remembered and 3 owned,
    // it stores 3 and goes on to rebuild. As the count starts at 0, a player without flowers
    // returns here, before the grid is given an empty list that it cannot take.
    if (std::exchange(_countFlower, flowers.size()) == flowers.size()) return;
    // The old cells go back to the pool before new ones are drawn from it. The member keeps the
    // list for the next such return, as the grid takes a list of its own.
    _miniPoolFlower->ReturnList(_gridMiniGameFlowerSelects);
    _gridMiniGameFlowerSelects = MakeCells<GridMiniGameFlowerSelectCell>(*_miniPoolFlower, flowers);
    _horizontalEndlessGrid->AddListRects(_gridMiniGameFlowerSelects);
}

void MiniGameUI::ShowMenu(bool fromGame) {
    FlowerChatUI::instance->ForceHideMessage();
    _flowerMute.Mute();
    if (Witcher::instance) Witcher::instance->playSound = false;
    TimerSystem::instance->TrySave();
    // The menu itself is the key of this handler, and HideMenu must use the same key to remove it.
    EscapeController::instance->RegisterOnEscape(this, [this] { HideMenu(); });
    SwitchSound::instance->ShowMiniGameTheme();
    background->SetActive(true);
    // Enabling the object runs OnEnable, which renews the flowers and the energy.
    Object().SetActive(true);
    money->SetActive(false);
    if (fromGame) return;
    HideMainInterface::instance->HideInterface();
    GoldContainer::instance->ActivateGoldContainer(false);
}

void MiniGameUI::HideMenu() {
    _flowerMute.Unmute();
    if (Witcher::instance) Witcher::instance->playSound = true;
    EscapeController::instance->UnregisterOnEscape(this);
    SwitchSound::instance->ShowMainTheme();
    Object().SetActive(false);
    money->SetActive(true);
    background->SetActive(false);
    HideMainInterface::instance->ShowInterface();
    GoldContainer::instance->ActivateGoldContainer(true);
}

void MiniGameUI::Play() {
    // The return comes before the menu is hidden, so the offer appears with the menu still in
    // place.
    if (!TimerSystem::instance->energy.CanGetEnergy(1)) return ShowNeedEnergy();
    // Hidden first: a game may leave at once and bring the menu back.
    Object().SetActive(false);
    // False means that no game began, so the menu is shown again. HideMenu was not called, so
    // there is nothing else to restore.
    if (!MiniGameController::instance->Play()) Object().SetActive(true);
}

void MiniGameUI::ShowNeedEnergy() {
    needMoreEnergy->SetActive(true);
    AdsController::instance->PrepareAds(MiniGameController::ADS_ID);
    // Registered under the offer's own object, so closing the offer leaves the menu's handler in
    // place.
    EscapeController::instance->RegisterOnEscape(needMoreEnergy, [this] { HideNeedEnergy(); });
}

void MiniGameUI::HideNeedEnergy() {
    EscapeController::instance->UnregisterOnEscape(needMoreEnergy);
    needMoreEnergy->SetActive(false);
}

void MiniGameUI::ShowAds() {
    HideNeedEnergy();
    Log::Error("MiniGame");
    // The reward captures nothing, so it does not depend on the menu when it is finally run.
    // Energy is added there and not on the tap.
    const Action rewardForAds = [] {
        Log::Error("RewardForAds");
        TimerSystem::instance->energy.AddEnergy(ENERGY_FOR_A_VIDEO);
    };
    AdsController::instance->ShowRewardedVideo(rewardForAds, AdsController::AdsCause::Game, MiniGameController::ADS_ID);
}

void MiniGameUI::OpenShop() {
    HideNeedEnergy();
    // After a restart that lacked energy, the game and its result still cover the place where the shop opens.
    if (ResultUI& result = *MiniGameController::instance->resultUI; result.Object().ActiveSelf()) result.Exit();
    // Comes after the result has been left, so that the menu ends up hidden even if leaving the
    // game shows it again. It also brings back the main interface before the shop opens.
    HideMenu();
    MarketUI::instance->ShowSpecial();
}
