#pragma once

#include "tests/support/GameTest.h"

/// Plays the real game as a player would, with the steps that most stories begin with.
class PlayTest : public GameTest {
protected:
    /// Launches, and answers whatever comes before the room: the slideshow, consent, a download, the tutorial, the
    /// news, the invitation and the planting.
    void LaunchToRoom();
    /// Quits, lets `secondsAway` pass, and comes back to the room.
    void ReturnAfter(double secondsAway = 0);
    /// The same answers, for a game that is already running.
    void GoToRoom();
    /// Runs until the load screen has gone, and leaves the pop-ups that greet the player open.
    void WaitForRoom();
    void PassSlideshow();
    /// Does what the skip button does, without the wait for it to show.
    static void SkipTutorial();

    void Hold(const std::string& control, double seconds);
    /// Types a code into the settings window, which stays open, and confirms it.
    void EnterGiftCode(const std::string& code);
    /// Waits for the message box, expects it to show the text of this key, and closes it.
    void ExpectMessage(const std::string& textKey);
    /// Whether the object is shown; false when there is none.
    static bool IsShown(const std::string& path);
    /// Whether the main scene is loaded and its load screen is gone.
    static bool IsInRoom();
};
