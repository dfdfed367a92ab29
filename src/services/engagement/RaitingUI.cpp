/*
 * Leads the player from a button that offers the rating to the window that takes it.
 * ActivateRaitingButton polls its conditions and shows its holder, and a click there opens the
 * window. Each star reports its index to RaitingUI through the shared instance. Confirming or
 * declining ends the asking for this run, and a value stored under SHOW_RAITING ends it for later
 * runs too.
 */
#include "services/engagement/RaitingUI.h"
#include "progression/tutorial/TutorialController.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "flower/FlowerObject.h"
#include "platform/device/Keyboard.h"
#include "platform/host/Links.h"
#include "platform/widgets/Controls.h"
#include "services/AnalyricsWrapper.h"
#include "ui/windows/WindowsMessageUI.h"

namespace {

// Lies below every star's index, so that comparing with it lights none.
constexpr int NO_STAR = -1;
/// The fourth star and those after it lead on to the store's page.
constexpr int FIRST_PLEASED_STAR = 3;

constexpr std::string_view STORE_LINK = "store";

bool HasAnswered() {
    return Storage::Get<int>(RaitingUI::SHOW_RAITING) != 0;
}

/// The rating is asked for the sake of the store's page, to which a pleased player is sent.
bool CanAsk() {
    return !HasAnswered() && Links::IsSet(STORE_LINK);
}

}  // namespace

REGISTER_COMPONENT(StarsUI);
REGISTER_COMPONENT(RaitingUI);
REGISTER_COMPONENT(ActivateRaitingButton);

void StarsUI::Describe(Fields& fields) {
    fields.Required("starActive", _starActive);
    fields.Required("starDeactivate", _starDeactivate);
    fields.Action("OnClick", &StarsUI::OnClick);
}

void StarsUI::ShowStar(bool lit) {
    _starActive->SetActive(lit);
    _starDeactivate->SetActive(!lit);
}

void StarsUI::OnClick() {
    RaitingUI::instance->ClickStar(countStar);
}

void RaitingUI::Describe(Fields& fields) {
    fields.Required("exmapleStars", _exmapleStars);
    fields.Required("grid", _grid);
    fields.Required("container", _container);
    fields.Required("button", _button);
    fields.Optional("countStars", _countStars);
    fields.Action("ClickOk", &RaitingUI::ClickOk);
    fields.Action("ClickNo", &RaitingUI::ClickNo);
    fields.Action("Hide", &RaitingUI::Hide);
}

void RaitingUI::OnCreate() {
    instance = this;
    _canShow = CanAsk();
    // With _canShow in the condition, no stars are made in a run that will not ask.
    for (int index = 0; _canShow && index < _countStars; ++index) {
        const Ref<StarsUI> star = _starsUI.emplace_back(Clone(_exmapleStars, _grid));
        star->countStar = index;
        // Names count from 1 but indices from 0: Star4 has countStar 3, the first that leads to
        // the store.
        star->Object().SetName(fmt::format("Star{}", index + 1));
        star->Object().SetActive(true);
    }
}

void RaitingUI::OnUpdate() {
    // Under a tutorial's overlay the window would cover the one control that can be used.
    if (Keyboard::WasPressed(Key::F) && !TutorialController::IsActiveTutorial()) ShowWindow();
}

void RaitingUI::ShowWindow() {
    // The F key and the offering button both come through here, so neither opens the window after
    // an answer in this run, or when CanAsk was false at creation.
    if (!_canShow) return;
    AnalyricsWrapper::OpenStarWindow();
    // Drops the choice of an earlier opening: no star is lit, and _button stays disabled until one
    // is clicked.
    ClickStar(NO_STAR);
    _container->SetActive(true);
}

void RaitingUI::ClickStar(int count) {
    _currentStar = count;
    _button->SetInteractable(count != NO_STAR);
    // A click on index 2 lights 0, 1 and 2 and darkens the rest.
    for (const Ref<StarsUI>& star : _starsUI) star->ShowStar(star->countStar <= count);
}

void RaitingUI::ClickOk() {
    Hide();
    // Hide alone leaves _canShow set, so a window that was merely closed can open again in this
    // run; an answer clears it.
    _canShow = false;
    AnalyricsWrapper::SendStarCount(_currentStar);
    // Three stars are index 2 and fall short of this, so nothing is stored and a later run may ask
    // again.
    if (_currentStar >= FIRST_PLEASED_STAR) {
        Storage::Set(SHOW_RAITING, 1, true, false);
        Links::Open(STORE_LINK);
    }
    WindowsMessageUI::instance->ShowText(LocalizationManager::Get("Feedback"));
}

void RaitingUI::ClickNo() {
    _canShow = false;
    Storage::Set(SHOW_RAITING, 1, true, false);
    Hide();
}

void ActivateRaitingButton::Describe(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Optional("countGold", _countGold);
    fields.Optional("countSunlight", _countSunlight);
    fields.Optional("countOpenLastTime", _countOpenLastTime);
    fields.Action("OnClick", &ActivateRaitingButton::OnClick);
}

void ActivateRaitingButton::OnUpdate() {
    // The timer or its record of openings may not be there yet; the component stays enabled and
    // looks again at the next update.
    if (!TimerSystem::instance || !TimerSystem::instance->LastOpent()) return;
    const LastOpenApplication& openings = *TimerSystem::instance->LastOpent();
    // With the default of 9, eight recorded openings are too few whatever CanShowByTime returns.
    const bool isRegular = std::ssize(openings.listTimeLastOpen) >= _countOpenLastTime && openings.CanShowByTime();
    const bool isWellOff = MoneyController::CanBuy(MoneyType::Gold, _countGold) ||
                           MoneyController::CanBuy(MoneyType::Sunlight, _countSunlight);
    // Failing here ends the polling, whereas a flower with IsSpecialActive only puts the offer off
    // until a later update finds none.
    if (!CanAsk() || !isRegular || !isWellOff) {
        SetEnabled(false);
    } else if (std::ranges::none_of(InventoryController::instance->GetFlowers(), &FlowerObject::IsSpecialActive)) {
        _holder->SetActive(true);
    }
}

void ActivateRaitingButton::OnClick() {
    _holder->SetActive(false);
    // Otherwise the next update could show the holder again, since opening the window stores no
    // answer.
    SetEnabled(false);
    RaitingUI::instance->ShowWindow();
}
