#pragma once

/// How long the window waits between frames: the display's rate while a finger is down or anything on screen moves
/// fast, and a lower one at rest, when nothing but a slow breath or sway would gain from more frames.
class FramePacer {
public:
    static constexpr double DISPLAY_PERIOD = 1.0 / 60;
    static constexpr double RESTING_PERIOD = 1.0 / 30;
    /// A little short, so that a driver that does wait for the display never misses its turn.
    static constexpr double WAKE_EARLY = 0.95;
    /// In window pixels a second: faster, a movement would show its steps at the resting rate.
    static constexpr float FAST = 400;
    /// Farther than this from one frame to the next, a thing was put somewhere else, as a spark that starts anew is.
    static constexpr float LEAP = 120;
    /// How long the display's rate outlasts the last fast movement or touch, in seconds.
    static constexpr double LINGER = 0.3;

    void SetDisplayPeriod(double seconds) { _displayPeriod = seconds; }
    /// Notes a frame: how far anything moved since the one before, `seconds` earlier, and whether a finger is down.
    void Note(float movedPixels, double seconds, bool touching);
    /// From the start of one frame to the start of the next.
    double Period() const;

private:
    double _displayPeriod = DISPLAY_PERIOD;
    double _sinceBusy = 0;
    bool _wasFast = false;
};
