/*
 * Drives the game's clock and decides when its state is saved. After the counters are started, a
 * routine waits for the release by SetCanCalculate and then delivers the seconds since the stored
 * stamp as one tick; from then on the frame update gathers frame time and ticks about once a
 * second. Both paths go through RaiseTick, which holds back commits until the listeners are done.
 * Pausing, losing focus and quitting save the state, and coming back from a pause starts the cycle
 * again.
 */
#include "core/clock/TimerSystem.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/CheaterPanel.h"
#include "economy/inventory/InventoryController.h"
#include "events/EventController.h"
#include "flower/FlowerObject.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "services/AnalyricsWrapper.h"
#include "services/NotificationTest.h"
#include "services/ads/CheckAdsShow.h"

REGISTER_COMPONENT(TimerSystem);

void TimerSystem::Describe(Fields& fields) {
    fields.Required("cheaterPanel", cheaterPanel);
}

bool TimerSystem::IsNight() {
    const int hour = ExtensionMethods::CurrentHour();
    return hour >= 20 || hour < 8;
}

void TimerSystem::SetTimeLastOpen(int unixTime) {
    _timeLastOpen = unixTime;
    Storage::Set(KEY_TIME_FROM_LAST_OPEN, unixTime, true, true);
}

void TimerSystem::OnCreate() {
    instance = this;
    _currentDay = Clock::Today();
    // A stamp of 0 comes from a cloud save that was made before the clock first ran.
    for (const char* key : {KEY_TIME_FROM_FIRST_LOAD, KEY_TIME_FROM_LAST_OPEN}) {
        if (Storage::Get<int>(key) <= 0) Storage::Set(key, ExtensionMethods::GetCurrentUnixTime(), true, true);
    }
    _playTimeAtStartGame = Storage::Get<int>(START_PLAY_TIME);
    StartCounting();
    Object().Add<CheckAdsShow>();
}

void TimerSystem::OnStart() {
    EventController::SettleEnded(EventController::HALLOWEEN);
}

std::array<RefillingCounter*, 4> TimerSystem::AllCounters() {
    return {&energy, &snowmenEnergy, &beetleTimer, &crabTimer};
}

std::vector<RefillingCounter*> TimerSystem::RunningCounters() {
    if (!EventController::IsActive(EventController::HALLOWEEN)) return {&energy, &snowmenEnergy};
    return {&energy, &snowmenEnergy, &beetleTimer, &crabTimer};
}

void TimerSystem::StartCounting() {
    stopWatch.Init();
    for (RefillingCounter* counter : RunningCounters()) counter->Init();
    // A catch-up still waiting for its release is kept rather than joined by a second one, which
    // would note the same opening again.
    if (!_catchUp) _catchUp = StartRoutine(CatchUpOnceReleased());
    NotificationTest::ClearNotification();
}

Routine TimerSystem::CatchUpOnceReleased() {
    while (!_canCalculate) co_await NextFrame();
    CatchUp();
}

void TimerSystem::CatchUp() {
    _timeLastOpen = Storage::Get<int>(KEY_TIME_FROM_LAST_OPEN);
    const int now = ExtensionMethods::GetCurrentUnixTime();
    // With the clock behind the stamp nothing is delivered, and the stamp now held in
    // `_timeLastOpen` makes OnUpdate lock the game.
    if (now < _timeLastOpen) return;

    const int offline = now - _timeLastOpen;
    _playTimeAtStartGame += offline;
    NoteOpening();
    RaiseTick(static_cast<float>(offline));
    Storage::Set(KEY_TIME_FROM_LAST_OPEN, now, true, true);
}

void TimerSystem::NoteOpening() {
    if (!_lastOpen) _lastOpen = LastOpenApplication::FromJson(Storage::Get<std::string>(LIST_LAST_OPEN));
    if (!_lastOpen) {
        Storage::ReportDamaged(LIST_LAST_OPEN);
        _lastOpen.emplace();
    }
    _lastOpen->listTimeLastOpen.push_back(ExtensionMethods::ToInt(_playTimeAtStartGame));
    _lastOpen->RemoveByTime(_playTimeAtStartGame);
}

void TimerSystem::OnUpdate() {
    // `_isNight` starts as false, so a run begun at night raises the event in its first frame and
    // one begun by day does not.
    if (IsNight() != _isNight) {
        _isNight = !_isNight;
        isNight.Raise(_isNight);
    }
    if (!_canCalculate || _timeLastOpen == 0) return;

    // With a stamp of 1000 and a clock at 940, the panel shows 60 seconds, and no frame time is
    // gathered until they have passed or the stamp is moved.
    const std::int64_t lockedFor = _timeLastOpen - Clock::UnixTime();
    cheaterPanel->Activate(lockedFor > 0);
    if (lockedFor > 0) {
        cheaterPanel->SetText(ExtensionMethods::SecondsToTime(static_cast<float>(lockedFor)));
        return;
    }
    _time += Time::Delta();
    // Without listeners the time goes on gathering, and the first tick after one is added covers
    // all of it.
    if (_time >= 1 && deltaTime.HasListeners()) Tick();
}

