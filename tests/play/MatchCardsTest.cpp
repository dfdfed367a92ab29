/*
 * Plays the card game from the menu to its result and checks what each round costs, pays and
 * reports. Most tests open the room with chosen flowers and let Begin pick the game and
 * difficulty. They then win with WinMatchCards, lose by letting the time run out, or leave early,
 * and compare energy, sunlight and happiness with values read beforehand. Those values live in
 * shared singletons and change with every round, so each expectation is relative to a reading
 * taken just before Begin. Simulated time passes in Run and RunUntil, and their lengths are
 * matched to the deal, the slides and the time limit.
 */
#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/catalogue/ProductConfig.h"
#include "flower/FlowerObject.h"
#include "minigames/MiniGameController.h"
#include "minigames/cards/MatchCardUI.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdsController.h"
#include "tests/play/PlayerTest.h"

namespace {

class MatchCardsTest : public PlayerTest {
protected:
    static Energy& PlayEnergy() { return TimerSystem::instance->energy; }
    // GetEnergy takes energy away, so passing the whole current count leaves none.
    static void DrainEnergy() { PlayEnergy().GetEnergy(PlayEnergy().CurrenEnergy()); }
    /// Where each card lies, to the nearest unit.
    static std::map<std::string, std::pair<float, float>> Places() {
        // Keyed by the card's name, so two snapshots can be compared card by card. Rounding keeps
        // a tiny drift in a float from counting as a move.
        std::map<std::string, std::pair<float, float>> places;
        for (const MatchCardUI* card : Find("MiniGames")->GetAllInChildren<MatchCardUI>()) {
            const Vec3 at = glm::round(card->Object().Position());
            places[card->Object().Name()] = {at.x, at.y};
        }
        return places;
    }
    /// What the catalogue's own entry pays, which a win must leave alone.
    static int AuthoredSunlight() {
        return ProductConfig::Instance().GetProduct("Sunlight").As<ItemActivateBuyMoney>()->CountTransaction();
    }
};

/// The launcher and the menu, with the card game as their guest.
using LauncherTest = MatchCardsTest;

}  // namespace

TEST_F(MatchCardsTest, EachDifficultyIsWonForOneEnergyAndPaysItsSunlightAndHappiness) {
    StartInRoom({.flowers = {{.happiness = 50}}});
    for (const TypeComplexity difficulty : DIFFICULTIES) {
        // The enum's number is the step that the rewards are worked out from. Easy is 1 and pays 4
        // * 1 - 4 = 0 sunlight and 2 happiness; Hard is 3 and pays 8 sunlight and 6 happiness.
        const int level = static_cast<int>(difficulty), sunlight = Money(), energy = PlayEnergy().CurrenEnergy();
        const float happiness = ShownFlower().PercentHappyness();
        Begin(TypeMiniGame::MatchCards, difficulty);
        // The energy is taken when the game begins, before anything is won or lost.
        EXPECT_EQ(PlayEnergy().CurrenEnergy(), energy - 1);
        WinMatchCards();
        EXPECT_EQ(Money(), sunlight + 4 * level - 4);
        // Happiness is a float that can shift a little while the round is played, hence the
        // tolerance.
        EXPECT_NEAR(ShownFlower().PercentHappyness(), happiness + 2 * level, 0.1);
        // Closing the result window matters here, because the next round's Begin needs the menu or
        // the room to be within reach.
        AnswerResult("GameExit");
    }
}

TEST_F(MatchCardsTest, TheClockShowsTheWholeLimitWhileTheCardsAreDealtAndStartsWithTheFirstTurn) {
    StartInRoom();
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Easy);
    const auto clock = [] { return Get<Label>("MiniGames/Time/Count")->Text(); };
    const std::string limit = ExtensionMethods::SecondsToTime(100);
    const Ref<MatchCardUI> first = Playable().front();
    // A tap while the cards fly in turns nothing, and the clock waits for the last of them.
    for (double dealt = 0; dealt < 2.4; dealt += 0.3) {
        EXPECT_EQ(clock(), limit) << dealt;
        Tap(OnScreen(first->Object()));
        Run(0.3);
        EXPECT_FALSE(first->card.open) << dealt;
    }
    // This brings the wait to the end of the deal. The limit must still stand whole, because only
    // a turned card starts the clock.
    Run(0.4);
    EXPECT_EQ(clock(), limit);
    Tap(OnScreen(first->Object()));
    // Long enough for one second to leave the clock but not two, so 100 becomes 99.
    Run(1.2);
    EXPECT_TRUE(first->card.open);
    EXPECT_EQ(clock(), ExtensionMethods::SecondsToTime(99));
}

