/*
 * Two components that redraw when an Energy raises onChangeEnergy. EnergyUI is handed its counter
 * through SetEnergy, while the other always follows TimerSystem's snowmenEnergy. Only the
 * countdown text is written every frame.
 */
#include "minigames/menu/EnergyUI.h"

#include "core/clock/TimerSystem.h"
#include "core/localization/Numbers.h"
#include "platform/widgets/Label.h"

namespace {

/// Shows an object while the snowman energy is exactly full.
class ActivateWithFullEnergy : public Component {
    void Describe(Fields& fields) override { fields.Required("activateObject", _activateObject); }
    void OnEnable() override {
        Counter().onChangeEnergy.Add(this, &ActivateWithFullEnergy::Refresh);
        // Changes made while it was disabled went unheard, so it catches up here.
        Refresh();
    }
    void OnDisable() override { Counter().onChangeEnergy.RemoveAll(this); }
    void Refresh() { _activateObject->SetActive(Counter().CurrenEnergy() == Counter().MaxEnergy()); }
    static Energy& Counter() { return TimerSystem::instance->snowmenEnergy; }

    Ref<SceneObject> _activateObject;
};

}  // namespace

REGISTER_COMPONENT(EnergyUI);
REGISTER_COMPONENT(ActivateWithFullEnergy);

void EnergyUI::Describe(Fields& fields) {
    fields.Required("textEnergy", textEnergy);
    fields.Required("timer", timer);
    fields.Required("timerContainer", timerContainer);
}

void EnergyUI::SetEnergy(Energy& energy) {
    // Otherwise the old counter would go on calling Refresh, and setting the same one twice would
    // subscribe twice.
    if (_currentEnergy) _currentEnergy->onChangeEnergy.RemoveAll(this);
    _currentEnergy = &energy;
    energy.onChangeEnergy.Add(this, &EnergyUI::Refresh);
    Refresh();
}

void EnergyUI::Refresh() {
    // A counter above its maximum, such as 7 of 5, hides the timer too, though
    // ActivateWithFullEnergy does not count that as full.
    timerContainer->SetActive(_currentEnergy->CurrenEnergy() < _currentEnergy->MaxEnergy());
    textEnergy->SetText(Numbers::OutOf(_currentEnergy->CurrenEnergy(), _currentEnergy->MaxEnergy()));
}

void EnergyUI::OnUpdate() {
    // There is no counter before the first SetEnergy.
    if (_currentEnergy && timerContainer->ActiveSelf()) timer->SetText(_currentEnergy->TimerToString());
}
