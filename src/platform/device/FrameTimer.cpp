#include "platform/device/FrameTimer.h"

#include <algorithm>

#include "platform/scene/Application.h"

namespace {

/// A slower frame plays in slow motion rather than letting things jump through each other.
constexpr double LONGEST_FRAME = 0.25;
constexpr double SHORTEST_SLEEP = 3;

}  // namespace

float FrameTimer::Advance(Reading now, Application& application) {
    const double elapsed = now.uptime - _last.uptime;
    const bool wasPaused = application.IsPaused();
    const bool slept = elapsed >= SHORTEST_SLEEP;
    if (slept) application.SetPaused(true);
    _last = now;
    application.SetPaused(wasPaused);
    return wasPaused || slept ? 0 : static_cast<float>(std::min(elapsed, LONGEST_FRAME));
}
