#pragma once

#include <cstdint>

/// Frame time. It stands still during a pause and knows nothing of the wall clock.
class Time {
public:
    /// Seconds that the current frame covers.
    static float Delta();
    /// Seconds of frame time since the launch.
    static double Elapsed();
    static std::int64_t FrameCount();

    /// Begins the next frame; the frame loop calls this.
    static void Advance(float seconds);
};
