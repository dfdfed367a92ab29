/*
 * Keeps a day and a count in `Storage`, so both outlast a run. `CheckDay` runs at creation and on
 * the timer's event, and `CountVideo` after each completed video.
 */
#include "services/ads/CheckAdsShow.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "services/ads/AdsController.h"

void CheckAdsShow::OnCreate() {
    TimerSystem::deltaTime.Add(this, &CheckAdsShow::CheckDay);
    AdsController::onShowVideo.Add(this, &CheckAdsShow::CountVideo);
    // With no day stored, today is written first, so `CheckDay` does not report a count on the
    // very first run.
    if (Storage::Get<int>(DAY_KEY) == 0) Storage::Set(DAY_KEY, ExtensionMethods::CurrentDay(), true, true);
    CheckDay();
}

void CheckAdsShow::CheckDay() {
    const int today = ExtensionMethods::CurrentDay();
    if (Storage::Get<int>(DAY_KEY) == today) return;
    AnalyricsWrapper::ShowAdsByDay(Storage::Get<int>(COUNT_KEY));
    Storage::Set(COUNT_KEY, 0, true, true);
    Storage::Set(DAY_KEY, today, true, true);
}

void CheckAdsShow::CountVideo() {
    Storage::Set(COUNT_KEY, ExtensionMethods::ToInt(Storage::Get<int>(COUNT_KEY) + 1.0), true, true);
}
