/*
 * Runs the shared life of a minigame: starting, showing rules, asking before leaving, quitting and
 * reporting a result. StartGame registers the escape handler and shows the object; Quit undoes
 * both and returns to the menu. Effects shown during play become children of the game, which is
 * how Quit finds them.
 */
#include "minigames/IFlowerGame.h"

#include "core/localization/LocalizationManager.h"
#include "minigames/MiniGameController.h"
#include "minigames/menu/MiniGameUI.h"
#include "services/AnalyricsWrapper.h"
#include "ui/EscapeController.h"
#include "ui/pools/PoolManager.h"
#include "ui/windows/WindowsMessageUI.h"

void IFlowerGame::Describe(Fields& fields) {
    fields.Optional("rules", rules);
    fields.Action("MessageQuit", &IFlowerGame::MessageQuit);
    fields.Action("ShowRules", &IFlowerGame::ShowRules);
    fields.Action("HideRules", &IFlowerGame::HideRules);
}

void IFlowerGame::StartGame() {
    AnalyricsWrapper::SendPlayGame(GetTypeGame(), complexity, TypeEndGame::None);
    AnalyricsWrapper::SendPlayGameCheck(GetTypeGame(), complexity, TypeEndGame::None);
    EscapeController::instance->RegisterOnEscape(this, [this] { Quit(); });
    Object().SetActive(true);
}

void IFlowerGame::Quit() {
    // The handler holds `this`, so it is taken back as soon as the game is left.
    EscapeController::instance->UnregisterOnEscape(this);
    HideRules();
    // Pooled effects go back before the game is hidden, or they would stay hidden with it and be
    // lost to the pool.
    for (const Ref<ReturnToPool>& effect : Object().GetAllInChildren<ReturnToPool>()) effect->Return();
    Object().SetActive(false);
    MiniGameController::instance->ui->ShowMenu(true);
}

void IFlowerGame::Report(TypeEndGame result) {
    // A result that arrives after Quit has hidden the game is dropped.
    if (!Object().ActiveSelf()) return;
    // Closes a quit question that is still open, so that it cannot be answered once the game has
    // ended.
    WindowsMessageUI::instance->Hide();
    HideRules();
    MiniGameController::instance->EndGame(result);
}

void IFlowerGame::MessageQuit() {
    WindowsMessageUI::instance->ShowText(
        LocalizationManager::Get("Exit_from_Game"), [this] { Quit(); }, [] {});
}

void IFlowerGame::ShowRules() {
    rules->SetActive(true);
}

void IFlowerGame::HideRules() {
    // Quit and Report call this for every game, including those without rules.
    if (rules) rules->SetActive(false);
}

void IFlowerGame::ShowPooledEffect(std::string_view key, Vec3 position) {
    const Ref<SceneObject> effect = PoolManager::instance->Get(key);
    effect->SetParent(&Object(), false);
    // Set after the parent, so that the change of parent cannot shift it.
    effect->SetPosition(position);
    effect->SetActive(true);
}
