/*
 * Keeps the wall clock as a single count of frames, from which the seconds are derived, and
 * answers for the time zone from the options before asking the base class.
 */
#include "platform/device/SimulatedDevice.h"

#include <cmath>

#include "platform/device/Clock.h"

SimulatedDevice::SimulatedDevice(Options options) : Device(options.seed), _options(std::move(options)) {
    _frames = LocalToUnix(DateTime::Parse(_options.now).ToSeconds()) * FRAMES_PER_SECOND;
}

void SimulatedDevice::MoveClock(double seconds) {
    // Rounds to the nearest frame: 0.01 seconds is 0.6 of a frame and counts as one.
    _frames += std::llround(seconds * FRAMES_PER_SECOND);
}

void SimulatedDevice::Resize(int width, int height) {
    _options.width = width;
    _options.height = height;
}

std::int64_t SimulatedDevice::UnixTime() const {
    return _frames / FRAMES_PER_SECOND;
}

int SimulatedDevice::UtcOffset(std::int64_t unixTime) const {
    return _options.utcOffset ? *_options.utcOffset : Device::UtcOffset(unixTime);
}
