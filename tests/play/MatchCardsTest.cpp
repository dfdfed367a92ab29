#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "flower/FlowerObject.h"
#include "minigames/MiniGameController.h"
#include "tests/play/PlayerTest.h"

namespace {

class MatchCardsTest : public PlayerTest {
protected:
    static Energy& PlayEnergy() { return TimerSystem::instance->energy; }
    static void DrainEnergy() { PlayEnergy().GetEnergy(PlayEnergy().CurrenEnergy()); }
};

/// The launcher and the menu, with the card game as their guest.
using LauncherTest = MatchCardsTest;

}  // namespace

TEST_F(MatchCardsTest, EachDifficultyIsWonForOneEnergyAndPaysItsSunlightAndHappiness) {
    StartInRoom({.flowers = {{.happiness = 50}}});
    for (const TypeComplexity difficulty : DIFFICULTIES) {
        const int level = static_cast<int>(difficulty), sunlight = Money(), energy = PlayEnergy().CurrenEnergy();
        const float happiness = ShownFlower().PercentHappyness();
        Begin(TypeMiniGame::MatchCards, difficulty);
        EXPECT_EQ(PlayEnergy().CurrenEnergy(), energy - 1);
        WinMatchCards();
        EXPECT_EQ(Money(), sunlight + 4 * level - 4);
        EXPECT_NEAR(ShownFlower().PercentHappyness(), happiness + 2 * level, 0.1);
        AnswerResult("GameExit");
    }
}

TEST_F(MatchCardsTest, EveryThirdMissBringsAPenaltyAndARestartAfterTheTimeLimitDealsAfresh) {
    StartInRoom();
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Hard);
    Run(3);
    std::set<std::string> penalties;
    for (int miss = 1; miss <= 18; ++miss) {
        TurnTwo(false);
        EXPECT_EQ(IsShown("Penalty"), miss % 3 == 0);
        EXPECT_EQ(Playable().size(), IsShown("Banner/Frozen") ? 21u : 24u);
        for (const char* kind : {"Banner/Frozen", "Banner/Swapped"}) {
            if (IsShown(kind)) penalties.insert(kind);
        }
        Run(1.7);
    }
    EXPECT_EQ(penalties.size(), 2u);
    ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }, 30));
    AnswerResult("GameRestart");
    WinMatchCards();
}

TEST_F(LauncherTest, AFlowerThatIsNearlyHappyGetsOnlyWhatItHasRoomFor) {
    StartInRoom({.flowers = {{.happiness = 99.5}}});
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Hard);
    WinMatchCards();
    EXPECT_TRUE(Sees(LocalizationManager::Get("Max_Label")));
    for (const char* closed : {"MessageOk", "GameExit", "GamePlay"}) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(closed); })) << closed;
        Back();
    }
    EXPECT_TRUE(CanTap("GamesButton"));
}

TEST_F(LauncherTest, WithoutEnergyAVideoOrTheShopIsOfferedAndNoWindowIsStranded) {
    StartInRoom();
    DrainEnergy();
    Begin(TypeMiniGame::MatchCards);
    WaitAndTap("EnergyVideo");
    ASSERT_TRUE(RunUntil([] { return PlayEnergy().CurrenEnergy() >= 3; }));
    if (RunUntil([] { return CanTap("MessageOk"); }, 1)) Tap("MessageOk");

    for (const bool toTheShop : {false, true}) {
        PlayEnergy().AddEnergy(1);
        Begin(TypeMiniGame::MatchCards);
        WinMatchCards();
        DrainEnergy();
        AnswerResult("GameRestart");
        if (toTheShop) {
            WaitAndTap("EnergyShop");
            EXPECT_TRUE(RunUntil([] { return CanTap("ShopItemsTab"); }));
        } else {
            Back();
            EXPECT_TRUE(CanTap("GameExit"));
        }
        Back();
    }
    EXPECT_TRUE(CanTap("GamesButton"));
}

TEST_F(LauncherTest, AGameThatCannotBeMadeCostsNothing) {
    WriteContent("MiniGame/MatchCards.xml", "<Template><Object/></Template>");
    StartInRoom();
    const int energy = PlayEnergy().CurrenEnergy();
    Begin(TypeMiniGame::MatchCards);
    EXPECT_EQ(PlayEnergy().CurrenEnergy(), energy);
    EXPECT_TRUE(RunUntil(IsInMenu));
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("MiniGame/MatchCards")));
}

TEST_F(LauncherTest, TheCarouselGoesRoundBothWaysAndIgnoresAPressWhileItSlides) {
    StartInRoom({.flowers = {{.id = "Rose"}, {.id = "Lily"}, {.id = "Pion"}}});
    WaitAndTap("GamesButton");
    const auto chosen = [] { return MiniGameController::instance->chooseTulla->Type(); };
    WaitAndTap("FlowerPrev");
    Tap("FlowerPrev");
    EXPECT_EQ(chosen(), FlowerType::Pion);
    for (const FlowerType next : {FlowerType::Rose, FlowerType::Lily, FlowerType::Pion, FlowerType::Rose}) {
        Run(0.3);
        Tap("FlowerNext");
        EXPECT_EQ(chosen(), next);
    }
}

TEST_F(LauncherTest, EveryGameCanBeLeftAtAnyMomentReportsNothingAndLeaksNothing) {
    Store("TutorialSettings/AntMiniGame", "-1");  // the back key rests while a tutorial speaks
    StartInRoom();
    int ends = 0;
    MiniGameController::OnEndGame.Add(&ShownFlower(), [&] { ++ends; });
    for (const TypeMiniGame game : MiniGameController::instance->currentActivateMiniGame) {
        SCOPED_TRACE(EnumName(game));
        for (const double moment : {0.0, 0.7, 3.2}) {
            PlayEnergy().AddEnergy(1);
            Begin(game);
            Run(moment);
            Back();
            Run(4);
            ASSERT_TRUE(IsInMenu());
        }
        const int objects = Scene::ObjectCount();
        Begin(game);
        Run(0.5);
        Tap("Close");
        WaitAndTap("MessageAccept");
        Run(4);
        ASSERT_TRUE(IsInMenu());
        EXPECT_LE(Scene::ObjectCount(), objects);
    }
    EXPECT_EQ(ends, 0);
}
