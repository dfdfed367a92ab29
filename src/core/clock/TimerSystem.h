#pragma once

#include <array>
#include <chrono>
#include <optional>
#include <string>

#include "core/clock/Energy.h"
#include "core/clock/LastOpenApplication.h"
#include "core/clock/StopWatch.h"
#include "events/crabs/CrabCounters.h"
#include "platform/scene/Component.h"

class CheaterPanel;

/// The game clock and the game's save points. It turns frame time into ticks, delivers an absence as a single tick, and
/// stands still while the device's clock is behind the moment when the game was last open.
class TimerSystem : public Component {
public:
    static constexpr const char* KEY_TIME_FROM_FIRST_LOAD = "KEY_TIME_FROM_FIRST_LOAD";
    static constexpr const char* KEY_TIME_FROM_LAST_OPEN = "KEY_TIME_FROM_LAST_OPEN";
    static constexpr const char* START_PLAY_TIME = "START_PLAY_TIME";
    static constexpr const char* LIST_LAST_OPEN = "LIST_LAST_OPEN";

    static inline Ref<TimerSystem> instance;
    /// The game tick, with the seconds it covers: about one, or a whole absence.
    static inline Event<float> deltaTime;
    /// Raised when the night starts or ends.
    static inline Event<bool> isNight;
    /// Raised at the first tick of a later local date. Days that pass between two runs raise nothing.
    static inline Event<> NextDay;
    /// Raised at each regular tick with the time left until midnight.
    static inline Event<const std::string&> OnChangeDayEndTime;
    static inline Event<> OnSave;

    StopWatch stopWatch;
    Energy energy{"ENERGY_SAVE_KEY"};
    Energy snowmenEnergy{"snowmenevent2020"};
    BeetleCounter beetleTimer;
    CrabTimer crabTimer;
    Ref<CheaterPanel> cheaterPanel;

    void Describe(Fields& fields) override;

    /// From 20:00 to 07:59 local time.
    static bool IsNight();
    /// The time left until midnight as of the last regular tick; empty and 0 before the first one.
    static std::string EndDayTime() { return instance ? instance->_endDayTime : std::string(); }
    static int EndDaySeconds() { return instance ? instance->_endDaySeconds : 0; }

    /// Game time stands still until the inventory, having loaded, sets this.
    void SetCanCalculate(bool value) { _canCalculate = value; }
    /// Moves the last-open stamp, even backwards, which is what lifts the lock.
    void SetTimeLastOpen(int unixTime);
    /// Nothing until the first catch-up of the run.
    const std::optional<LastOpenApplication>& LastOpent() const { return _lastOpen; }

    /// Saves everything that runs on game time, with the stamp from which the next start catches up.
    void Save();
    /// Whether one of the clock's saves is under way; it saves the inventory and the flowers too.
    bool IsSaving() const { return _saving; }
    /// Saves, unless this was asked within the last three minutes of play.
    void TrySave();
    /// For what has just been paid or spent on game time: saves everything that runs on it, with the stamp, to this
    /// device alone, so that it reaches the disk in this frame's commit and a kill cannot deliver the same time again.
    /// Asked during a tick, it waits until every listener has had the tick.
    void CommitGameTime();

private:
    static constexpr float TIME_FOR_SAVE_PREFS = 180;

    void OnCreate() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnPause(bool paused) override;
    void OnFocus(bool focused) override;
    void OnQuit() override;

    /// Every counter, whether it runs in this run or not.
    std::array<RefillingCounter*, 4> AllCounters();
    /// The counters that refill in this run.
    std::vector<RefillingCounter*> RunningCounters();
    void StartCounting();
    Routine CatchUpOnceReleased();
    void CatchUp();
    void NoteOpening();
    void Tick();
    /// Delivers game time to the listeners, and then the commit that one of them asked for.
    void RaiseTick(float seconds);
    void UpdateDay();

    /// The save when the game is left; `detach` stops the counters until the next `StartCounting`.
    void SaveOnLeaving(bool detach);
    void SaveStamp();
    void SaveOthers();

    std::optional<LastOpenApplication> _lastOpen;
    /// All game seconds since the first start. A float would stop counting single seconds after half a year.
    double _playTimeAtStartGame = 0;
    /// Seconds of regular ticks since the last pause.
    float _playTime = 0;
    /// Frame time that no tick has delivered yet.
    float _time = 0;
    float _currentTimeForSave = TIME_FOR_SAVE_PREFS;
    int _timeLastOpen = 0;
    bool _canCalculate = false;
    bool _saving = false;
    bool _ticking = false;
    bool _commitAfterTick = false;
    bool _isNight = false;
    RoutineHandle _catchUp;
    std::chrono::local_days _currentDay;
    int _endDaySeconds = 0;
    std::string _endDayTime;
};
