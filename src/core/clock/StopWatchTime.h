#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/scene/Component.h"

/// Countdowns in frame time, named by handles that are never used twice. One that has ended rests until it is stopped.
class StopWatchTime : public Component {
public:
    /// Made on first use and kept across scenes.
    static Ref<StopWatchTime> Instance();

    /// Raised every frame with its length, before the countdowns advance.
    Event<float> OnTick;

    /// `timeLeft` is told the seconds left every frame, and `callback` runs once at the end. Either may be empty.
    int ActivateTime(float time, Action callback, std::function<void(float)> timeLeft = {});
    void StopTimer(int index);
    void PauseTimer(int index, bool value);

private:
    struct TimeInfo {
        int index = 0;
        float time = 0;
        Action callback;
        std::function<void(float)> timeLeft;
        bool isPause = false;
        bool isStopped = false;

        void ChangeTime(float delta);
    };

    void OnUpdate() override;
    TimeInfo* Find(int index) const;

    static inline Ref<StopWatchTime> _instance;
    // Callbacks start and stop countdowns during the pass, so entries stay in place until it is over.
    std::vector<std::unique_ptr<TimeInfo>> _listTimers;
    int _currentIndex = 1;
};

/// A watch that counts up, advanced by its owner every frame.
class LocalStopWatch {
public:
    /// Starts from 0, or goes on after a pause.
    void StartTimer();
    void PauseTimer() { isPause = true; }
    /// The time stays readable until the next start.
    void StopTimer() { isStarting = isPause = false; }
    void Reset() { *this = {}; }
    void UpdateTimer();

    int GetTime() const { return intTime; }
    const std::string& GetStringData() const { return stringFormat; }

    float time = 0;
    bool isStarting = false;
    bool isPause = false;
    int intTime = 0;
    std::string stringFormat;
};
