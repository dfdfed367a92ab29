/*
 * Shows a single card and keeps its Card record in step with the picture, while the listener of
 * onClick decides when it turns, freezes or goes. LoadCard undoes what an earlier round left, so
 * the same object can be dealt again.
 */
#include "minigames/cards/MatchCardUI.h"

#include "economy/catalogue/Item.h"
#include "platform/animation/Tween.h"
#include "platform/widgets/Image.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(MatchCardUI);

namespace {

constexpr float VANISH_SECONDS = 1;

}  // namespace

void MatchCardUI::Describe(Fields& fields) {
    fields.Required("mainCard", mainCard);
    fields.Required("freezyCard", freezyCard);
    fields.Required("mainImage", _mainImage);
    fields.Required("shopImage", _shopImage);
    fields.Optional("timeOpenCard", timeOpenCard);
    fields.Action("OnClick", &MatchCardUI::OnClick);
}

void MatchCardUI::LoadCard(Item* item) {
    StopAllRoutines();
    Tween::Kill(Object());
    card = {item};
    _shopImage->SetSprite(item->ProductSprite());
    _mainImage->SetActive(false);
    mainCard->SetLocalEuler(Vec3(0));
    FreezeCard(false);
    Object().SetLocalScale(1);
    Object().SetActive(true);
}

Routine MatchCardUI::Turn(bool faceUp) {
    SoundsButton::instance->PlayCardFlip();
    // Set before the animation, so the card counts as open from the start of its turn.
    card.open = faceUp;
    // Tagged with the card's own object, which is where LoadCard looks for tweens to kill.
    Tween::Rotate(mainCard, {0, 90, 0}, timeOpenCard).SetEase(Ease::Linear).SetTarget(Object());
    co_await Seconds(timeOpenCard);
    // The face is switched at 90 degrees, when the card is edge on and the change cannot be seen.
    _mainImage->SetActive(faceUp);
    Tween::Rotate(mainCard, {0, faceUp ? 180 : 0, 0}, timeOpenCard).SetEase(Ease::Linear).SetTarget(Object());
    co_await Seconds(timeOpenCard);
}

void MatchCardUI::HideCard() {
    // The record changes at once, so pairs can be counted while the card is still visible.
    card.hide = true;
    After(VANISH_SECONDS, [this] { Object().SetActive(false); });
}

void MatchCardUI::FreezeCard(bool frozen) {
    card.freezy = frozen;
    freezyCard->SetActive(frozen);
}
