#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "platform/device/Keyboard.h"
#include "platform/device/SimulatedDevice.h"
#include "platform/scene/Application.h"
#include "platform/widgets/ScreenListing.h"

struct Bitmap;
class HeadlessRenderer;

/// What the game has logged and played.
struct Journal : Tracked {
    Journal();

    std::vector<std::string> messages;
    std::vector<std::string> faults;
    std::vector<std::string> sounds;
};

/// The game without a window, on a simulated clock: what the driver and the tests play on. It does nothing to the
/// game that a player could not. What cannot be done throws std::runtime_error.
class Simulation {
public:
    Simulation(SimulatedDevice& device, const std::filesystem::path& dataFolder);
    ~Simulation();

    /// Starts the boot scene, or the given one, and runs its first frame.
    void Start(const ContentNode* scene = nullptr);

    /// During a pause the time passes without frames.
    void RunFrames(std::int64_t count);
    void RunSeconds(double seconds);
    /// In a long run only every so many frames, and the last, are listed for drawing.
    void SetDrawInterval(int frames) { _drawInterval = frames; }

    // Each of these is followed by one frame.
    void Point(const PointerInput& input);
    void Press(Key key);
    void Type(const std::string& text);
    void SetPaused(bool paused);
    void SetFocused(bool focused);

    void Tap(Vec2 at);
    /// Taps the enabled control with this name or tag.
    void Tap(const std::string& name);
    /// The control within reach that has this name or tag; of several, the first that is enabled.
    static std::optional<ScreenListing::ControlEntry> FindControl(const std::string& name);
    /// Scrolls the list that holds a shown object of that name or tag until the object stands in its middle, as a
    /// finger would before tapping what lies beyond the list's end. Returns whether there was such a list.
    static bool ScrollIntoView(const std::string& name);

    Bitmap Shot();
    /// The longest frame since the last call.
    double TakeSlowestFrameMilliseconds();

    Application& App() { return _application; }

private:
    void RequireAwake() const;

    SimulatedDevice& _device;
    Application _application;
    std::unique_ptr<HeadlessRenderer> _renderer;
    int _drawInterval = 1;
    double _slowestFrame = 0;
};
