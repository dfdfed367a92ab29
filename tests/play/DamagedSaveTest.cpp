#include <regex>

#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "events/crabs/CrabCounters.h"
#include "platform/device/Database.h"
#include "platform/graphics/Camera.h"
#include "progression/quests/DailyQuestController.h"
#include "progression/tutorial/TutorialController.h"
#include "progression/wheel/WheelOfFortuneUI.h"
#include "tests/play/MiniGameTest.h"

namespace {

using Save = std::map<std::string, std::string>;
using Damage = std::string (*)(const std::string&);

class DamagedSaveTest : public MiniGameTest, public testing::WithParamInterface<Damage> {
protected:
    /// Leaves whatever tutorial the damage has started again.
    static void PassTutorial() {
        if (TutorialController::IsActiveTutorial()) SkipTutorial();
    }
    /// Goes where the events and the games read what they stored: the trap, the cauldron and its forest, two games and
    /// the wheel.
    void VisitEventsAndGames() {
        if (IsShown("CrabTrap/Trap")) Tap(Camera::main->WorldToScreenPoint(Find("CrabTrap/Trap")->Position()));
        Reach("MessageOk");
        if (Reach("CauldronButton")) {
            Run(1);
            PassTutorial();
            Reach("ForestButton");
            Run(1);
        }
        GoBackToTheRoom();
        if (Reach("GamesButton") && RunUntil(IsInMenu, 2)) {
            Begin(TypeMiniGame::Ant);
            Run(1);
            PassTutorial();
        }
        GoBackToTheRoom();
        for (const char* control : {"SnowmenButton", "WheelButton"}) {
            if (Reach(control)) Run(1);
            PassTutorial();
            GoBackToTheRoom();
        }
    }
    /// Taps the control once it is within reach; false when it does not come.
    bool Reach(const char* control) {
        if (!RunUntil([&] { return CanTap(control); }, 2)) return false;
        Tap(control);
        return true;
    }
    void GoBackToTheRoom() {
        for (int step = 0; step < 20 && !(CanTap("ShopButton") && CanTap("SettingsButton")); ++step) {
            if (CanTap("MessageYes")) {
                Tap("MessageYes");
            } else {
                Back();
            }
            Run(0.5);
        }
        ASSERT_TRUE(CanTap("ShopButton") && CanTap("SettingsButton"));
    }
    Save ReadSave() const {
        Save save;
        for (const auto& row :
             Database(DataFolder() / "preferences.db").Run("SELECT key, value FROM preferences", {})) {
            save[row[0]] = row[1];
        }
        return save;
    }
    void WriteSave(const Save& save) const {
        Database store(DataFolder() / "preferences.db");
        store.Run("BEGIN", {});
        store.Run("DELETE FROM preferences", {});
        for (const auto& [key, value] : save) store.Run("INSERT INTO preferences VALUES (?, ?)", {key, value});
        store.Run("COMMIT", {});
    }
};

}  // namespace

TEST_P(DamagedSaveTest, WhicheverValueIsDamagedTheGameStartsAndKeepsTheRest) {
    // In the season with the most records, and without a cloud copy that would bring the value back.
    options.now = "2027-10-20T12:00:00";
    WriteSettings(R"({"account": ""})");
    // What only play would store: a wheel spun, a drawn game in a quest, tutorials seen, the crab trap on the sill.
    Store(WheelOfFortuneUI::KEY_COOLDOWN_INDEX, "2");
    Store(DailyQuestController::SAVE_DATE_DAILY_QUEST, "293");
    Store(DailyQuestController::SAVE_PROGRESS_DAILY_QUEST, "win№0#1%4@play№0#0%-1@love№0#0%");
    Store(CrabTimer::CRAB_SAVE_KEY, "10**3**1500**True");
    for (const char* tutorial : {"HalloweenTutorial", "AntMiniGame", "SnowmenTutorial2"}) {
        Store(TutorialController::PATH + std::string(tutorial), "-1");
    }
    StartInRoom({.flowers = {{.id = "Rose"}},
                 .items = {{"Soil", 3}, {"CrabTrap", 1}, {"MushroomDay", 2}},
                 .money = {{MoneyType::Gold, 77}}});
    for (const char* control :
         {"WardrobeButton", "PotDecarationTab", "InventoryLookItemCrabTrap", "PlaceRightPot", "CloseWardrobe"}) {
        WaitAndTap(control);
    }
    Run(5);
    ASSERT_TRUE(IsShown("CrabTrap/Trap"));
    Quit();

    const Save sound = ReadSave();
    for (const auto& [key, value] : sound) {
        SCOPED_TRACE(key + " = " + GetParam()(value));
        Save damaged = sound;
        damaged[key] = GetParam()(value);
        WriteSave(damaged);
        Launch();
        GoToRoom();
        Run(3);
        VisitEventsAndGames();
        EXPECT_TRUE(key == MoneyController::KeyOf(MoneyType::Gold) || Money(MoneyType::Gold) == 77);
        EXPECT_TRUE(key == InventoryController::KEY_FOR_SAVE ||
                    (CountOf("Soil") == 3 && InventoryController::instance->ContainsFlower(FlowerType::Rose)));
        Quit();
        EXPECT_THAT(TakeFaults(), testing::IsEmpty());
    }
}

INSTANTIATE_TEST_SUITE_P(Damages, DamagedSaveTest,
                         testing::Values(
                             +[](const std::string&) { return std::string(); },
                             +[](const std::string& text) { return text.substr(0, text.size() / 2); },
                             +[](const std::string&) { return std::string("x**-7$$$@#%{[№\xff^9"); },
                             // The form stays, and every number in it is absurd.
                             +[](const std::string& text) {
                                 return std::regex_replace(text, std::regex("[0-9]+"), "2147483647");
                             }));
