#pragma once

#include <cstdint>

class Application;

/// Turns readings of the real clocks into frames. The wall clock that the game sees moves only between frames.
class FrameTimer {
public:
    struct Reading {
        std::int64_t unixTime = 0;
        /// Seconds on a clock that nobody sets and that runs on while the machine sleeps.
        double uptime = 0;
    };

    explicit FrameTimer(Reading now) : _last(now) {}

    std::int64_t UnixTime() const { return _last.unixTime; }

    /// Moves on to `now` and gives the frame time since the last call, which is none during a pause. A long gap (the
    /// machine slept, the process was stopped) is played to the application as a pause that began at the last reading,
    /// so the game catches up with it exactly once.
    float Advance(Reading now, Application& application);

private:
    Reading _last;
};
