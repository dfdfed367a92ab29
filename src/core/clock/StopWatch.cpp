/*
 * Runs seven countdowns on the game tick and stores them with the reward day as one record. Save
 * flushes at once and sends nothing to the cloud.
 */
#include "core/clock/StopWatch.h"

#include "core/Record.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"

void StopWatch::Init() {
    TimerSystem::deltaTime.Remove(this, &StopWatch::Timer);
    TimerSystem::deltaTime.Add(this, &StopWatch::Timer);
    Load();
}

void StopWatch::Load() {
    // Fields are read by position, so this order must match the one in Save.
    Storage::ReadRecord(SAVE_KEY, "**", _timeSaleTransaction, _timeSaleInApp, _timeBoost, _timeWheel, _timeReward,
                        _currentRewardDay, _timeClever, _timeResetWheel);
}

void StopWatch::Save() const {
    Storage::Set(SAVE_KEY,
                 Record::Join("**", _timeSaleTransaction, _timeSaleInApp, _timeBoost, _timeWheel, _timeReward,
                              _currentRewardDay, _timeClever, _timeResetWheel),
                 true, false);
}

void StopWatch::Timer(float time) {
    // The reward day is no countdown and is left out. Stopping at exactly 0 matters, because
    // IsActivateWheel compares with 0.
    for (float* countdown : {&_timeSaleTransaction, &_timeSaleInApp, &_timeBoost, &_timeWheel, &_timeReward,
                             &_timeClever, &_timeResetWheel}) {
        *countdown = std::max(0.f, *countdown - time);
    }
}
