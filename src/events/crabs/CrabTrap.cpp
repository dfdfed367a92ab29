/*
 * Shows the trap's catch and turns it into the event's currency. The count lives in the clock's
 * crabTimer: wearing the trap switches that timer on, and OnUpdate mirrors its count in the crab
 * objects.
 */
#include "events/crabs/CrabTrap.h"

#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/wallet/MoneyController.h"
#include "events/EventController.h"
#include "ui/sound/SoundsButton.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(CrabTrap);
REGISTER_COMPONENT(CrabTrabSound);

void CrabTrap::Describe(Fields& fields) {
    fields.Required("listCrabs", _listCrabs);
    fields.Optional("eventCrabId", _eventCrabId);
    fields.Check(_listCrabs.size() >= 5, "the trap needs at least five crabs");
    fields.Action("CollectCrabs", &CrabTrap::CollectCrabs);
}

void CrabTrap::OnStart() {
    if (EventController::Permits(_eventCrabId)) return;
    // The highest index here is 4, hence the check for five crabs.
    for (const int resident : {0, 3, 4}) _listCrabs.at(resident)->SetActive(true);
}

void CrabTrap::OnUpdate() {
    if (!EventController::Permits(_eventCrabId) || !TimerSystem::instance) return;
    const int count = TimerSystem::instance->crabTimer.CountCrab();
    // _countCrab starts empty, so the first pass always draws, even for a count of zero. Later
    // passes stop here until the count changes.
    if (std::exchange(_countCrab, count) == count) return;
    for (int i = 0; i < std::ssize(_listCrabs); ++i) {
        _listCrabs[i]->Child(0)->SetLocalEuler(Vec3(0));
        _listCrabs[i]->SetActive(i < count);
    }
}

void CrabTrap::Equip() {
    TimerSystem::instance->crabTimer.SetCalculateTime(true);
}

// The explicit save is needed because CollectCrabs returns early, without saving, when the trap is
// empty.
void CrabTrap::UnEquip() {
    CollectCrabs();
    TimerSystem::instance->crabTimer.SetCalculateTime(false);
    // At once, or a crash would leave the trap filling while it is off.
    TimerSystem::instance->Save();
}

// Outside the event nothing is paid and the catch stays in the counter.
void CrabTrap::CollectCrabs() {
    const EventSettings* event = EventController::Active(_eventCrabId);
    if (!event || !TimerSystem::instance) return;
    CrabTimer& trap = TimerSystem::instance->crabTimer;
    const int count = trap.CountCrab();
    if (count <= 0) return;
    WindowsMessageUI::instance->ShowText(LocalizationManager::Format("collect_crabs", count));
    MoneyController::AddMoney(event->eventCurrency, count);
    trap.GetCrab(count);
    TimerSystem::instance->Save();
}

void CrabTrabSound::Click() {
    SoundsButton::instance->CrabSound();
}
