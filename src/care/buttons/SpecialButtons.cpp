/*
 * Keeps a list of the shown flower's needs that are due and may be shown, and mirrors it in a row
 * of reused buttons. Changes arrive from the needs' own events, from new items and from button
 * taps, and all pass through the virtual UpdateButtons. SayManager builds on this for spoken care:
 * it offers other kinds, enables its opening button only while the list has entries, and also
 * checks on the timer for changes that no event reported.
 */
#include "care/buttons/SpecialButtons.h"

#include "care/BaseCooldownObject.h"
#include "core/clock/TimerSystem.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "platform/widgets/Controls.h"
#include "ui/EscapeController.h"

REGISTER_COMPONENT(SpecialButtons);
REGISTER_COMPONENT(SayManager);

void SpecialButtons::OnCreate() {
    // One button for each need on offer, made now: the grid then keeps its size however many of them fall due.
    _buttons.Reserve(OfferedNeeds().size());
    InventoryController::OnAddItem.Add(this, &SpecialButtons::UpdateButton);
    ShownFlowerView::OnCreate();
}

std::vector<FlowerCareType> SpecialButtons::OfferedNeeds() const {
    using enum FlowerCareType;
    return {Fertilizer, Weed, Flash, Ground, Combing};
}

void SpecialButtons::OnChangeFlower(FlowerObject& newFlower) {
    // Every offered need the flower has is entered, due or not, and the UpdateButton at the end
    // weeds out the rest. Needs already due thus start in the order of OfferedNeeds, and later
    // ones join at the back.
    _listBaseCooldown.clear();
    for (const FlowerCareType kind : OfferedNeeds()) {
        BaseCooldownObject* need = newFlower.Need(kind);
        if (!need) continue;
        Watch(need->readyToUse, [this](BaseCooldownObject* due) { UpdateButtons(due); });
        Watch(need->use, [this] { UpdateButton(); });
        _listBaseCooldown.emplace_back(need);
    }
    UpdateButton();
}

void SpecialButtons::UpdateButtons(BaseCooldownObject* baseObject) {
    // A need can report itself while already listed; the count keeps it from getting two buttons.
    if (baseObject && std::ranges::count(_listBaseCooldown, baseObject) == 0)
        _listBaseCooldown.emplace_back(baseObject);
    std::erase_if(_listBaseCooldown, [](const BaseCooldownObject* need) { return !need->IsDue() || !need->CanShow(); });
    _buttons.Show(_listBaseCooldown,
                  [this](BaseButton& button, BaseCooldownObject& need) { button.Init(need, *this); });
}

void SpecialButtons::CheckOffers() {
    if (!CurrentFlower()) return;
    for (const FlowerCareType kind : OfferedNeeds()) {
        BaseCooldownObject* need = CurrentFlower()->Need(kind);
        const bool listed = std::ranges::count(_listBaseCooldown, need) > 0;
        // Acts only on a mismatch. A listed need that is no longer due gives true != false and is
        // dropped; an unlisted one that is due and showable gives false != true and is added. When
        // both sides agree, the buttons are left alone, which matters as this runs on the timer.
        if (need && listed != (need->IsDue() && need->CanShow())) UpdateButtons(need);
    }
}

void SayManager::Describe(Fields& fields) {
    SpecialButtons::Describe(fields);
    fields.Required("button", _button);
    fields.Required("container", _container);
    fields.Action("ActivateGrid", &SayManager::ActivateGrid);
    fields.Action("DeactivateGrid", &SayManager::DeactivateGrid);
}

void SayManager::OnCreate() {
    instance = this;
    _button->SetInteractable(false);
    // A greeting announces itself once, but until it is given its hours close and open again every day.
    TimerSystem::deltaTime.Add(this, [this] { CheckOffers(); });
    SpecialButtons::OnCreate();
}

std::vector<FlowerCareType> SayManager::OfferedNeeds() const {
    using enum FlowerCareType;
    return {Say, GoodNight, GoodMorning, Compliment, Love};
}

// UpdateButton also ends up here, so the opening button follows every refresh, whatever caused it.
void SayManager::UpdateButtons(BaseCooldownObject* baseObject) {
    SpecialButtons::UpdateButtons(baseObject);
    _button->SetInteractable(HasOffers());
}

void SayManager::ActivateGrid() {
    // Refreshes before looking, so that needs which have lapsed since the last update cannot open
    // an empty grid.
    UpdateButton();
    if (!HasOffers()) return;
    _container->SetActive(true);
    EscapeController::instance->RegisterOnEscape(this, [this] { DeactivateGrid(); });
}

void SayManager::DeactivateGrid() {
    EscapeController::instance->UnregisterOnEscape(this);
    _container->SetActive(false);
}
