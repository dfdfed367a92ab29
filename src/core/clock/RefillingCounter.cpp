/*
 * Refills the count on the ticks of TimerSystem::deltaTime and checks loaded values. Refills and
 * spending both change the count through Add, which calls OnChanged.
 */
#include "core/clock/RefillingCounter.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"

void RefillingCounter::Init() {
    Attach();
    Load();
}

void RefillingCounter::Destroy() {
    Save();
    TimerSystem::deltaTime.Remove(this, &RefillingCounter::Timer);
}

void RefillingCounter::Attach() {
    // Removed first, so that a second call does not subscribe twice.
    TimerSystem::deltaTime.Remove(this, &RefillingCounter::Timer);
    TimerSystem::deltaTime.Add(this, &RefillingCounter::Timer);
}

void RefillingCounter::Timer(float time) {
    // At the maximum the timer is held at a full period, so spending below it starts a whole wait.
    if (_count >= _max) _currenTimer = _timeForAddEnergy;
    // One long tick can refill several units. With a period of 20 and 5 left, a tick of 50 adds
    // three, if there is room, and leaves 15.
    while (time > 0 && _count < _max) {
        _currenTimer -= time;
        time = -_currenTimer;
        const bool refilled = _currenTimer <= 0;
        if (refilled) _currenTimer = _timeForAddEnergy;
        _stringFormat = ExtensionMethods::SecondsToTime(_currenTimer);
        // Comes last, so that OnChanged already sees the new timer and text.
        if (refilled) Add(1);
    }
}

void RefillingCounter::KeepInRange(const std::string& key, int mostMax) {
    const bool countFits = _count >= 0;
    const bool maxFits = _max >= 0 && _max <= mostMax;
    const bool timerFits = _currenTimer >= 0;
    if (countFits && maxFits && timerFits) return;
    Storage::ReportDamaged(key);
    if (!countFits) _count = _firstCount;
    if (!maxFits) _max = _firstMax;
    if (!timerFits) _currenTimer = 0;
}

int RefillingCounter::CurrenTimer() const {
    return ExtensionMethods::ToInt(_currenTimer);
}

void RefillingCounter::Add(int amount) {
    _count = ExtensionMethods::ToInt(static_cast<double>(_count) + amount);
    OnChanged();
}

bool RefillingCounter::Spend(int amount) {
    if (!Has(amount)) return false;
    Add(-amount);
    return true;
}
