#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "minigames/MiniGameTypes.h"
#include "platform/graphics/TextureCache.h"
#include "tools/simulation/Simulation.h"

/// A folder for one benchmark's data, removed with its owner.
struct ScratchFolder {
    ScratchFolder();
    ScratchFolder(const ScratchFolder&) = delete;
    ~ScratchFolder() { std::filesystem::remove_all(path); }

    std::filesystem::path path;
};

/// The real game, on its main screen with six flowers in bloom. It notes the processor time of every frame.
class BenchGame {
public:
    /// `Rasterised` adds what a window would pay for the pictures and glyphs that a frame shows.
    enum class Timing { Listed, Rasterised };

    explicit BenchGame(const std::filesystem::path& dataFolder, Timing timing = Timing::Listed,
                       SimulatedDevice::Options options = {});

    static void OwnEveryLook();

    static bool CanTap(const std::string& control);
    /// Taps, and lets half a second pass.
    void Tap(const std::string& control);
    void Point(const PointerInput& input);
    void RunFrames(int count);
    /// Closes whatever lies over the main screen.
    void BackToRoom();
    /// From the main screen into a game on Hard.
    void Begin(TypeMiniGame kind);

    /// The frames' milliseconds since the last call, from the quickest to the slowest.
    std::vector<double> TakeFrameTimes();

    SimulatedDevice device;
    Simulation game;

private:
    void Frame(const std::function<void()>& run);

    std::optional<TextureCache> _textures;
    std::vector<double> _frameTimes;
};

/// One line that the driver answered.
struct DriverReply {
    std::string text;
    /// Since before the process was started.
    double seconds = 0;
    /// The most memory that the process has held so far; 0 once it has ended.
    double peakMegabytes = 0;
};

/// Runs the driver in a process of its own, in `folder` and with the data in its subfolder "data".
std::vector<DriverReply> Drive(const std::filesystem::path& folder, std::string_view commands,
                               std::string_view arguments = {});
