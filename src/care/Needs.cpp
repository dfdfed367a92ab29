/*
 * Defines the flower's individual needs by binding each to its slice of the flower's settings, its
 * care type, a name and its reaction. Countdown, item and time-of-day behaviour comes from the
 * base classes; what is added here is the moment of care. Simple needs react and reset in Use,
 * while action needs hand a Complete callback to a mini game and reset only when it is called. The
 * talk about the day likewise waits for one of two answers from a message window.
 */
#include "care/Needs.h"

#include "care/FlashUI.h"
#include "care/FlowerNeedsController.h"
#include "core/localization/LocalizationManager.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "flower/view/FlowerCurls.h"
#include "ui/windows/WindowsMessageUI.h"

namespace {

/// A callback that does nothing once the need is gone.
template <class Need>
Action CallbackOf(Need* need, void (Need::*method)()) {
    // The Ref is captured by value and tested when the callback runs, because a mini game or a
    // window may answer long after this function has returned.
    return [need = Ref(need), method] {
        // Calling through a member pointer still dispatches virtually, so
        // &CooldownWithAction::Complete reaches CombingCooldown::Complete for a combing need.
        if (need) std::invoke(method, *need);
    };
}

void ShowCurls(const FlowerObject& flower, bool shown) {
    const Ref<FlowerAnimation>& model = flower.CurrentAnimation();
    // A flower may have no model at the moment, or a model without curls; in both cases there is
    // nothing to switch.
    if (model && model->Curls()) model->Curls()->ActivateCurls(shown);
}

}  // namespace

CooldownWithReaction::CooldownWithReaction(FlowerObject& flower, const BaseCooldownSettings& settings,
                                           FlowerCareType careType, std::string name,
                                           TriggerAnimationState usualReaction)
    : BaseCooldownObject(flower, settings, careType, std::move(name)), _usualReaction(usualReaction) {}

void CooldownWithReaction::Use() {
    // The question must come before the reset, while the cooldown still tells whether the need was
    // due. A use ahead of time gets no reaction but restarts the cooldown all the same.
    if (IsDue()) React(_usualReaction);
    ResetCooldown();
}

CooldownWithAction::CooldownWithAction(FlowerObject& flower, const CooldownWithItemSettings& settings,
                                       FlowerCareType careType, std::string name, NeedsGameType action)
    : CooldownWithItem(flower, settings, careType, std::move(name)), _action(action) {}

// Separate from being due: a seed's need can be due and still be hidden, so the grids and views
// ask for both IsDue and CanShow.
bool CooldownWithAction::CanShow() const {
    return Flower()->SizeFlowe() != SizeFlower::Seed;
}

// Only starts the mini game. Nothing is reset here, so a game that is left early leaves the need
// as it was.
void CooldownWithAction::ClickButton() {
    FlowerNeedsController::instance->ActivateMiniGame(_action, CallbackOf(this, &CooldownWithAction::Complete), this);
}

void CooldownWithAction::Complete() {
    // Happy is the fallback for needs whose settings name no animation.
    if (BaseSettings().animationSettings == TriggerAnimationState::None) React(TriggerAnimationState::Happy);
    ResetCooldown();
}

WaterCooldown::WaterCooldown(FlowerObject& flower)
    : CooldownWithReaction(flower, flower.FlowerSettings().baseWaterSettings, FlowerCareType::Water, "WaterCooldown",
                           TriggerAnimationState::Water) {}

ComplimentCooldown::ComplimentCooldown(FlowerObject& flower)
    : CooldownWithReaction(flower, flower.FlowerSettings().baseComplimentSettings, FlowerCareType::Compliment,
                           "ComplimentCooldown", TriggerAnimationState::Blush) {}

LoveCooldown::LoveCooldown(FlowerObject& flower)
    : CooldownWithReaction(flower, flower.FlowerSettings().baseLoveSettings, FlowerCareType::Love, "LoveCooldown",
                           TriggerAnimationState::Blush) {}

FertilizerCooldown::FertilizerCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseFertilizerSettings, FlowerCareType::Fertilizer,
                       "FertilizerCooldown") {}

// value() throws when the settings hold no ground entry, so this need may be built only for
// flowers that have one.
GroundCooldown::GroundCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseGroundSettings.value(), FlowerCareType::Ground,
                       "GroundCooldown") {}

FlashCooldown::FlashCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseFlashSettings, FlowerCareType::Flash, "FlashCooldown") {}

void FlashCooldown::Use() {
    // The item is spent first, and a failed spend stops the flash. A missing FlashUI costs only
    // the effect, as the item is gone by then.
    if (SpendItem() && FlashUI::instance) FlashUI::instance->ActivateFlash();
}

WeedsCooldown::WeedsCooldown(FlowerObject& flower)
    : CooldownWithAction(flower, flower.FlowerSettings().baseWeedsSettings, FlowerCareType::Weed, "WeedsCooldown",
                         NeedsGameType::Weed) {}

void WeedsCooldown::Activate() {
    Flower()->SetWeedAnimation();
}

// As with the ground need, the combing settings must be present or value() throws.
CombingCooldown::CombingCooldown(FlowerObject& flower)
    : CooldownWithAction(flower, flower.FlowerSettings().baseCombingSettings.value(), FlowerCareType::Combing,
                         "CombingCooldown", NeedsGameType::Combing) {}

void CombingCooldown::Activate() {
    ShowCurls(*Flower(), true);
}

// Undoes what Activate showed, then leaves the reaction and reset to the base. An override that
// skipped the base call would leave the need unmet.
void CombingCooldown::Complete() {
    ShowCurls(*Flower(), false);
    CooldownWithAction::Complete();
}

GoodMorningCooldown::GoodMorningCooldown(FlowerObject& flower)
    : CooldownByTime(flower, flower.FlowerSettings().baseGoodMorningSettings, FlowerCareType::GoodMorning,
                     "GoodMorningCooldown") {}

GoodNightCooldown::GoodNightCooldown(FlowerObject& flower)
    : CooldownByTime(flower, flower.FlowerSettings().baseGoodNightSettings, FlowerCareType::GoodNight,
                     "GoodNightCooldown") {}

SayCooldown::SayCooldown(FlowerObject& flower)
    : CooldownByTime(flower, flower.FlowerSettings().baseSaySettings, FlowerCareType::Say, "SayCooldown") {}

void SayCooldown::Use() {
    if (!IsDue()) return;
    // Labels and callbacks pair up by position: the bad day comes first in both, the good day
    // second. Swapping one pair alone would make the flower answer the opposite of what was
    // tapped. The cooldown is not touched until an answer arrives.
    WindowsMessageUI::instance->ShowAcceptCancelButton(
        LocalizationManager::Get("Tell_Day_Flower"), LocalizationManager::Get("Bad_Day"),
        LocalizationManager::Get("Well_Day"), CallbackOf(this, &SayCooldown::BadUse),
        CallbackOf(this, &SayCooldown::HappyUse), false);
}

void SayCooldown::HappyUse() {
    Answer("Well_Day", TriggerAnimationState::Happy);
}

void SayCooldown::BadUse() {
    Answer("Bad_Day", TriggerAnimationState::Sad);
}

// `choice` is the text key that also labels the tapped button, not the translated text.
void SayCooldown::Answer(std::string choice, TriggerAnimationState reaction) {
    Hear(std::move(choice));
    ResetCooldown();
    Flower()->React(reaction);
}
