#pragma once

#include <string>

#include "core/clock/RefillingCounter.h"
#include "platform/scene/Event.h"

/// What playing a mini-game costs. It refills by one every 20 seconds of game time.
class Energy : public RefillingCounter {
public:
    /// No purchase raises the maximum above this.
    static constexpr int MAX_ENERGY = 24;

    explicit Energy(std::string saveKey);

    /// Raised when the amount or the maximum changes.
    Event<> onChangeEnergy;

    int CurrenEnergy() const { return _count; }
    int MaxEnergy() const { return _max; }

    /// May take the amount above the maximum.
    void AddEnergy(int amount) { Add(amount); }
    bool CanGetEnergy(int amount) const { return Has(amount); }
    /// Spends the amount if it is there, and commits what is left with the game time that it has counted: what the
    /// energy pays for is flushed at once, and must not reach the disk without its cost.
    bool GetEnergy(int amount);
    void AddMaxEnergy(int amount);

    void Load() override;
    void Save() const override;

private:
    void OnChanged() override { onChangeEnergy.Raise(); }

    std::string _saveKey;
};
