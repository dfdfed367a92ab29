#pragma once

#include <filesystem>
#include <memory>
#include <vector>

#include "platform/device/Files.h"
#include "platform/device/PreferenceStore.h"
#include "platform/device/UserSettings.h"
#include "platform/host/LocalHost.h"

class Device;
class DrawList;
struct ContentNode;

/// What a finger did, in window pixels from the top left. The mouse is finger 0.
struct PointerInput {
    enum class Kind { Down, Move, Up, Wheel };

    Kind kind = Kind::Down;
    float x = 0;
    float y = 0;
    int finger = 0;
    /// Notches that the wheel turned, away from the user.
    float wheel = 0;
};

/// One run of the game on a device: the data folder, the host services and the order of a frame. There is one at a
/// time, and its end resets all class-wide state. Destroying it without `Quit` saves nothing, like a killed process.
class Application {
public:
    /// Throws StartupError when the data folder cannot be used.
    Application(Device& device, const std::filesystem::path& dataFolder);
    ~Application();

    /// Loads the boot scene. Like `Frame`, it throws ContentError when a scene cannot be read.
    void Start();
    void Start(const ContentNode& scene);

    /// The next frame delivers it. A finger that went down in a frame lifts in the next at the soonest, so that a press
    /// shorter than a frame is seen as a press by whatever looks once a frame, as a tap is.
    void Post(const PointerInput& input) { _pointerInput.push_back(input); }
    void Frame(float seconds);
    /// What the last frame shows.
    const DrawList& Draw();
    /// Takes the place of frames during a pause.
    void Idle();

    bool IsPaused() const { return _paused; }
    void SetPaused(bool paused);
    void SetFocused(bool focused);
    /// Ends the game and saves it. False when the disk refused.
    bool Quit();

    PreferenceStore& Store() { return _store; }
    LocalHost& Host() { return _host; }
    const UserSettings& Options() const { return _settings; }

private:
    void FitScreen();
    void DeliverPointerInput();
    void ReleaseFingers();
    void SaveNow();

    Device& _device;
    FolderLock _lock;
    UserSettings _settings;
    PreferenceStore _store;
    LocalHost _host;
    std::unique_ptr<DrawList> _drawList;
    std::vector<PointerInput> _pointerInput;
    bool _paused = false;
    bool _focused = true;
};