void TimerSystem::Tick() {
    const float time = std::exchange(_time, 0.f);
    _currentTimeForSave += time;
    _playTimeAtStartGame += time;
    _playTime += time;
    RaiseTick(time);
    UpdateDay();
}

void TimerSystem::RaiseTick(float seconds) {
    _ticking = true;
    deltaTime.Raise(seconds);
    _ticking = false;
    // `_ticking` is already false here; otherwise CommitGameTime would only postpone itself again.
    if (std::exchange(_commitAfterTick, false)) CommitGameTime();
}

void TimerSystem::UpdateDay() {
    // Only a later date counts, so a clock set back neither raises the event nor changes the day.
    if (Clock::Today() > _currentDay) {
        _currentDay = Clock::Today();
        NextDay.Raise();
    }
    // Both sides are local seconds: at 23:59:00 the difference is 60.
    const std::chrono::seconds tomorrow = (_currentDay + std::chrono::days(1)).time_since_epoch();
    _endDaySeconds = static_cast<int>(tomorrow.count() - Clock::LocalNow().ToSeconds());
    _endDayTime = ExtensionMethods::SecondsToTime(static_cast<float>(_endDaySeconds));
    OnChangeDayEndTime.Raise(_endDayTime);
}

void TimerSystem::OnPause(bool paused) {
    if (paused) {
        SaveOnLeaving(true);
        AnalyricsWrapper::SendPlayTime(std::exchange(_playTime, 0.f));
    } else {
        StartCounting();
    }
}

// Another window may take the focus while this one goes on running: everything is saved, and nothing stops counting.
void TimerSystem::OnFocus(bool focused) {
    if (!focused) SaveOnLeaving(false);
}

// Not at destruction: by then the inventory and the flowers may already be gone.
void TimerSystem::OnQuit() {
    SaveOnLeaving(true);
}

void TimerSystem::TrySave() {
    // The counter starts at the limit, so the first request of a run saves at once; after that
    // only regular ticks advance it.
    if (_currentTimeForSave < TIME_FOR_SAVE_PREFS) return;
    Log::Error("Save");
    _currentTimeForSave = 0;
    Save();
}

void TimerSystem::CommitGameTime() {
    if (_ticking) {
        _commitAfterTick = true;
        return;
    }
    const Storage::LocalOnly local;
    SaveStamp();
    Storage::Set(START_PLAY_TIME, ExtensionMethods::ToInt(_playTimeAtStartGame), false, true);
    stopWatch.Save();
    for (RefillingCounter* counter : AllCounters()) counter->Save();
    if (InventoryController::instance) {
        for (const Ref<FlowerObject>& flower : InventoryController::instance->GetFlowers()) flower->SaveState();
    }
    Storage::SaveAll();
}

void TimerSystem::Save() {
    SaveStamp();
    stopWatch.Save();
    for (RefillingCounter* counter : AllCounters()) counter->Save();
    SaveOthers();
}

void TimerSystem::SaveOnLeaving(bool detach) {
    SaveStamp();
    Storage::Set(START_PLAY_TIME, ExtensionMethods::ToInt(_playTimeAtStartGame), true, true);
    // Before the first catch-up no list has been read, and the stored one is left as it is.
    if (_lastOpen) Storage::Set(LIST_LAST_OPEN, _lastOpen->ToJson(), false, false);
    stopWatch.Destroy();
    for (RefillingCounter* counter : AllCounters()) detach ? counter->Destroy() : counter->Save();
    SaveOthers();
}

void TimerSystem::SaveStamp() {
    // The stamp marks the time that has been delivered, so it must wait for a catch-up that is still to come.
    if (_catchUp) return;
    // The larger value wins, so a clock set back cannot lower the stamp: 1000 in storage and 900
    // on the clock give 1000.
    const int stamp = std::max(Storage::Get<int>(KEY_TIME_FROM_LAST_OPEN), ExtensionMethods::GetCurrentUnixTime());
    Storage::Set(KEY_TIME_FROM_LAST_OPEN, stamp, true, true);
}

void TimerSystem::SaveOthers() {
    // The earlier value is put back afterwards, so a save nested in an OnSave listener does not
    // clear the flag for the outer one.
    const bool wasSaving = std::exchange(_saving, true);
    OnSave.Raise();
    if (InventoryController::instance) InventoryController::instance->Save();
    _saving = wasSaving;
    Storage::SaveAll();
}
