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
    return [need = Ref(need), method] {
        if (need) std::invoke(method, *need);
    };
}

void ShowCurls(const FlowerObject& flower, bool shown) {
    const Ref<FlowerAnimation>& model = flower.CurrentAnimation();
    if (model && model->Curls()) model->Curls()->ActivateCurls(shown);
}

}  // namespace

WaterCooldown::WaterCooldown(FlowerObject& flower)
    : BaseCooldownObject(flower, flower.FlowerSettings().baseWaterSettings, FlowerCareType::Water, "WaterCooldown") {}

void WaterCooldown::Use() {
    if (IsDue()) React(TriggerAnimationState::Water);
    ResetCooldown();
}

ComplimentCooldown::ComplimentCooldown(FlowerObject& flower)
    : BaseCooldownObject(flower, flower.FlowerSettings().baseComplimentSettings, FlowerCareType::Compliment,
                         "ComplimentCooldown") {}

void ComplimentCooldown::Use() {
    if (IsDue()) React(TriggerAnimationState::Blush);
    ResetCooldown();
}

LoveCooldown::LoveCooldown(FlowerObject& flower)
    : BaseCooldownObject(flower, flower.FlowerSettings().baseLoveSettings, FlowerCareType::Love, "LoveCooldown") {}

void LoveCooldown::Use() {
    if (IsDue()) React(TriggerAnimationState::Blush);
    ResetCooldown();
}

FertilizerCooldown::FertilizerCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseFertilizerSettings, FlowerCareType::Fertilizer,
                       "FertilizerCooldown") {}

GroundCooldown::GroundCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseGroundSettings.value(), FlowerCareType::Ground,
                       "GroundCooldown") {}

FlashCooldown::FlashCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseFlashSettings, FlowerCareType::Flash, "FlashCooldown") {}

void FlashCooldown::Use() {
    if (SpendItem() && FlashUI::instance) FlashUI::instance->ActivateFlash();
}

WeedsCooldown::WeedsCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseWeedsSettings, FlowerCareType::Weed, "WeedsCooldown") {}

bool WeedsCooldown::CanShow() const {
    return Flower()->SizeFlowe() != SizeFlower::Seed;
}

void WeedsCooldown::Activate() {
    Flower()->SetWeedAnimation();
}

void WeedsCooldown::ClickButton() {
    const Action complete = CallbackOf(this, &WeedsCooldown::Complete);
    FlowerNeedsController::instance->ActivateMiniGame(NeedsGameType::Weed, complete, this);
}

void WeedsCooldown::Complete() {
    if (BaseSettings().animationSettings == TriggerAnimationState::None) React(TriggerAnimationState::Happy);
    ResetCooldown();
}

CombingCooldown::CombingCooldown(FlowerObject& flower)
    : CooldownWithItem(flower, flower.FlowerSettings().baseCombingSettings.value(), FlowerCareType::Combing,
                       "CombingCooldown") {}

bool CombingCooldown::CanShow() const {
    return Flower()->SizeFlowe() != SizeFlower::Seed;
}

void CombingCooldown::Activate() {
    ShowCurls(*Flower(), true);
}

void CombingCooldown::ClickButton() {
    const Action complete = CallbackOf(this, &CombingCooldown::Complete);
    FlowerNeedsController::instance->ActivateMiniGame(NeedsGameType::Combing, complete, this);
}

void CombingCooldown::Complete() {
    if (BaseSettings().animationSettings == TriggerAnimationState::None) React(TriggerAnimationState::Happy);
    ShowCurls(*Flower(), false);
    ResetCooldown();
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
    WindowsMessageUI::instance->ShowAcceptCancelButton(
        LocalizationManager::Get("Tell_Day_Flower"), LocalizationManager::Get("Bad_Day"),
        LocalizationManager::Get("Well_Day"), CallbackOf(this, &SayCooldown::BadUse),
        CallbackOf(this, &SayCooldown::HappyUse), false);
}

void SayCooldown::HappyUse() {
    ResetCooldown();
    Flower()->React(TriggerAnimationState::Happy);
    Flower()->Speak(GetRandomAnswer(), true);
}

void SayCooldown::BadUse() {
    ResetCooldown();
    Flower()->React(TriggerAnimationState::Sad);
    Flower()->Speak(GetRandomTextAtStart(), true);
}
