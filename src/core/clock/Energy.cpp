/*
 * Stores the maximum, the amount and the refill timer as one record. Spending saves it and then
 * has TimerSystem commit the game time; raising the maximum only raises the event.
 */
#include "core/clock/Energy.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"

namespace {

constexpr int FIRST_AMOUNT = 8;
constexpr int FIRST_MAXIMUM = 12;
constexpr float SECONDS_PER_UNIT = 20;

}  // namespace

Energy::Energy(std::string saveKey)
    : RefillingCounter(FIRST_AMOUNT, FIRST_MAXIMUM, SECONDS_PER_UNIT), _saveKey(std::move(saveKey)) {}

bool Energy::GetEnergy(int amount) {
    if (!Spend(amount)) return false;
    Save();
    if (TimerSystem::instance) TimerSystem::instance->CommitGameTime();
    return true;
}

void Energy::AddMaxEnergy(int amount) {
    _max = std::min(_max + amount, MAX_ENERGY);
    OnChanged();
}

void Energy::Load() {
    // Fields are read by position, so this order must match the one in Save.
    Storage::ReadRecord(_saveKey, "**", _max, _count, _currenTimer);
    KeepInRange(_saveKey, MAX_ENERGY);
}

void Energy::Save() const {
    Storage::Set(_saveKey, Record::Join("**", _max, _count, _currenTimer), false, true);
}
