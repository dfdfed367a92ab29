/*
 * Runs the weeding from the first press on a weed to the last cut. StartGame switches the weeds
 * on, ClickWeed aims at one and starts the meter, and the panel's OnCutWeed leads to
 * CutFlowerWeed, which turns the reading into a zone and sets the blades moving. When they are
 * back, CutAction deals the hits, wears the tools and either aims again, waits for another weed or
 * completes the game. _canChangeWeed is the lock held between those last two steps.
 */
#include "care/weeding/NeedsGameWeed.h"

#include "care/BaseCooldownObject.h"
#include "care/weeding/FlowerScratch.h"
#include "care/weeding/SecatorUI.h"
#include "care/weeding/StrengthScratchUI.h"
#include "core/ExtensionMethods.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/widgets/Label.h"
#include "ui/widgets/SceneReferences.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(NeedsGameWeed);

namespace {

using ProgressType = NeedsGameWeed::ProgressType;

constexpr float PRAISE_SECONDS = 15;
constexpr Color BEST_GLOW{0, 1, 0, 1};
constexpr Color POOR_GLOW{1, 0, 0, 1};

// Yellow and Red both deal 1 hit, so a weed with 3 points needs three of them, or one Greed and
// one of either.
int HitsOf(ProgressType zone) {
    if (zone == ProgressType::None) return 0;
    return zone == ProgressType::Greed ? 2 : 1;
}

/// Weeds show only in the weed mood, which a sleeping flower takes on for as long as it is weeded.
void SetSleepersMood(const FlowerObject& flower, IdleAnimationState mood) {
    if (flower.IsSleep()) flower.CurrentAnimation()->StartIdleAnimation(mood, true);
}

}  // namespace

void NeedsGameWeed::ProgressCut::Describe(Fields& fields) {
    fields.Required("startProgress", startProgress);
    fields.Required("endProgress", endProgress);
    fields.Required("progressType", progressType);
    fields.Required("strengthByCut", strengthByCut);
}

void NeedsGameWeed::Describe(Fields& fields) {
    BaseNeedsGame::Describe(fields);
    fields.Required("bottomPanel", _bottomPanel);
    fields.Required("progressCuts", _progressCuts);
    fields.Required("secatorUI", _secatorUI);
    fields.Required("progressItemUI", _progressItemUI);
    fields.Required("helpMessage", _helpMessage);
    fields.Required("needWeed", _needWeed);
    fields.Required("exalentLabel", _exalentLabel);
    fields.Action("QuitGame", &NeedsGameWeed::QuitGame);

    // Zones 0 to 0.4, 0.4 to 0.7 and 0.7 to 1.1 pass, as covered goes 0.4, 0.7, 1.1. Were the
    // second to start at 0.5, it would be skipped and covered would stay at 0.4. The end must
    // exceed 1 because a zone excludes its end, and a reading of 1 would otherwise find none.
    float covered = 0;
    for (const ProgressCut& zone : _progressCuts) {
        if (zone.startProgress <= covered) covered = std::max(covered, zone.endProgress);
    }
    fields.Check(covered > 1, "the zones must cover the meter in ascending order, and end beyond 1");
}

void NeedsGameWeed::StartGame(Action callback, BaseCooldownObject* baseCooldown) {
    if (!TakeSettledFlower()) return;
    _weeds = Flower().CurrentAnimation()->Weeds();
    _complete = std::move(callback);
    _baseCooldownObject = baseCooldown;

    _bottomPanel->Object().SetActive(false);
    OpenScreen();
    for (const std::string& tool : Tools()) _progressItemUI->SetProduct(tool);
    SetSleepersMood(Flower(), IdleAnimationState::Weed);
    _weeds->ActivateScratch(true);
    _weeds->OnClickScratch.Add(this, &NeedsGameWeed::ClickWeed);
    _helpMessage->SetActive(true);
    // Counts correctly only after ActivateScratch, which clears the cut flags of the last weeding.
    UpdateMessage();
    HideExallent();
}

std::vector<std::string> NeedsGameWeed::Tools() const {
    const Ref<CooldownWithItem> need = _baseCooldownObject.As<CooldownWithItem>();
    // With no item behind the need the list is empty, and the weeding wears and shows no tool.
    return need ? need->KeyItems() : std::vector<std::string>();
}

void NeedsGameWeed::UpdateMessage() {
    _needWeed->SetText(LocalizationManager::Format("Cut_weeds", Numbers::OutOf(_weeds->CutCount(), _weeds->Count())));
}