TEST_F(MatchCardsTest, EveryThirdMissBringsAPenaltyAndARestartAfterTheTimeLimitDealsAfresh) {
    StartInRoom();
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Hard);
    Run(3);
    std::set<std::string> penalties;
    // Eighteen misses give six penalties, enough for both kinds to turn up. The misses also use up
    // most of the time limit, which the wait for the loss below relies on.
    for (int miss = 1; miss <= 18; ++miss) {
        // Taken before the turn, since a swap may already be moving cards by the time the banner
        // is seen.
        const auto before = Places();
        TurnTwo(false);
        EXPECT_EQ(IsShown("Penalty"), miss % 3 == 0);
        // A freeze takes three of the 24 cards out of play. It must be over by the next miss, when
        // the banner is gone and all 24 are expected again.
        EXPECT_EQ(Playable().size(), IsShown("Banner/Frozen") ? 21u : 24u);
        for (const char* kind : {"Banner/Frozen", "Banner/Swapped"}) {
            if (IsShown(kind)) penalties.insert(kind);
        }
        // Remembered now, because the banner may be hidden once the cards have settled.
        const bool swapped = IsShown("Banner/Swapped");
        // Gives swapped cards time to arrive, so that the second snapshot shows resting places and
        // not points along the way.
        Run(1.7);
        const auto after = Places();
        const auto moved =
            std::ranges::count_if(after, [&](const auto& card) { return card.second != before.at(card.first); });
        // A swap moves four cards, and a plain miss or a freeze moves none.
        EXPECT_EQ(moved, swapped ? 4 : 0);
        // The set drops equal places, so a size of 24 means that no two cards lie on the same
        // spot.
        EXPECT_EQ(std::set(std::views::values(after).begin(), std::views::values(after).end()).size(), 24u)
            << "every card has a place of its own";
    }
    EXPECT_EQ(penalties.size(), 2u);
    // Nothing more is turned, so the loss comes from the clock alone. It is an ASSERT because the
    // restart below needs the result window.
    ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }, 30));
    AnswerResult("GameRestart");
    // The misses, penalties and spent time of the lost round must not carry over, or this win
    // would fail.
    WinMatchCards();
}

TEST_F(MatchCardsTest, EveryShapeOfScreenGetsTheWholeBoardWithItsCentreClear) {
    StartInRoom();
    for (const auto& [width, height] : {std::pair(768, 1024), {540, 720}, {600, 960}, {540, 1200}, {1280, 720}}) {
        SCOPED_TRACE(fmt::format("{}x{}", width, height));
        // The size changes before Begin, so the board is laid out for the new shape from the
        // start.
        Hardware().Resize(width, height);
        Begin(TypeMiniGame::MatchCards);
        Run(3);
        EXPECT_EQ(Find("Mat/Board/Card0")->Size(), Vec2(125, 175));
        // The grid fills the mat, with the same margin above and below it.
        const Rect mat = Find("Mat")->WorldRect();
        // Starts as the first card's box and grows to take in the other 23, which gives the
        // outline of the whole grid.
        Rect grid = Find("Mat/Board/Card0")->WorldRect();
        for (int card = 1; card < 24; ++card) {
            const Rect box = Find(fmt::format("Mat/Board/Card{}", card))->WorldRect();
            grid = {glm::min(grid.min, box.min), glm::max(grid.max, box.max)};
        }
        // The upper margin is compared with the lower one, and they may differ by 2% of the mat's
        // height.
        EXPECT_NEAR(mat.max.y - grid.max.y, grid.min.y - mat.min.y, 0.02f * mat.Height());
        // A tall or wide screen gives the board its height rather than a band of bare cloth.
        EXPECT_GT(mat.Height(), 0.74f * Find("MainCanvas")->WorldRect().Height());
        // Cards 11 and 12 are the middle two of 0 to 23, so the point halfway between them is the
        // centre of the grid, where the medallion must lie.
        const Vec3 centre = (Find("Mat/Board/Card11")->Position() + Find("Mat/Board/Card12")->Position()) / 2.f;
        EXPECT_NEAR(glm::distance(Find("Mat/Board/Medallion")->Position(), centre), 0, 1e-3);
        Back();
    }
}

