#include "core/clock/TimerSystem.h"
#include "minigames/IFlowerGame.h"
#include "minigames/MiniGameController.h"
#include "minigames/sapper/SapperCell.h"
#include "tests/play/MiniGameTest.h"

namespace {

class RestartTest : public MiniGameTest {
protected:
    static Ref<SapperCellUI> ClosedCell(bool bomb) {
        for (const Ref<SapperCellUI>& view : Find("MiniGames/Bed")->GetAllInChildren<SapperCellUI>()) {
            if (!view->cell.activateCell && !view->cell.setFlag && view->cell.isBomb == bomb) return view;
        }
        throw std::runtime_error("no such cell");
    }
    static bool IsPlaying() {
        const Ref<IFlowerGame> game = MiniGameController::instance->CurrentMiniGame();
        return game && game->Object().ActiveSelf();
    }
};

}  // namespace

/// A player who taps Play again the moment a lost round's card stands, and goes on tapping where it stood, gets a new
/// round: nothing left running by the last one, such as a chain of blasts or a countdown, ends it or brings its card
/// back.
TEST_F(RestartTest, ARoundRestartedTheMomentItIsLostPlaysAfresh) {
    struct Case {
        TypeMiniGame game;
        /// Loses a round; by default by waiting.
        std::function<void()> lose;
    };
    StartInRoom();
    TimerSystem::instance->energy.AddEnergy(40);
    const auto wait = [] {};
    for (const Case& round : {
             Case{TypeMiniGame::Runner, wait},
             Case{TypeMiniGame::MatchCards, wait},
             Case{TypeMiniGame::Snail, wait},
             Case{TypeMiniGame::WhackAMole, wait},
             Case{TypeMiniGame::Sapper,
                  [this] {
                      // The first tap opens a block with no bomb in it, and the next one sets off a chain of blasts.
                      Tap(OnScreen(ClosedCell(false)->Object()));
                      Tap(OnScreen(ClosedCell(true)->Object()));
                  }},
         }) {
        const std::string game(EnumName(round.game));
        Begin(round.game);
        round.lose();
        ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }, 150)) << game;
        // The moment the card stands: a tap while it opens is not taken.
        const auto stands = [] {
            const auto control = Simulation::FindControl("GameRestart");
            return control && control->enabled && !control->held;
        };
        ASSERT_TRUE(RunUntil(stands, 1.5)) << game;
        const Vec2 again = PointOf("GameRestart");
        Tap(again);
        for (int frame = 0; frame < 60 * 5; ++frame) {
            if (frame % 27 == 13 && frame < 60 * 2) Tap(again);
            RunFrames();
            ASSERT_EQ(Result(), TypeEndGame::None) << game << " at frame " << frame;
            ASSERT_TRUE(IsPlaying()) << game << " at frame " << frame;
        }
        // Some games ask first.
        Back();
        Run(0.5);
        if (CanTap("MessageYes")) Tap("MessageYes");
        ASSERT_TRUE(RunUntil(IsInMenu)) << game;
    }
}
