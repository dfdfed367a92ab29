/*
 * Drives the menu and the result window by touch, and reads the outcome from which of its two
 * pictures is shown.
 */
#include "tests/play/MiniGameTest.h"

#include "minigames/MiniGameController.h"
#include "platform/widgets/Canvas.h"
#include "ui/widgets/SceneReferences.h"

void MiniGameTest::Begin(TypeMiniGame game, TypeComplexity complexity) {
    if (!IsShown("GamesMenu/Menu")) WaitAndTap("GamesButton");
    WaitAndTap(std::string(EnumName(complexity)));
    const MiniGameController& launcher = *MiniGameController::instance;
    for (std::size_t steps = 0; launcher.chooseGame != game; ++steps) {
        // Stops the search once the menu has gone all the way round without showing the game,
        // which would otherwise loop for ever.
        if (steps > launcher.currentActivateMiniGame.size()) throw std::runtime_error("The menu lacks this game");
        Tap("GameNext");
        // Lets the slide end before the next press.
        Run(0.3);
    }
    Tap("GamePlay");
}

TypeEndGame MiniGameTest::Result() {
    if (IsShown("GameResult/Victory")) return TypeEndGame::Win;
    return IsShown("GameResult/Defeat") ? TypeEndGame::Lose : TypeEndGame::None;
}

void MiniGameTest::AnswerResult(const std::string& control) {
    Run(0.5);
    if (CanTap("MessageOk")) Tap("MessageOk");
    WaitAndTap(control);
}

Vec2 MiniGameTest::OnScreen(const SceneObject& object) {
    return CanvasReference::MainCanvas->WorldToScreen(object.Position());
}