TEST_F(LauncherTest, DuringHalloweenEachWinAlsoPaysAMushroomForEachStepOfDifficulty) {
    // The date and the stored tutorial state have to be in place before the room opens.
    options.now = "2027-10-20T12:00:00";
    Store("TutorialSettings/HalloweenTutorial", "-1");
    StartInRoom();
    // Read before any win and compared after wins that paid 0 and 8 sunlight, so a payout written
    // into the shared catalogue entry would show.
    const int authored = AuthoredSunlight();
    WaitAndTap("GamesButton");
    Run(1);
    EXPECT_TRUE(Sees(LocalizationManager::Get("Game_MatchCards")));
    EXPECT_TRUE(IsShown("GameStrip/GameCell(Clone)/Bonus"));
    for (const TypeComplexity difficulty : DIFFICULTIES) {
        const std::string prize = fmt::format("Difficulties/{}/Prize", EnumName(difficulty));
        EXPECT_TRUE(IsShown(prize));
        // The number beside the prize is the difficulty's own step, and the same number of
        // mushrooms must arrive after the win.
        EXPECT_EQ(Get<Label>(prize + "/Count")->Text(), std::to_string(static_cast<int>(difficulty)));
    }

    for (const TypeComplexity difficulty : {TypeComplexity::Easy, TypeComplexity::Hard}) {
        const int level = static_cast<int>(difficulty), mushrooms = CountOf("MushroomGame"), sunlight = Money();
        Begin(TypeMiniGame::MatchCards, difficulty);
        WinMatchCards();
        EXPECT_TRUE(RunUntil([] { return CanTap("MessageOk"); })) << "even a win that pays no sunlight shows its prize";
        EXPECT_EQ(CountOf("MushroomGame"), mushrooms + level);
        EXPECT_EQ(Money(), sunlight + 4 * level - 4);
        AnswerResult("GameExit");
    }
    EXPECT_EQ(AuthoredSunlight(), authored);
}

TEST_F(LauncherTest, EachDifficultyPromisesTheHappinessInTheWordsThatTheWinReportsIt) {
    // Starting at 10 leaves room for all three wins: 10 + 2 + 4 + 6 = 22, so no gain is cut short
    // by the maximum.
    StartInRoom({.flowers = {{.happiness = 10}}});
    for (const TypeComplexity difficulty : DIFFICULTIES) {
        const std::string name(EnumName(difficulty));
        // After the first round GameExit may have led back to the menu, where the room's button is
        // no longer needed.
        if (!IsShown("GamesMenu/Menu")) WaitAndTap("GamesButton");
        Run(0.5);
        const std::string promised = Get<Label>("Difficulties/" + name + "/Pay/Joy/Count")->Text();
        Begin(TypeMiniGame::MatchCards, difficulty);
        WinMatchCards();
        Run(0.5);
        // The prizes' box comes before the result, so it is closed before the gain is read.
        // AnswerResult copes with its absence.
        if (CanTap("MessageOk")) Tap("MessageOk");
        EXPECT_EQ(Get<Label>("GameResult/Gain")->Text(), promised) << name;
        AnswerResult("GameExit");
    }
}

