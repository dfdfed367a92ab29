#pragma once

#include <cstdint>
#include <stdexcept>
#include <string>
#include <utility>

#include "platform/device/System.h"

/// A reason why the game cannot start, worded for the player at a terminal. Its cause and the file or folder at fault
/// let the game word it again, in the player's language, where there is no terminal.
class StartupError : public std::runtime_error {
public:
    enum class Cause {
        Other,
        NoDisplay,
        NoWindow,
        FolderRefused,
        NotAFolder,
        DiskFull,
        AlreadyRunning,
        StoreRefused,
        BadSettings,
        SettingsFolder
    };

    explicit StartupError(const std::string& message, Cause cause = Cause::Other, std::string place = {})
        : std::runtime_error(message), _cause(cause), _place(std::move(place)) {}

    Cause GetCause() const { return _cause; }
    const std::string& Place() const { return _place; }

private:
    Cause _cause;
    std::string _place;
};

/// The machine under the game: a desktop window, or a simulation in the driver and the tests. Game code uses it
/// through Clock, Random and System.
class Device {
public:
    explicit Device(std::uint64_t seed) : _randomState(seed) {}
    Device(const Device&) = delete;
    Device& operator=(const Device&) = delete;
    virtual ~Device() = default;

    /// The running application's device, or a plain simulated one while no application runs.
    static Device& Current();
    static void SetCurrent(Device* device);

    virtual std::int64_t UnixTime() const = 0;
    /// Seconds by which local time is ahead of UTC at that moment.
    virtual int UtcOffset(std::int64_t unixTime) const;
    std::int64_t LocalToUnix(std::int64_t localSeconds) const;
    virtual std::string Language() const = 0;

    virtual ScreenArea Window() const = 0;
    virtual ScreenArea SafeArea() const { return Window(); }

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(const std::string& text) = 0;
    virtual void OpenUrl(const std::string& url) = 0;
    virtual void ShowNotification(const std::string& title, const std::string& text) = 0;
    virtual void ClearNotifications() = 0;

    std::uint32_t NextRandom();

private:
    std::uint64_t _randomState;
};
