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
    RefillingCounter(int count, int max, float period) : _count(count), _max(max), _timeForAddEnergy(period) {}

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
    float _timeForAddEnergy;
    std::string _stringFormat;
};