TEST_F(LauncherTest, AFlowerThatIsNearlyHappyGetsOnlyWhatItHasRoomFor) {
    // The first flower has room for 0.5 of Hard's 6, so the maximum is announced in place of the
    // gain. The second has room for exactly 6.
    StartInRoom({.flowers = {{.happiness = 99.5}, {.id = "Rose", .happiness = 94}}});
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Hard);
    WinMatchCards();
    EXPECT_TRUE(Sees(LocalizationManager::Get("Max_Label")));
    // The back key must peel off one layer at a time: the prizes' box, the result window, then the
    // menu, until the room's own button is free.
    for (const char* closed : {"MessageOk", "GameExit", "GamePlay"}) {
        ASSERT_TRUE(RunUntil([&] { return CanTap(closed); })) << closed;
        Back();
    }
    EXPECT_TRUE(CanTap("GamesButton"));

    // Room for exactly what Hard gives is no maximum. The flower that played is paid, not the one on show.
    WaitAndTap("GamesButton");
    // Moves the choice to the second flower while the first stays on show in the room.
    WaitAndTap("FlowerNext");
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Hard);
    WinMatchCards();
    EXPECT_TRUE(Sees("+6%"));
    EXPECT_NEAR(OwnedFlowerAt(1).PercentHappyness(), 100, 0.1);
}

TEST_F(LauncherTest, WithoutEnergyAVideoOrTheShopIsOfferedAndNoWindowIsStranded) {
    StartInRoom();
    DrainEnergy();
    Begin(TypeMiniGame::MatchCards);
    WaitAndTap("EnergyVideo");
    // Watching the video must bring at least three energy.
    ASSERT_TRUE(RunUntil([] { return PlayEnergy().CurrenEnergy() >= 3; }));
    // A box for the reward may or may not follow, so its absence within a second is no failure.
    if (RunUntil([] { return CanTap("MessageOk"); }, 1)) Tap("MessageOk");

    for (const bool toTheShop : {false, true}) {
        // Pays for the round about to be played, since the pass before this one ended with no
        // energy left.
        PlayEnergy().AddEnergy(1);
        Begin(TypeMiniGame::MatchCards);
        WinMatchCards();
        // Emptied after the win, so that the restart cannot be paid for and the offer has to
        // appear over the result window.
        DrainEnergy();
        AnswerResult("GameRestart");
        if (toTheShop) {
            WaitAndTap("EnergyShop");
            EXPECT_TRUE(RunUntil([] { return CanTap("ShopItemsTab"); }));
        } else {
            Back();
            // Turning the offer down must uncover the result window again, with its exit still
            // working.
            EXPECT_TRUE(CanTap("GameExit"));
        }
        // From the result window this leaves the finished game, and from the shop it must lead
        // straight to the room, as the check after the loop demands.
        Back();
    }
    EXPECT_TRUE(CanTap("GamesButton"));
}

TEST_F(LauncherTest, ALossPaysNothingAndIsReportedAsOne) {
    StartInRoom({.flowers = {{.happiness = 50}}});
    std::vector<TypeEndGame> ends;
    // The listener is tied to the shown flower and writes to a local vector, so a second
    // announcement of the same ending would be caught too.
    MiniGameController::OnEndGame.Add(&ShownFlower(),
                                      [&](TypeMiniGame, TypeEndGame end, TypeComplexity) { ends.push_back(end); });
    const int sunlight = Money();
    const float happiness = ShownFlower().PercentHappyness();
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Hard);
    // No card is touched, so the time limit alone ends the round.
    ASSERT_TRUE(RunUntil([] { return Result() == TypeEndGame::Lose; }, 90));
    EXPECT_THAT(ends, testing::ElementsAre(TypeEndGame::Lose));
    EXPECT_EQ(Money(), sunlight);
    // Not an equality, because happiness may fall by itself while the time runs out.
    EXPECT_LE(ShownFlower().PercentHappyness(), happiness);
    std::vector<std::string> reports;
    for (const Json& event : AnalyticsEvents()) {
        if (event["name"].AsString() == "SendPlayGame") reports.push_back(event["parameters"].ToString());
    }
    // Exactly two reports are expected, in this order: one without an ending, then the loss.
    EXPECT_THAT(reports, testing::ElementsAre(R"({"MatchCards_Hard":"None"})", R"({"MatchCards_Hard":"Lose"})"));
}

