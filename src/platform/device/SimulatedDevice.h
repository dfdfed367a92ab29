#pragma once

#include <optional>
#include <string>
#include <vector>

#include "platform/device/Device.h"

/// A device with no window, whose clock moves only when told to and which notes what it is asked to do.
class SimulatedDevice final : public Device {
public:
    static constexpr int FRAMES_PER_SECOND = 60;

    struct Options {
        int width = 540;
        int height = 960;
        /// Local time.
        std::string now = "2027-05-03T12:00:00";
        std::uint64_t seed = 1;
        std::string language = "en";
        /// A fixed time zone in seconds east of UTC; without one, the machine's.
        std::optional<int> utcOffset = 0;
        std::optional<ScreenArea> safeArea = std::nullopt;
    };

    explicit SimulatedDevice(Options options);

    void AdvanceFrame() { ++_frames; }
    void MoveClock(double seconds);
    void Resize(int width, int height);

    std::int64_t UnixTime() const override;
    int UtcOffset(std::int64_t unixTime) const override;
    std::string Language() const override { return _options.language; }
    ScreenArea Window() const override { return {0, 0, _options.width, _options.height}; }
    ScreenArea SafeArea() const override { return _options.safeArea.value_or(Window()); }
    std::string Clipboard() const override { return _clipboard; }
    void SetClipboard(const std::string& text) override { _clipboard = text; }
    void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
    void ShowNotification(const std::string&, const std::string& text) override { notificationTexts.push_back(text); }
    void ClearNotifications() override { notificationTexts.clear(); }

    std::vector<std::string> openedUrls;
    std::vector<std::string> notificationTexts;

private:
    Options _options;
    /// The wall clock, counted in whole frames since 1970 so that it never drifts.
    std::int64_t _frames = 0;
    std::string _clipboard;
};
