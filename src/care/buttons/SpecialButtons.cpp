#include "care/buttons/SpecialButtons.h"

#include "care/BaseCooldownObject.h"
#include "economy/inventory/InventoryController.h"
#include "flower/FlowerObject.h"
#include "platform/widgets/Controls.h"
#include "ui/EscapeController.h"

REGISTER_COMPONENT(SpecialButtons);
REGISTER_COMPONENT(SayManager);

void SpecialButtons::OnCreate() {
    InventoryController::OnAddItem.Add(this, &SpecialButtons::UpdateButton);
    ShownFlowerView::OnCreate();
}

std::vector<FlowerCareType> SpecialButtons::OfferedNeeds() const {
    using enum FlowerCareType;
    return {Fertilizer, Weed, Flash, Ground, Combing};
}

void SpecialButtons::OnChangeFlower(FlowerObject& newFlower) {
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
    if (baseObject && std::ranges::count(_listBaseCooldown, baseObject) == 0)
        _listBaseCooldown.emplace_back(baseObject);
    std::erase_if(_listBaseCooldown, [](const BaseCooldownObject* need) { return !need->IsDue() || !need->CanShow(); });
    _buttons.Show(_listBaseCooldown,
                  [this](BaseButton& button, BaseCooldownObject& need) { button.Init(need, *this); });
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
    SpecialButtons::OnCreate();
}

std::vector<FlowerCareType> SayManager::OfferedNeeds() const {
    using enum FlowerCareType;
    return {Say, GoodNight, GoodMorning, Compliment, Love};
}

void SayManager::UpdateButtons(BaseCooldownObject* baseObject) {
    SpecialButtons::UpdateButtons(baseObject);
    _button->SetInteractable(HasOffers());
}

void SayManager::ActivateGrid() {
    // First, because a greeting's hours may have ended since the last refresh.
    UpdateButton();
    if (!HasOffers()) return;
    _container->SetActive(true);
    EscapeController::instance->RegisterOnEscape(this, [this] { DeactivateGrid(); });
}

void SayManager::DeactivateGrid() {
    EscapeController::instance->UnregisterOnEscape(this);
    _container->SetActive(false);
}
