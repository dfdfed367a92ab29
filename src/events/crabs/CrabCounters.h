#pragma once

#include "core/clock/RefillingCounter.h"
#include "platform/scene/Event.h"

/// How many crabs the hunt keeps hidden. A found one comes back after half an hour of game time.
class BeetleCounter : public RefillingCounter {
public:
    static constexpr const char* BEETLE_SAVE_KEY = "BEETLE_SAVE_KEYSSSNEWYEAR2021";
    static inline Event<> OnChangeBeetle;

    BeetleCounter();

    int CountBeetle() const { return _count; }
    int MaxBeetle() const { return _max; }
    /// Spends the amount if it is there.
    bool GetBeetle(int amount) { return Spend(amount); }

    void Load() override;
    void Save() const override;

private:
    void OnChanged() override { OnChangeBeetle.Raise(); }
};

/// How many crabs sit in the trap. It gains one every half hour of game time, but only while the trap is worn.
class CrabTimer : public RefillingCounter {
public:
    static constexpr const char* CRAB_SAVE_KEY = "CRAB_SAVE_KEY_2022";
    static inline Event<> OnChangeCrab;

    CrabTimer();

    int CountCrab() const { return _count; }
    /// Spends the amount if it is there.
    bool GetCrab(int amount) { return Spend(amount); }
    void SetCalculateTime(bool value);

    void Load() override;
    void Save() const override;
    void Timer(float time) override;

private:
    void OnChanged() override { OnChangeCrab.Raise(); }

    bool _calculateTime = false;
};
