/*
 * Two counters that gain a crab every half hour up to ten: the hunt's starts full, the trap's
 * starts empty. Each stores its fields as one joined record, read back in the same order and then
 * brought into range.
 */
#include "events/crabs/CrabCounters.h"

#include "core/Storage.h"
#include "platform/device/Log.h"

namespace {

constexpr int MOST_CRABS = 10;
constexpr float SECONDS_PER_CRAB = 1800;

}  // namespace

BeetleCounter::BeetleCounter() : RefillingCounter(MOST_CRABS, MOST_CRABS, SECONDS_PER_CRAB) {}

void BeetleCounter::Load() {
    Storage::ReadRecord(BEETLE_SAVE_KEY, "**", _max, _count, _currenTimer);
    KeepInRange(BEETLE_SAVE_KEY, MOST_CRABS);
}

void BeetleCounter::Save() const {
    Storage::Set(BEETLE_SAVE_KEY, Record::Join("**", _max, _count, _currenTimer), false, false);
}

CrabTimer::CrabTimer() : RefillingCounter(0, MOST_CRABS, SECONDS_PER_CRAB) {}

void CrabTimer::SetCalculateTime(bool value) {
    _calculateTime = value;
    Log::Error("Equip Value {}", Record::ToText(value));
}

void CrabTimer::Load() {
    Storage::ReadRecord(CRAB_SAVE_KEY, "**", _max, _count, _currenTimer, _calculateTime);
    KeepInRange(CRAB_SAVE_KEY, MOST_CRABS);
}

void CrabTimer::Save() const {
    Storage::Set(CRAB_SAVE_KEY, Record::Join("**", _max, _count, _currenTimer, _calculateTime), false, true);
}

// While switched off, the time already waited is kept, not reset, and counting resumes from there.
void CrabTimer::Timer(float time) {
    if (_calculateTime) RefillingCounter::Timer(time);
}
