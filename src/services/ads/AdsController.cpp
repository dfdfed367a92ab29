/*
 * Keeps rewarded videos loaded and turns the end of a showing into a reward or a message.
 * `Initialize` repeats until the service accepts, and only then does the `LoadAllReward` loop
 * start. Placements that were asked for too early or failed to load wait in `_listLoadReward`,
 * which the loop empties into `LoadAds` on each pass. Ready placements are held in
 * `_loadedRewards` until a showing is completed.
 */
#include "services/ads/AdsController.h"

#include "core/localization/LocalizationManager.h"
#include "platform/device/Log.h"
#include "platform/device/UserSettings.h"
#include "progression/wheel/WheelOfFortuneUI.h"
#include "ui/windows/BlockPanel.h"
#include "ui/windows/WindowsMessageUI.h"

namespace {

constexpr float INITIALIZE_RETRY_SECONDS = 30;
constexpr float LOAD_RETRY_SECONDS = 10;
constexpr float BLOCK_SECONDS = 10;

}  // namespace

REGISTER_COMPONENT(AdsController);

// The traces here are at error level so that the diagnostics console lists them.

void AdsController::Initialize() {
    Log::Error("Initialize");
    // The answer may come after this component is gone, so the callback holds a `Ref` and tests it
    // first; the load and show callbacks do the same.
    RewardedVideo::Current().Initialize(UserSettings::Current().advertisingGameId, [self = Ref(this)](bool success) {
        if (self) self->OnInitialized(success);
    });
}

void AdsController::OnInitialized(bool success) {
    _initialize = success;
    Log::Error("{}", success ? "OnInitializationComplete" : "OnInitializationFailed");
    if (success) {
        StartRoutine(LoadAllReward());
        return;
    }
    Log::Error("TryInitialize");
    After(INITIALIZE_RETRY_SECONDS, [this] {
        Log::Error("TryInitialize after 30 Sec");
        Initialize();
    });
}

Routine AdsController::LoadAllReward() {
    while (true) {
        // Takes the list away before walking it, because `LoadAds` and `OnLoaded` can append to
        // `_listLoadReward`, and growing a vector during the loop would invalidate its iterators.
        // A placement that fails again goes into the new list and waits for the next pass, ten
        // seconds later.
        for (const std::string& id : std::exchange(_listLoadReward, {})) LoadAds(id);
        co_await Seconds(LOAD_RETRY_SECONDS);
    }
}

void AdsController::LoadAds(const std::string& id) {
    Log::Error("Load Ad {}", id);
    if (!_initialize) {
        _listLoadReward.push_back(id);
        return;
    }
    RewardedVideo::Current().Load(id, [self = Ref(this), id](bool success) {
        if (self) self->OnLoaded(id, success);
    });
}

void AdsController::OnLoaded(const std::string& id, bool success) {
    Log::Error("{}", id);
    if (success) {
        _loadedRewards.insert(id);
        AdsLoaded.Raise(id);
    } else {
        _listLoadReward.push_back(id);
    }
}

void AdsController::ShowRewardedVideo(Action callback, AdsCause cause, const std::string& id) {
    Log::Error("ShowRewardedVideo");
    BlockPanel::instance->ShowBlockPanel(BLOCK_SECONDS, Color{0, 0, 0, 0});
    RewardedVideo::Current().Show(id, [self = Ref(this), id, callback, cause](VideoResult result) {
        if (self) self->OnShown(id, result, callback, cause);
    });
}

void AdsController::OnShown(const std::string& id, VideoResult result, const Action& callback, AdsCause cause) {
    BlockPanel::instance->HideBlocPanel();
    const Ref<WheelOfFortune> wheel = WheelOfFortune::instance;
    if (wheel) wheel->waitRotate = false;
    if (result == VideoResult::Completed) {
        // Erased before the callback runs, so a `PrepareAds` made from there finds the placement
        // not ready and loads it.
        _loadedRewards.erase(id);
        if (callback) callback();
        onShowVideo.Raise(cause);
        return;
    }
    const char* reason = result == VideoResult::Skipped ? "Close_Video" : "Bad_Connection_Video";
    WindowsMessageUI::instance->ShowText(LocalizationManager::Get(reason));
    if (wheel) wheel->Interface().HideHeadBehindMessage();
    // A skipped video is loaded again here; a failed showing asks for no load.
    if (result != VideoResult::Failed) LoadAds(id);
}
