#pragma once

#include "tests/support/GardenTest.h"

/// Plays a returning player in the middle of Halloween, who knows the cauldron already.
class HalloweenTest : public GardenTest {
protected:
    void SetUp() override {
        GardenTest::SetUp();
        options.now = "2027-10-20T12:00:00";
        Store("KEY_REMOVE_SHROOM", "1");
        Store("TutorialSettings/HalloweenTutorial", "-1");
    }

    /// Ends the run with no chance to save, and comes back to the room.
    void Crash() {
        Kill();
        LaunchToRoom();
    }
};
