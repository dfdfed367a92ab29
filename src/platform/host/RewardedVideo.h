#pragma once

#include <functional>
#include <string>

enum class VideoResult { Skipped, Completed, Unknown, Failed };

/// Rewarded videos by placement. Every answer comes on a later frame, so a callback holds its component by `Ref`.
class RewardedVideo {
public:
    virtual ~RewardedVideo() = default;
    static RewardedVideo& Current();

    /// The game id is `UserSettings::Current().advertisingGameId`. Nothing personal is ever collected.
    virtual void Initialize(const std::string& gameId, std::function<void(bool success)> done) = 0;
    virtual void Load(const std::string& placement, std::function<void(bool success)> done) = 0;
    /// Fails when the placement is not loaded, another video is playing or there is no player. A completed video
    /// uses its load up.
    virtual void Show(const std::string& placement, std::function<void(VideoResult)> done) = 0;

    /// The game supplies the picture: `play` starts its animation, which ends by calling `Finish`. An empty function
    /// takes the player away.
    virtual void SetPlayer(std::function<void()> play) = 0;
    virtual void Finish(VideoResult result) = 0;
};