void NeedsGameWeed::ClickWeed(FlowerScratch* flowerScratch) {
    if (!_canChangeWeed) return;
    if (_flowerScratch) _flowerScratch->ChooseScratch(false);
    _flowerScratch = flowerScratch;
    _flowerScratch->ChooseScratch(true);

    _bottomPanel->Object().SetActive(true);
    // The panel may already serve another weed, and a second subscription would make one stop cut
    // twice.
    _bottomPanel->OnCutWeed.RemoveAll(this);
    _bottomPanel->OnCutWeed.Add(this, &NeedsGameWeed::CutFlowerWeed);
    Aim();
    _secatorUI->SetPosition(ExtensionMethods::WorldToUISpace(*CanvasReference::MainCanvas, _flowerScratch->Position(),
                                                             *MainGameCamera::mainCamera));
    _secatorUI->ActivateSecator(true);
    _helpMessage->SetActive(false);
    UpdateMessage();
}

void NeedsGameWeed::Aim() {
    _bottomPanel->SetDragStatus(true);
    _bottomPanel->SetChangeStrength(true);
}

void NeedsGameWeed::CutFlowerWeed() {
    const float strength = _bottomPanel->CurrentStrength();
    const auto zone = std::ranges::find_if(_progressCuts, [strength](const ProgressCut& cut) {
        return cut.startProgress <= strength && strength < cut.endProgress;
    });
    if (zone == _progressCuts.end()) return;
    _canChangeWeed = false;
    _isExallent = zone->progressType == ProgressType::Greed;
    // The zone is copied because the lambda runs after this method has returned.
    _secatorUI->Animate([this, cut = *zone] { CutAction(cut); }, [this] { CutExallent(); },
                        _isExallent ? BEST_GLOW : POOR_GLOW);
}

void NeedsGameWeed::CutExallent() {
    if (!_isExallent) return;
    // Stops the timer of an earlier praise, which would otherwise take this one away too soon.
    HideExallent();
    _exalentLabel->SetPosition(_secatorUI->Object().Position());
    _exalentLabel->SetActive(true);
    _exallentCorotune = After(PRAISE_SECONDS, [this] { HideExallent(); });
}

void NeedsGameWeed::HideExallent() {
    _exallentCorotune.Stop();
    _exalentLabel->SetActive(false);
}

void NeedsGameWeed::CutAction(const ProgressCut& progressCut) {
    _canChangeWeed = true;
    if (_flowerScratch->TryCut(HitsOf(progressCut.progressType))) {
        _bottomPanel->Object().SetActive(false);
        _helpMessage->SetActive(true);
        UpdateMessage();
    } else {
        // The panel stopped its meter for this cut, so a weed that still stands needs it started
        // again.
        Aim();
    }

    const bool finished = _weeds->AllWeedCut();
    if (finished) {
        // The effects must start before CompleteGame switches the weeds off, or the controller
        // would regrow the plants at once.
        _weeds->ActivateWeedsAnimation();
        CompleteGame();
    }
    for (const std::string& id : Tools()) {
        InventoryController::instance->UseItem(id, 0, progressCut.strengthByCut);
        _progressItemUI->UpdateItem(id);
        const InventoryItem* tool = InventoryController::instance->FindItem(id);
        // The last cut gives no warning, as the screen is closed by then. A null tool means that
        // none is left.
        if (!finished && (!tool || tool->count == 0)) ShowWarningMessage();
    }
}

void NeedsGameWeed::CompleteGame() {
    _complete();
    ExitFromGame();
}

void NeedsGameWeed::ExitFromGame() {
    _weeds->OnClickScratch.RemoveAll(this);
    _bottomPanel->Object().SetActive(false);
    _weeds->ActivateScratch(false);
    CloseScreen();
    SetSleepersMood(Flower(), IdleAnimationState::Sleep);
    // Forgetting the weed keeps the first press of the next weeding from touching one of this
    // flower.
    if (_flowerScratch) std::exchange(_flowerScratch, nullptr)->ChooseScratch(false);
    _helpMessage->SetActive(false);
}

void NeedsGameWeed::QuitGame() {
    // The back key has just taken this entry off the stack, and the weeding may well go on.
    ListenToBackKey();
    // Leaving now would clear _flowerScratch, which CutAction still needs when the blades come
    // back.
    if (!_canChangeWeed) return;
    WindowsMessageUI::instance->ShowText(
        LocalizationManager::Get("Quit_weed"), [this] { ExitFromGame(); }, [] {});
}

void NeedsGameWeed::ShowWarningMessage() {
    // Exit leads to the question in QuitGame, and buying to the product offer, whose second
    // callback comes back here.
    WindowsMessageUI::instance->ShowAcceptCancelButton(
        LocalizationManager::Get("End_secatorus"), LocalizationManager::Get("Exit"),
        LocalizationManager::Get("button_buy"), [this] { QuitGame(); }, [this] { ClickButton(); });
}

void NeedsGameWeed::ClickButton() {
    for (const std::string& id : Tools()) {
        WindowsMessageUI::instance->ShowProduct(
            *ProductConfig::Instance().GetProduct(id), [this] { Accept(); }, [this] { ShowWarningMessage(); });
    }
}

void NeedsGameWeed::Accept() {
    for (const std::string& id : Tools()) {
        MarketController::BuyProduct(*ProductConfig::Instance().GetProduct(id), false);
        _progressItemUI->UpdateItem(id);
    }
}
