/*
 * Ends the game's process at instants spread over a claim and checks that the relaunched game
 * holds one of the states that an undisturbed run passed through. Each Claim joins a preparation,
 * the steps of the claim and a text of what it moves. The test first plays the claim whole, timing
 * it and gathering those texts at its resting points. Each round then puts the saved folder and
 * the clock back, lets a forked child play under a timer, and relaunches in the parent to compare.
 */
#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "economy/bank/NewbeePack.h"
#include "economy/inventory/InventoryController.h"
#include "events/crabs/CrabCounters.h"
#include "flower/FlowerObject.h"
#include "minigames/sapper/SapperCell.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Camera.h"
#include "progression/gift/GiftReward.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/wheel/WheelOfFortune.h"
#include "tests/play/MiniGameTest.h"

// A long run: VERDALUNE_KILLS=1000 verdalune-tests --gtest_filter='*KillTest*'

namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

// Claim holds pointers to members of this class, and the class takes Claim as its parameter, so
// one of the two has to be declared ahead.
class KillTest;

/// A claim or purchase, from a save in the room up to its end, and what it moves.
struct Claim {
    const char* name;
    /// Launches and gets the room ready; the save that it leaves is where every round begins.
    void (KillTest::*prepare)();
    /// Does it, calling `atRest` wherever nothing is under way.
    void (KillTest::*make)(const Action& atRest);
    // Two states count as the same when their texts are equal, so the text has to hold what the
    // claim changes and nothing that drifts by itself.
    std::string (*books)();
    /// How many different books a whole run passes through, the first one included.
    std::size_t rests;
};

void PrintTo(const Claim& claim, std::ostream* out) {
    *out << claim.name;
}

// The methods are public because the table of claims names them from outside the class.
class KillTest : public MiniGameTest, public testing::WithParamInterface<Claim> {
public:
    using MiniGameTest::ShownFlower;

    // A miserable flower earns nothing in so short a time, so only the claims move the sunlight.
    void InSpring() { StartInRoom({.flowers = {{.happiness = 0}}, .money = {{MoneyType::Sunlight, 500}}}); }

    void InHalloween() {
        options.now = "2027-10-20T12:00:00";
        Store("KEY_REMOVE_SHROOM", "1");
        Store("TutorialSettings/HalloweenTutorial", "-1");
        StartInRoom({.flowers = {{.happiness = 0}}, .items = {{"MushroomDay", 2}, {"CrabTrap", 1}}});
        // The trap is on the sill with three crabs in it, and the next comes long after the run.
        for (const char* control :
             {"WardrobeButton", "PotDecarationTab", "InventoryLookItemCrabTrap", "PlaceRightPot", "CloseWardrobe"}) {
            WaitAndTap(control);
        }
        Run(1);
        Quit();
        // Written after Quit, so that a save on leaving cannot overwrite it, and before the launch
        // that reads it.
        Store(CrabTimer::CRAB_SAVE_KEY, "10**3**1500**True");
        LaunchToRoom();
    }

    /// On the seventh day of a streak, with a quest done but not yet paid for.
    void OnTheSeventhDay() {
        options.now = "2027-05-14T12:00:00";
        // These have to be stored before InSpring, because it launches the game.
        Store(DailyQuestController::SAVE_DATE_DAILY_QUEST, "134");
        Store(DailyQuestController::SAVE_PROGRESS_DAILY_QUEST, "shop№0#3%");
        Store(DailyQuestController::SAVE_CHAIN_COMPLETE_QUES, "1√7√1√6√0√0");
        InSpring();
    }

    void ClaimAndShop(const Action& atRest) {
        const auto press = Presser(atRest);
        atRest();
        // The five different books are the start, the gift and the three purchases; opening the
        // shop changes none.
        for (const char* control : {"GiftButton", "GiftOk", "ShopButton"}) press(control);
        for (const char* product : {"FertilizerShopProduct", "SunbeamShopProduct", "FertilizerShopProduct"}) {
            press(product);
            press("MessageYes");
            if (CanTap("MessageOk")) press("MessageOk");
        }
    }

    void TakeQuestAndChest(const Action& atRest) {
        const auto press = Presser(atRest);
        atRest();
        for (const char* control : {"DayButton", "QuestReward", "Chest"}) press(control);
    }

