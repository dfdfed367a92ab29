#pragma once

#include <filesystem>
#include <map>
#include <set>

#include "platform/host/Analytics.h"
#include "platform/host/HostQueue.h"
#include "platform/host/LocalGamesService.h"
#include "platform/host/Notifications.h"
#include "platform/host/RewardedVideo.h"

struct UserSettings;

/// Rewarded videos that the game plays itself.
class LocalRewardedVideo final : public RewardedVideo {
public:
    explicit LocalRewardedVideo(HostQueue& queue) : _queue(queue) {}

    void Initialize(const std::string& gameId, std::function<void(bool success)> done) override;
    void Load(const std::string& placement, std::function<void(bool success)> done) override;
    void Show(const std::string& placement, std::function<void(VideoResult)> done) override;
    void SetPlayer(std::function<void()> play) override;
    void Finish(VideoResult result) override;

private:
    HostQueue& _queue;
    bool _initialized = false;
    std::set<std::string> _loaded;
    std::function<void()> _play;
    std::string _playing;
    std::function<void(VideoResult)> _done;
};

/// Analytics as a file of one JSON line per event. When the file is full its older half is dropped.
class LocalAnalytics final : public Analytics {
public:
    static constexpr std::size_t MAX_BYTES = std::size_t{256} * 1024;

    explicit LocalAnalytics(std::filesystem::path file) : _file(std::move(file)) {}

    void SetConsent(bool given) override { _consent = given; }
    void Send(AnalyticsService service, const std::string& name, const Json& parameters) override;

private:
    std::filesystem::path _file;
    bool _consent = false;
};

/// Reminders kept in a file and shown on the desktop while the game is minimised.
class LocalNotifications final : public Notifications {
public:
    explicit LocalNotifications(std::filesystem::path file);

    void Schedule(const Notification& notification) override;
    void Cancel(int id) override;
    void ClearShown() override;
    std::vector<Notification> Scheduled() const override;

    /// Takes what has fallen due off the schedule, showing it if the player is away, and stores a changed schedule.
    void Update(bool playerIsAway);

private:
    struct Entry {
        Notification notification;
        /// Since 1970.
        std::chrono::milliseconds due;
    };

    void Store();

    std::filesystem::path _file;
    std::map<int, Entry> _entries;
    bool _changed = false;
};

/// The host services of a desktop. Nothing here touches the network.
struct LocalHost {
    LocalHost(const std::filesystem::path& dataFolder, const UserSettings& settings);

    /// Gives the answers that are due; once a frame.
    void Answer();
    /// Sees the cloud writes under way to their end, since no frame will follow to do it.
    void FinishWrites();

    HostQueue queue;
    LocalGamesService games;
    LocalRewardedVideo video;
    LocalAnalytics analytics;
    LocalNotifications notifications;
};
