/*
 * Moves the secateurs over a weed and shows the tool that the cuts wear down. Between cuts
 * OnUpdate sways the blades and the glow. Animate stops that and chains three tweened steps,
 * opening, closing and returning, each started when the one before completes. The last step hands
 * control back to OnUpdate and then to the caller. The tool display works apart from this and
 * reads the inventory at each UpdateItem.
 */
#include "care/weeding/SecatorUI.h"

#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(SecatorUI);
REGISTER_COMPONENT(ProgressItemUI);

namespace {

// A cut has three such steps: the blades are closed after about 1 second and back after about 1.5.
constexpr float STEP_SECONDS = 0.5f;
constexpr float DIM_GLOW = 0.5f;
constexpr float WEAR_PER_STRENGTH = 0.01f;

}  // namespace

void SecatorUI::Describe(Fields& fields) {
    fields.Required("leftSecator", _leftSecator);
    fields.Required("rightSecator", _rightSecator);
    fields.Required("center", _center);
    fields.Required("startPoint", _startPoint);
    fields.Required("endPoint", _endPoint);
    fields.Required("leftGlow", _leftGlow);
    fields.Required("rightGlow", _rightGlow);
    fields.Required("leftImageGlow", _leftImageGlow);
    fields.Required("rightImageGlow", _rightImageGlow);
    fields.Required("maxPosition", _maxPosition);
    fields.Required("minPosition", _minPosition);
}

void SecatorUI::ActivateSecator(bool value) {
    Object().SetActive(value);
    if (!value) return;
    _center->SetLocalPosition(_startPoint->LocalPosition());
    SetBlades(0);
}

void SecatorUI::OnUpdate() {
    // Writing the blades and glow here during a cut would fight the tweens that move them.
    if (_isActivateAnimate) return;
    _idle.Advance();
    SetGlow(Color::White(), Lerp(DIM_GLOW, 1.f, _idle.value));
    SetBlades(_maxPosition * _idle.value);
}

void SecatorUI::Animate(Action callback, Action cut, Color color) {
    _isActivateAnimate = true;
    SetGlow(color, DIM_GLOW);
    // The steps are built last to first, since each needs the action that follows it. They hold
    // copies, because they run after Animate has returned.
    const Action returned = [this, callback] {
        _isActivateAnimate = false;
        SetGlow(Color::White(), DIM_GLOW);
        // At 0 the idle swing starts from the blade angle and dim glow that the return ends on, so
        // nothing jumps.
        _idle.value = 0;
        callback();
    };
    const Action closed = [this, cut, returned] {
        StartSecator(returned);
        cut();
        SoundsButton::instance->PlayCut();
    };
    OpenSecator([this, closed] { CloseSecator(closed); });
}

void SecatorUI::OpenSecator(Action done) {
    TurnBlades(_maxPosition, std::move(done));
}

void SecatorUI::CloseSecator(Action done) {
    MoveCenterAndGlow(*_endPoint, 1);
    // The sign is turned, so a _minPosition of 5 sends the right blade to -5 and the left one to
    // 5.
    TurnBlades(-_minPosition, std::move(done));
}

void SecatorUI::StartSecator(Action done) {
    MoveCenterAndGlow(*_startPoint, DIM_GLOW);
    TurnBlades(0, std::move(done));
}

void SecatorUI::TurnBlades(float angle, Action done) {
    Tween::Rotate(_rightSecator, {0, 0, angle}, STEP_SECONDS).SetEase(Ease::Linear);
    // Both blades take equally long, so only one carries the action, which must run once.
    Tween::Rotate(_leftSecator, {0, 0, -angle}, STEP_SECONDS).SetEase(Ease::Linear).OnComplete(std::move(done));
}

void SecatorUI::MoveCenterAndGlow(const SceneObject& stop, float alpha) {
    Tween::MoveLocal(_center, stop.LocalPosition(), STEP_SECONDS);
    for (const Ref<CanvasGroup>& glow : {_leftGlow, _rightGlow}) Tween::Fade(glow, alpha, STEP_SECONDS);
}

void SecatorUI::SetBlades(float angle) {
    _rightSecator->SetLocalEuler({0, 0, angle});
    _leftSecator->SetLocalEuler({0, 0, -angle});
}

void SecatorUI::SetGlow(Color color, float alpha) {
    for (const Ref<Image>& glow : {_leftImageGlow, _rightImageGlow}) glow->SetColor(color);
    for (const Ref<CanvasGroup>& glow : {_leftGlow, _rightGlow}) glow->SetAlpha(alpha);
}

void ProgressItemUI::Describe(Fields& fields) {
    fields.Required("count", _count);
    fields.Required("itemIcon", _itemIcon);
    fields.Required("strengthItem", _strengthItem);
}

void ProgressItemUI::SetProduct(const std::string& idProduct) {
    _itemIcon->SetOverrideSprite(ProductConfig::Instance().GetProduct(idProduct)->ProductSprite());
    UpdateItem(idProduct);
}

void ProgressItemUI::UpdateItem(const std::string& idProduct) {
    // The last tool takes its record with it, and must not go on showing as one.
    const InventoryItem* tool = InventoryController::instance->FindItem(idProduct);
    _count->SetText(Numbers::Count(tool ? tool->count : 0));
    // The record's strength counts wear: 30 gives 1 - 0.01 * 30 = 0.7 of the bar. With no record
    // the bar is full beside a count of 0.
    _strengthItem->SetFillAmount(tool ? 1 - WEAR_PER_STRENGTH * static_cast<float>(tool->strength) : 1);
}