TEST_F(LauncherTest, PlayingWithTheLastEnergyReadiesAVideoForTheNextPlay) {
    StartInRoom();
    // Leaves exactly one energy, which Begin then spends, so the video must become ready without
    // being asked for.
    PlayEnergy().GetEnergy(PlayEnergy().CurrenEnergy() - 1);
    Begin(TypeMiniGame::MatchCards);
    EXPECT_TRUE(RunUntil([] { return AdsController::instance->IsReady(MiniGameController::ADS_ID); }));
}

TEST_F(LauncherTest, AGameThatCannotBeMadeCostsNothing) {
    // Replaces the game's template before the start, so that building the game fails.
    WriteContent("MiniGame/MatchCards.xml", "<Template><Object/></Template>");
    StartInRoom();
    const int energy = PlayEnergy().CurrenEnergy();
    Begin(TypeMiniGame::MatchCards);
    EXPECT_EQ(PlayEnergy().CurrenEnergy(), energy);
    EXPECT_TRUE(RunUntil(IsInMenu));
    // One fault is expected, and it has to name the content that failed.
    EXPECT_THAT(TakeFaults(), testing::ElementsAre(testing::HasSubstr("MiniGame/MatchCards")));
}

TEST_F(LauncherTest, TheCarouselGoesRoundBothWaysAndIgnoresAPressWhileItSlides) {
    StartInRoom({.flowers = {{.id = "Rose"}, {.id = "Lily"}, {.id = "Pion"}}});
    WaitAndTap("GamesButton");
    const auto chosen = [] { return MiniGameController::instance->chooseTulla->Type(); };
    WaitAndTap("FlowerPrev");
    // Comes while the first slide still runs. If it counted, the choice would go on from Pion to
    // Lily.
    Tap("FlowerPrev");
    EXPECT_EQ(chosen(), FlowerType::Pion);
    for (const FlowerType next : {FlowerType::Rose, FlowerType::Lily, FlowerType::Pion, FlowerType::Rose}) {
        // Lets the slide end, or the next press would be ignored. The choice itself changes with
        // the tap, so it is checked without a further wait.
        Run(0.3);
        Tap("FlowerNext");
        EXPECT_EQ(chosen(), next);
    }

    Back();  // in the middle of that last slide
    WaitAndTap("GamesButton");
    Run(1);
    const SceneObject& strip = *Find("FlowerStrip");
    for (const Ref<SceneObject>& cell : strip.Children()) {
        // The chosen flower is recognised by its larger scale. Its place in the strip and the
        // strip's own offset must cancel out: a cell at 200 needs a strip at -200.
        if (cell->ActiveSelf() && cell->LocalScale().x > 0.9f) {
            EXPECT_NEAR(strip.LocalPosition().x + cell->LocalPosition().x, 0, 1e-3) << "the chosen flower is centred";
        }
    }
}

TEST_F(LauncherTest, EveryGameCanBeLeftAtAnyMomentReportsNothingAndLeaksNothing) {
    Store("TutorialSettings/AntMiniGame", "-1");  // the back key rests while a tutorial speaks
    StartInRoom();
    int ends = 0;
    MiniGameController::OnEndGame.Add(&ShownFlower(), [&] { ++ends; });
    for (const TypeMiniGame game : MiniGameController::instance->currentActivateMiniGame) {
        SCOPED_TRACE(EnumName(game));
        // The moments fall at the very start, shortly after it, and once the game has had seconds
        // to get going.
        for (const double moment : {0.0, 0.7, 3.2}) {
            // Every start costs one energy, and a game that is left early is not assumed to give
            // it back.
            PlayEnergy().AddEnergy(1);
            Begin(game);
            Run(moment);
            Back();
            Run(4);
            ASSERT_TRUE(IsInMenu());
        }
        // Counted only after three rounds, so objects that a game makes once and keeps are already
        // included and only growth with each round is noticed.
        const int objects = Scene::ObjectCount();
        Begin(game);
        Run(0.5);
        // The close button asks for confirmation first, unlike the back key above.
        Tap("Close");
        WaitAndTap("MessageYes");
        Run(4);
        ASSERT_TRUE(IsInMenu());
        EXPECT_LE(Scene::ObjectCount(), objects);
    }
    // Leaving is not an ending, so the listener must stay silent through every round of every
    // game.
    EXPECT_EQ(ends, 0);
}
