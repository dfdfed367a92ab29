/*
 * Shows how a game ended and leads on from there. ShowReward fills and opens the window and takes
 * the back key; Exit and Restart both give them up through Close and then call the current game.
 */
#include "minigames/menu/ResultUI.h"

#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "minigames/IFlowerGame.h"
#include "minigames/MiniGameController.h"
#include "minigames/menu/MiniGameUI.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/EscapeController.h"

REGISTER_COMPONENT(ResultUI);

void ResultUI::Describe(Fields& fields) {
    fields.Required("result", result);
    fields.Required("reward", reward);
    fields.Required("victory", victory);
    fields.Required("defeat", defeat);
    fields.Required("chooseFlower", chooseFlower);
    fields.Required("bonuseRemove", _bonuseRemove);
    fields.Action("Exit", &ResultUI::Exit);
    fields.Action("Restart", &ResultUI::Restart);
}

void ResultUI::ShowReward(Ref<Sprite> chooseflower, TypeEndGame type, int rewardHappiness, bool max) {
    EscapeController::instance->RegisterOnEscape(this, [this] { Exit(); });
    chooseFlower->SetSprite(chooseflower);
    // An ending other than Win is shown as a defeat.
    const bool won = type == TypeEndGame::Win;
    victory->SetActive(won);
    defeat->SetActive(!won);
    result->SetText(won ? LocalizationManager::Get("Victory_Label") : LocalizationManager::Get("Defeat_Label"));
    // At the maximum the label takes the place of the number, whatever the gain passed in.
    reward->SetText(max ? LocalizationManager::Get("Max_Label")
                        : LocalizationManager::Format("Games_HappinessGain", rewardHappiness));
    Object().SetActive(true);
}

void ResultUI::Close() {
    EscapeController::instance->UnregisterOnEscape(this);
    // Disabling the object also hides the bonus mark, through OnDisable.
    Object().SetActive(false);
}

void ResultUI::Exit() {
    Close();
    MiniGameController::instance->CurrentMiniGame()->Quit();
}

void ResultUI::Restart() {
    // The test itself takes the energy. When it fails, the method returns before Close, so the
    // window keeps its back-key handler.
    if (!TimerSystem::instance->energy.GetEnergy(1)) return MiniGameController::instance->ui->ShowNeedEnergy();
    Close();
    MiniGameController::instance->CurrentMiniGame()->StartGame();
}
