#include "platform/device/FramePacer.h"

#include <algorithm>

void FramePacer::Note(float movedPixels, double seconds, bool touching) {
    // A thing that jumps is no movement that more frames would smooth, however long the frame, and a fast one lasts
    // two frames at least.
    const bool fast = movedPixels > FAST * std::max(seconds, _displayPeriod) && movedPixels <= LEAP;
    _sinceBusy = touching || (fast && _wasFast) ? 0 : _sinceBusy + seconds;
    _wasFast = fast;
}

double FramePacer::Period() const {
    const double period = _sinceBusy < LINGER ? _displayPeriod : std::max(_displayPeriod, RESTING_PERIOD);
    return period * WAKE_EARLY;
}