    void SpinTheWheel(const Action& atRest) {
        const auto press = Presser(atRest);
        atRest();
        press("WheelButton");
        // The draw follows the device's dice, which each round finds elsewhere: one sector is all it may stop on.
        WheelOfFortune::instance->SetListReward({{.listReward = {{"Fertilizer", 4}}, .angle = 30, .weight = 1},
                                                 {.listString = {"Soil"}, .angle = 330, .weight = 0}});
        // The books are read 0.3 s after the tap as well as at the end, and the two states allowed
        // leave no room for a wheel that is used but has not paid.
        press("Spin");
        ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); }, 15));
        press("MessageOk");
    }

    void WinAGame(const Action& atRest) {
        atRest();
        Begin(TypeMiniGame::Sapper);
        // The energy that the game has cost is spent for good, whether the game is won or not.
        RunFrames();
        atRest();
        // Looks into the field for a cell that is closed and holds no bomb, so the taps do not
        // lose the game; an empty Ref tells the loop that none is left.
        const auto closedSafeCell = [] {
            for (const Ref<SapperCellUI>& view : Find("MiniGames/Bed")->GetAllInChildren<SapperCellUI>()) {
                if (!view->cell.activateCell && !view->cell.isBomb) return view;
            }
            return Ref<SapperCellUI>();
        };
        while (Result() == TypeEndGame::None && closedSafeCell()) Tap(OnScreen(closedSafeCell()->Object()));
        Run(0.5);
        atRest();
        AnswerResult("GameExit");
        Run(0.5);
        atRest();
    }

    void Brew(const Action& atRest) {
        const auto press = Presser(atRest);
        atRest();
        for (const char* control :
             {"CauldronButton", "BookButton", "SunbeamRecipe", "BackToPot", "MushroomDayCell", "CookButton"}) {
            press(control);
        }
        // The press of CookButton has read the books already, and just two states are allowed, so
        // the ingredients have to go and the product to come in one change.
        Run(3.5);
        press("MessageOk");
    }

    void EmptyTheTrap(const Action& atRest) {
        atRest();
        Tap(Camera::main->WorldToScreenPoint(Find("CrabTrap/Trap")->Position()));
        Run(0.3);
        atRest();
        WaitAndTap("MessageOk");
        Run(0.3);
        atRest();
    }

    void BuyPacks(const Action& atRest) {
        const auto press = Presser(atRest);
        atRest();
        for (const char* control : {"BankButton", "gold_pot", "TakeStarterPack"}) press(control);
    }

    static std::string Wallet() {
        std::string wallet;
        for (const MoneyType type : EnumValues<MoneyType>()) {
            if (Money(type) != 0) wallet += fmt::format("{} {}, ", Money(type), EnumName(type));
        }
        return wallet;
    }
    static std::string Counts(std::initializer_list<const char*> ids) {
        std::string counts;
        for (const char* id : ids) counts += fmt::format("{} {}, ", CountOf(id), id);
        return counts;
    }

    void Prepare() { (this->*GetParam().prepare)(); }
    void Make(const Action& atRest) { (this->*GetParam().make)(atRest); }

    void RestoreFolder(const std::filesystem::path& copy) const {
        // Emptied first, since a copy alone would leave behind files that the ended run added.
        std::filesystem::remove_all(DataFolder());
        std::filesystem::copy(copy, DataFolder(), std::filesystem::copy_options::recursive);
    }

private:
    std::function<void(const char*)> Presser(const Action& atRest) {
        // atRest is captured by value, so the returned function can outlive the reference it came
        // in by.
        return [this, atRest](const char* control) {
            WaitAndTap(control);
            Run(0.3);
            atRest();
        };
    }
};

