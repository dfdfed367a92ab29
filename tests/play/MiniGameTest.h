#pragma once

#include "minigames/MiniGameTypes.h"
#include "tests/support/GardenTest.h"

/// Plays the mini-games by touch, as a returning player.
class MiniGameTest : public GardenTest {
protected:
    static constexpr TypeComplexity DIFFICULTIES[] = {TypeComplexity::Easy, TypeComplexity::Medium,
                                                      TypeComplexity::Hard};

    /// From the room or the menu: chooses the game and the difficulty, and presses play.
    void Begin(TypeMiniGame game, TypeComplexity complexity = TypeComplexity::Easy);
    /// What the result window shows; `None` while it is closed.
    static TypeEndGame Result();
    /// Closes the prizes' box, if there is one, and presses a button of the result window: `GameExit` or `GameRestart`.
    void AnswerResult(const std::string& control);
    static bool IsInMenu() { return CanTap("GamePlay"); }
    /// The window pixel at which an object under the main canvas is seen.
    static Vec2 OnScreen(const SceneObject& object);
};
