/*
 * Measures time by adding up frame lengths: a shared list of countdowns that run towards zero, and
 * a separate watch that counts up. Starting a countdown appends an entry and returns its handle;
 * stopping or pausing only sets a flag on that entry. The frame update advances the entries and
 * erases the stopped ones once the pass is over.
 */
#include "core/clock/StopWatchTime.h"

#include "core/ExtensionMethods.h"
#include "platform/scene/Guard.h"
#include "platform/scene/Time.h"

Ref<StopWatchTime> StopWatchTime::Instance() {
    if (!_instance) {
        const Ref<SceneObject> object = SceneObject::Create("StopWatchTime");
        object->KeepAcrossScenes();
        _instance = object->Add<StopWatchTime>();
    }
    return _instance;
}

int StopWatchTime::ActivateTime(float time, Action callback, std::function<void(float)> timeLeft) {
    _listTimers.push_back(
        std::make_unique<TimeInfo>(TimeInfo{_currentIndex, time, std::move(callback), std::move(timeLeft)}));
    return _currentIndex++;
}

void StopWatchTime::StopTimer(int index) {
    if (TimeInfo* timer = Find(index)) timer->isStopped = true;
}

void StopWatchTime::PauseTimer(int index, bool value) {
    if (TimeInfo* timer = Find(index)) timer->isPause = value;
}

StopWatchTime::TimeInfo* StopWatchTime::Find(int index) const {
    const auto found = std::ranges::find(_listTimers, index, &TimeInfo::index);
    return found == _listTimers.end() ? nullptr : found->get();
}

void StopWatchTime::OnUpdate() {
    OnTick.Raise(Time::Delta());
    // The size is read anew on each turn, so a countdown that a callback appends already loses
    // this frame's delta.
    for (std::size_t i = 0; i < _listTimers.size(); ++i) {
        Guard(this, [&] { _listTimers[i]->ChangeTime(Time::Delta()); });
    }
    std::erase_if(_listTimers, [](const auto& timer) { return timer->isStopped; });
}

void StopWatchTime::TimeInfo::ChangeTime(float delta) {
    if (isPause || isStopped) return;
    time -= delta;
    isPause = time <= 0;
    // A step past zero is not clamped: with 0.01 left and a delta of 0.016, `timeLeft` is told
    // about -0.006.
    if (timeLeft) timeLeft(time);
    if (time <= 0 && callback) callback();
}

void LocalStopWatch::StartTimer() {
    if (!isStarting) time = 0;
    isStarting = true;
    isPause = false;
}

void LocalStopWatch::UpdateTimer() {
    if (!isStarting || isPause) return;
    time += Time::Delta();
    stringFormat = ExtensionMethods::SecondsToTime(time);
    intTime = static_cast<int>(time);
}