const Claim CLAIMS[] = {
    {"GiftAndShop", &KillTest::InSpring, &KillTest::ClaimAndShop,
     [] {
         return fmt::format("gift day {}, {}{}", GiftReward::insatnce->CurrentDay(), KillTest::Wallet(),
                            KillTest::Counts({"Fertilizer", "Sunbeam"}));
     },
     5},
    {"QuestAndChest", &KillTest::OnTheSeventhDay, &KillTest::TakeQuestAndChest,
     [] {
         const DailyQuestController& quests = *DailyQuestController::Instance;
         return fmt::format("paid {}, chest {}, {}", quests.ListCurrentQuest().at(0)->IsAvardReceived(),
                            EnumName(quests.WeeklyRewardStatus()), KillTest::Wallet());
     },
     3},
    {"Wheel", &KillTest::InSpring, &KillTest::SpinTheWheel,
     [] {
         return fmt::format("wheel ready {}, {}{}", TimerSystem::instance->stopWatch.IsActivateWheel(),
                            KillTest::Wallet(), KillTest::Counts({"Fertilizer"}));
     },
     2},
    {"GameWon", &KillTest::InHalloween, &KillTest::WinAGame,
     [] {
         // Happiness is rounded to a whole number, so that a slight drift between runs does not
         // make different books.
         return fmt::format("happiness {:.0f}, energy {}, {}{}", KillTest::ShownFlower().PercentHappyness(),
                            TimerSystem::instance->energy.CurrenEnergy(), KillTest::Wallet(),
                            KillTest::Counts({"MushroomGame"}));
     },
     3},
    {"Cauldron", &KillTest::InHalloween, &KillTest::Brew,
     [] {
         return KillTest::Wallet() + KillTest::Counts({"MushroomDay", "Sunbeam"});
     },
     2},
    {"CrabTrap", &KillTest::InHalloween, &KillTest::EmptyTheTrap,
     [] { return fmt::format("{} in the trap, {}", TimerSystem::instance->crabTimer.CountCrab(), KillTest::Wallet()); },
     2},
    {"BankPacks", &KillTest::InSpring, &KillTest::BuyPacks,
     [] {
         return fmt::format("most energy {}, starter pack {}, {} flowers, {}",
                            TimerSystem::instance->energy.MaxEnergy(), Storage::Get<int>(NewbeePack::BUY_NEWBEE_PACK),
                            InventoryController::instance->GetFlowers().size(), KillTest::Wallet());
     },
     3},
};

}  // namespace

TEST_P(KillTest, AProcessEndedAtAnyInstantLeavesTheClaimWholeOrUndone) {
    Prepare();
    const std::int64_t savedAt = Clock::UnixTime();
    Quit();
    // Sets the clock to one second after the save, however long the round took: with 40 s played
    // it moves by -39. The played time is read before the kill.
    const auto killAndTurnBack = [&] {
        const auto played = static_cast<double>(Clock::UnixTime() - savedAt);
        Kill();
        MoveClock(1 - played);
    };
    const TempFolder before;
    std::filesystem::copy(DataFolder(), before.Path(), std::filesystem::copy_options::recursive);

    std::set<std::string> whole;
    ReturnAfter(0);
    const auto start = steady_clock::now();
    Make([&] { whole.insert(GetParam().books()); });
    // Measured in real time, which the child's timer counts too, and not by the game's movable
    // clock.
    const auto length = std::chrono::duration_cast<microseconds>(steady_clock::now() - start).count();
    killAndTurnBack();
    // Another number of books means that a step changed nothing, or that a half-done state was
    // seen at rest.
    ASSERT_EQ(whole.size(), GetParam().rests) << testing::PrintToString(whole);

    const int kills = FromEnvironment("VERDALUNE_KILLS", 6);
    for (int round = 0; round < kills; ++round) {
        RestoreFolder(before.Path());
        const pid_t child = fork();
        if (child == 0) {
            // The launch is over before the timer starts, so the delay counts from the claim's
            // first step.
            ReturnAfter(0);
            // Spreads the ends evenly over the claim: with a length of 900000 microseconds and 6
            // kills, round 0 gets 1, round 1 gets 180001 and round 5 gets 900001. The added 1
            // matters because a delay of zero would not arm the timer, and max keeps a single kill
            // from dividing by zero.
            const long delay = 1 + length * round / std::max(kills - 1, 1);
            const itimerval timer{.it_value = {delay / 1000000, delay % 1000000}};
            setitimer(ITIMER_REAL, &timer, nullptr);  // nothing handles its signal, so it ends the process on the spot
            Make([] {});
            // Leaves at once, without the rest of the test or its cleanup, which belong to the
            // parent.
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        // Status 0 means that the claim was over before the timer ran out. An end by anything but
        // the timer's signal is a failure.
        ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGALRM) << status;
        ASSERT_EQ(PreferenceStore(DataFolder()).TakeNotice(), std::nullopt);
        ReturnAfter(0);
        ASSERT_THAT(whole, testing::Contains(GetParam().books())) << "round " << round;
        killAndTurnBack();
    }
}

INSTANTIATE_TEST_SUITE_P(Claims, KillTest, testing::ValuesIn(CLAIMS), [](const auto& test) { return test.param.name; });
