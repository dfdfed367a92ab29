#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host/RewardedVideo.h"
#include "platform/scene/Component.h"
#include "services/AnalyricsWrapper.h"

/// Rewarded videos by placement: "rewardedVideo", "miniGames" and "DailyQuestReward". Only a video watched to the end
/// pays, and the feature that showed it asks for the next load.
class AdsController : public Component {
public:
    using AdsCause = AnalyricsWrapper::AdsCause;

    static inline Ref<AdsController> instance;
    /// Raised after each completed video.
    static inline Event<AdsCause> onShowVideo;
    /// Raised with a placement that has become ready.
    static inline Event<const std::string&> AdsLoaded;

    /// A load that cannot be made yet, or fails, is tried again until it succeeds.
    void LoadAds(const std::string& id);
    /// Loads the placement unless it is ready.
    void PrepareAds(const std::string& id) {
        if (!IsReady(id)) LoadAds(id);
    }
    bool IsReady(const std::string& id) const { return _loadedRewards.contains(id); }
    /// Runs `callback` when the video was watched to the end; otherwise tells the player why there is no reward.
    void ShowRewardedVideo(Action callback, AdsCause cause, const std::string& id);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override { Initialize(); }

    void Initialize();
    void OnInitialized(bool success);
    Routine LoadAllReward();
    void OnLoaded(const std::string& id, bool success);
    void OnShown(const std::string& id, VideoResult result, const Action& callback, AdsCause cause);

    bool _initialize = false;
    std::set<std::string> _loadedRewards;
    std::vector<std::string> _listLoadReward;
};
