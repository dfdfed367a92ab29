/*
 * Feeds the pacer made-up frames, each with a distance moved, a length and a touch, and checks
 * which period it then asks for. The order of the frames matters, since the pacer judges movement
 * over more than one frame and stays at the full rate for a while afterwards.
 */
#include "platform/device/FramePacer.h"

#include <gtest/gtest.h>

namespace {

constexpr double FRAME = FramePacer::DISPLAY_PERIOD;
// Both expected periods are shortened by the same factor, so the tests compare with what the pacer
// returns and not with the bare display period.
constexpr double REST = FramePacer::RESTING_PERIOD * FramePacer::WAKE_EARLY;
constexpr double FULL = FRAME * FramePacer::WAKE_EARLY;

struct Frame {
    float moved;
    bool touching = false;
    double seconds = FRAME;
};

/// The pacer starts at the display's rate, and each case then plays its frames after half a second at rest.
TEST(FramePacer, RunsAtTheDisplaysRateOnlyWhileTouchedOrMovingFast) {
    // FAST is a speed, so multiplying by the frame's length gives the distance for one frame,
    // below or above the limit.
    const float slow = FramePacer::FAST * FRAME * 0.8f, fast = FramePacer::FAST * FRAME * 1.5f;
    // One fast frame is not enough, but two in a row are. Distances that count as leaps leave the
    // pacer at rest however often they come.
    const struct {
        const char* name;
        std::vector<Frame> frames;
        double period;
    } cases[] = {
        {"a slow sway", {{slow}, {slow}, {slow}}, REST},
        {"a finger down", {{0, true}}, FULL},
        {"a fast tween", {{fast}, {fast}}, FULL},
        {"a single jump", {{100}, {0}}, REST},
        {"sparks that start anew", {{1000}, {1000}, {1000}}, REST},
        // Twice as far in a frame twice as long is no faster, but a leap stays a leap.
        {"a slow sway at rest", {{slow * 2, false, 2 * FRAME}, {slow * 2, false, 2 * FRAME}}, REST},
        {"a fast tween at rest", {{fast * 2, false, 2 * FRAME}, {fast * 2, false, 2 * FRAME}}, FULL},
        {"sparks that start anew at rest",
         {{FramePacer::LEAP * 1.5f, false, 2 * FRAME}, {FramePacer::LEAP * 1.5f, false, 2 * FRAME}},
         REST},
        {"a moment after a tween", {{fast}, {fast}, {0}, {0}}, FULL},
    };
    for (const auto& [name, frames, period] : cases) {
        FramePacer pacer;
        EXPECT_DOUBLE_EQ(pacer.Period(), FULL) << name;
        // Thirty still frames outlast the lingering at full rate, so each case starts from rest.
        for (int frame = 0; frame < 30; ++frame) pacer.Note(0, FRAME, false);
        EXPECT_DOUBLE_EQ(pacer.Period(), REST) << name;
        for (const Frame& frame : frames) pacer.Note(frame.moved, frame.seconds, frame.touching);
        EXPECT_DOUBLE_EQ(pacer.Period(), period) << name;
    }
}

TEST(FramePacer, ComesToRestAWhileAfterTheLastFastFrame) {
    FramePacer pacer;
    pacer.Note(100, FRAME, false);
    pacer.Note(100, FRAME, false);
    double atFullRate = 0;
    // The limit of ten seconds ends the loop if the pacer never comes to rest. The result may be
    // off by one frame, as rest is noticed in whole frames.
    while (pacer.Period() == FULL && atFullRate < 10) {
        pacer.Note(0, FRAME, false);
        atFullRate += FRAME;
    }
    EXPECT_NEAR(atFullRate, FramePacer::LINGER, FRAME);
}

}  // namespace
