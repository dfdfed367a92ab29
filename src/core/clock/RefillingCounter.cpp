#include "core/clock/RefillingCounter.h"

#include "core/ExtensionMethods.h"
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
    TimerSystem::deltaTime.Remove(this, &RefillingCounter::Timer);
    TimerSystem::deltaTime.Add(this, &RefillingCounter::Timer);
}

void RefillingCounter::Timer(float time) {
    if (_count >= _max) _currenTimer = _timeForAddEnergy;
    while (time > 0 && _count < _max) {
        _currenTimer -= time;
        time = -_currenTimer;
        const bool refilled = _currenTimer <= 0;
        if (refilled) _currenTimer = _timeForAddEnergy;
        _stringFormat = ExtensionMethods::SecondsToTime(_currenTimer);
        if (refilled) Add(1);
    }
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
