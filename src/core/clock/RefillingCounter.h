#pragma once

#include <string>

#include "platform/scene/Ref.h"

/// A stored amount that gains one unit per period of game time until it reaches its maximum. The clock starts, saves
/// and stops it; each kind of counter brings its own record and its own change event.
class RefillingCounter : public Tracked {
public:
    /// Attaches to the game tick and loads.
    void Init();
    /// Saves and detaches.
    void Destroy();
    /// Goes on after `Destroy` with the values it holds. However often this is called, a tick counts once.
    void Attach();
    virtual void Load() = 0;
    virtual void Save() const = 0;
    virtual void Timer(float time);

    /// Whole seconds until the next unit.
    int CurrenTimer() const;
    /// The same as a text, refreshed by each tick below the maximum.
    const std::string& TimerToString() const { return _stringFormat; }

protected:
    RefillingCounter(int count, int max, float period)
        : _count(count), _max(max), _firstCount(count), _firstMax(max), _timeForAddEnergy(period) {}

    /// After loading: a count below nothing, or a maximum outside what the counter can hold, is damage. It is logged
    /// under `key`, and each such field starts as new, as one that does not parse does.
    void KeepInRange(const std::string& key, int mostMax);

    virtual void OnChanged() = 0;
    /// Not held to the maximum.
    void Add(int amount);
    bool Has(int amount) const { return _count >= amount; }
    /// Changes nothing, and answers false, when there is not enough.
    bool Spend(int amount);

    int _count;
    int _max;
    float _currenTimer = 0;

private:
    int _firstCount;
    int _firstMax;
    float _timeForAddEnergy;
    std::string _stringFormat;
};
