#pragma once

#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

/// A reminder for a player who is away.
struct Notification {
    int id = 0;
    std::chrono::milliseconds delay{0};
    std::string title;
    std::string text;
    /// Zero for a reminder that is shown once.
    std::chrono::milliseconds repeatEvery{0};
    /// 0xRRGGBBAA. The colour and the channel count only where the system has such things.
    std::uint32_t color = 0xFFFFFFFF;
    std::string channel = "default";
};

/// The schedule of reminders. It outlives the run; a reminder that falls due while the game is in front is not shown.
class Notifications {
public:
    virtual ~Notifications() = default;
    static Notifications& Current();

    /// Replaces a scheduled reminder with the same id.
    virtual void Schedule(const Notification& notification) = 0;
    virtual void Cancel(int id) = 0;
    /// Takes away the reminders that are on show.
    virtual void ClearShown() = 0;
    /// In order of id, each with the delay that it has left.
    virtual std::vector<Notification> Scheduled() const = 0;
};
