/*
 * Carries out the tutorial's scripted steps on shared objects: the overlay and its hand, the
 * wallet, the shop's list and the shown flower. Arguments are read by position from the record's
 * lists, and small helpers settle what a short list means: `Entry` quietly gives a false or empty
 * value, while `HasFlag` and `HasTexts` log an error and let the caller skip that step. Objects to
 * point at are looked up by tag when the action runs.
 */
#include "progression/actions/TutorialActions.h"

#include "care/BaseCooldownObject.h"
#include "core/localization/LocalizationManager.h"
#include "economy/shop/MarketUI.h"
#include "economy/wallet/MoneyController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "platform/device/Log.h"
#include "progression/tutorial/TutorialHand.h"
#include "progression/tutorial/TutorialPanelController.h"
#include "ui/tags/MultiTag.h"

namespace {

constexpr float DRAG_SECONDS = 3;

/// An entry beyond the end of its list is false or empty.
template <class T>
T Entry(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T();
}

bool HasFlag(const AdditionalActionSettings& settings) {
    if (settings.bValue.empty()) Log::Error("Не хватает параметра в BValue");
    return !settings.bValue.empty();
}

bool HasTexts(const AdditionalActionSettings& settings, std::size_t count) {
    if (settings.text.size() < count) Log::Error("Недостаточно полей в Text");
    return settings.text.size() >= count;
}

/// Pooled controls stay registered while they are hidden, so one that is shown comes first.
Ref<SceneObject> FindTagged(const std::string& tag) {
    const Ref<SceneObject> shown = MultiTagManager::instance->GetShownObject(tag);
    return shown ? shown : Entry(MultiTagManager::instance->GetObjects(tag), 0);
}

// Logs a tag that finds nothing, which `FindTagged` alone does not do.
Ref<SceneObject> FindDragEnd(const std::string& tag) {
    const Ref<SceneObject> object = FindTagged(tag);
    if (!object) Log::Error("По полю {} Не нашлось ниодного компонента", tag);
    return object;
}

// There are three outcomes: off also takes down the text and the extra panels, on without a tag
// covers the screen with no hole, and on with a tag leaves the overlay to `SetOnTag`.
void SetCover(TutorialPanelController& overlay, bool on, const std::string& tag) {
    overlay.StopWaiting();
    if (!on) {
        overlay.HideRect();
        overlay.HideTextPanel();
        overlay.HideBlockPanel();
        overlay.DeactivateAllAdditionalPanel();
    } else if (tag.empty()) {
        overlay.HideRect();
        overlay.ShowBlockPanel();
    } else {
        overlay.SetOnTag(tag);
    }
}

}  // namespace

void AdditionalActionBlockPanel::Activate() {
    const AdditionalActionSettings& settings = Definition();
    TutorialPanelController& overlay = *TutorialPanelController::instance;
    // Comes before the text and the extra panel, because switching the cover off hides both. In
    // the other order, a record with a false first flag would lose its own bubble. With no flags
    // at all the cover stays as it was, and the steps below still run.
    if (HasFlag(settings)) SetCover(overlay, settings.bValue[0].value, Entry(settings.text, 1));
    if (const std::string key = Entry(settings.text, 0); !key.empty()) {
        overlay.ShowText(settings.tutorialPanel, LocalizationManager::WithLineBreaks(LocalizationManager::Get(key)));
    }
    // Unlike the cover, this and the circle are set on every run. A list with the single flag true
    // covers the screen and switches both of these off.
    overlay.BlockCenter(Entry(settings.bValue, 1).value);
    if (settings.arrowPoint == ArrowTypePoint::None) {
        overlay.HideArrow();
    } else {
        overlay.SetArrow(settings.arrowPoint);
    }
    overlay.ShowCircle(Entry(settings.bValue, 2).value);
    if (!settings.iCount.empty()) overlay.ActivateAdditionalPanel(settings.iCount[0]);
}

void AdditionalActionAddGold::Activate() {
    if (Definition().iCount.empty()) return Log::Error("Не хватает параметра в ICount");
    MoneyController::AddMoney(Definition().moneyType, Definition().iCount[0]);
}

void AdditionalActionActivateFertilizer::Activate() {
    if (const Ref<FlowerObject> flower = FlowerController::Shown())
        flower->Need(FlowerCareType::Fertilizer)->ResetTime();
}

void AdditionalActionActivateShopScroll::Activate() {
    if (HasFlag(Definition())) MarketUI::instance->ActivateScroll(Definition().bValue[0].value);
}

void AdditionalActionHand::Activate() {
    const AdditionalActionSettings& settings = Definition();
    TutorialHand& hand = TutorialPanelController::instance->Hand();
    // A missing flag hides the hand.
    hand.ActivateHand(Entry(settings.bValue, 0).value);
    // The state is tested before the texts are counted, so a state other than these two starts no
    // loop and logs no lack of texts.
    if (settings.handState == HandState::Move && HasTexts(settings, 2)) {
        const Ref<SceneObject> from = FindDragEnd(settings.text[0]);
        const Ref<SceneObject> to = FindDragEnd(settings.text[1]);
        // Both lookups are done before this test, so two bad tags give two log entries in one run.
        // The drag starts only when both ends were found.
        if (from && to) hand.DragHandLoop(from->Position(), to->Position(), DRAG_SECONDS);
    } else if (settings.handState == HandState::Click && HasTexts(settings, 1)) {
        if (const Ref<SceneObject> target = FindTagged(settings.text[0])) hand.ClickLoop(target);
    }
}
