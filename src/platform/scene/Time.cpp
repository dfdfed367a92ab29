/*
 * Holds the frame counters that `Advance` moves on and the getters read, so readers between two
 * calls of it agree.
 */
#include "platform/scene/Time.h"

#include "platform/scene/PerRun.h"

namespace {

struct FrameTime {
    float delta = 0;
    // A double, because a growing float sum would start to swallow small steps.
    double elapsed = 0;
    std::int64_t frames = 0;
};

PerRun<FrameTime> frameTime;

}  // namespace

float Time::Delta() {
    return frameTime->delta;
}

double Time::Elapsed() {
    return frameTime->elapsed;
}

std::int64_t Time::FrameCount() {
    return frameTime->frames;
}

void Time::Advance(float seconds) {
    frameTime->delta = seconds;
    frameTime->elapsed += seconds;
    ++frameTime->frames;
}
