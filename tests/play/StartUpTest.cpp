/*
 * Starts the game from prepared or damaged saves and checks what the player meets: the consent and
 * sign-in gate, the load screen, the room, and how saved values come through. Many tests write
 * keys with Store while the game is closed, launch, act, then end the game and start it once more.
 * LaunchToRoom goes the whole way, while a plain Launch lets a test look at the gate.
 */
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/LoadScreen.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "platform/device/Database.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Fitter.h"
#include "services/AnalyricsWrapper.h"
#include "tests/play/PlayTest.h"

namespace {

using StartUpTest = PlayTest;
using testing::IsEmpty;

TEST_F(StartUpTest, AFirstLaunchWaitsForConsentAndASecondGoesStraightToTheRoom) {
    Launch();
    // The same call adds two events once consent is given, as the end of the test shows, so the
    // silence here comes from the gate.
    AnalyricsWrapper::UpdateNewTime();
    Back();
    Run(5);
    EXPECT_EQ(Scene::Name(), "Boot");
    EXPECT_THAT(AnalyticsEvents(), IsEmpty());

    PassSlideshow();
    Tap("PrivacyAccept");
    Run(0.4);
    EXPECT_EQ(Scene::Name(), "Boot");
    // Killed before the room is reached, so the second launch shows that the consent was saved at
    // once.
    Kill();

    Launch();
    WaitForRoom();
    EXPECT_NEAR(Time::Elapsed(), 1, 0.15) << "half a second at the gate, half behind the load screen";
    const std::size_t sent = AnalyticsEvents().size();
    AnalyricsWrapper::UpdateNewTime();
    EXPECT_EQ(AnalyticsEvents().size(), sent + 2);
}

TEST_F(StartUpTest, TheGateAlsoWaitsForSignInAndLetsAFailedOneThrough) {
    WriteSettings(R"({"account": ""})");
    beforeStart = [this] { Requests().Stall(HostCall::SignIn); };
    Launch();
    PassSlideshow();
    WaitAndTap("PrivacyAccept");
    // Consent is given by now, which leaves the sign-in as the thing that holds the gate.
    Run(5);
    EXPECT_EQ(Scene::Name(), "Boot");
    Requests().Release(HostCall::SignIn);
    WaitForRoom();
    EXPECT_EQ(Requests().Requested(HostCall::Open), 0);
}

TEST_F(StartUpTest, TheLoadScreenWaitsForTheFlowersButNotForOnesThatWereLost) {
    Store(LoadScreen::KEY_FOR_START_GAME, "1");
    LaunchToRoom();
    MarketController::Grant("Begonia");
    MarketController::Grant("Rose");
    Restart();
    WaitForRoom();
    // 1.15 s is the most the first test allows for a start without these two flowers.
    EXPECT_GT(Time::Elapsed(), 1.15);
}

TEST_F(StartUpTest, LanguageAndVolumesSurviveARestart) {
    LaunchToRoom();
    WaitAndTap("SettingsButton");
    WaitAndTap("Russian");
    Tap("SoundToggle");
    Tap(PointOf("MusicSlider") - Vec2(50, 0));
    const float music = Get<Slider>("MusicSlider")->Value();
    EXPECT_LT(music, 40);
    Tap("Close");

    ReturnAfter();
    WaitAndTap("SettingsButton");
    EXPECT_TRUE(Sees(LocalizationManager::Get("Settings_Title", Language::Russian)));
    EXPECT_NEAR(Get<Slider>("MusicSlider")->Value(), music, 1);
    EXPECT_FALSE(Get<Toggle>("SoundToggle")->IsOn());
}

TEST_F(StartUpTest, EnergyRefillsAndCountdownsRunWhileTheGameIsClosed) {
    Store("ENERGY_SAVE_KEY", "12**2**20");
    Store("StopWatch", "0**0**50**720**0**0**0**0");
    LaunchToRoom();
    ReturnAfter(100);
    EXPECT_EQ(TimerSystem::instance->energy.CurrenEnergy(), 7);
    EXPECT_FALSE(TimerSystem::instance->stopWatch.IsActivateBoost());
    // After 100 s away 615 to 621 is accepted, which leaves a few seconds for the time spent in
    // the game.
    EXPECT_NEAR(TimerSystem::instance->stopWatch.GetWheelTime(), 618, 3);
}

TEST_F(StartUpTest, AClockSetBackShowsTheLockUntilItHasCaughtUp) {
    LaunchToRoom();
    // 7300 s is 2 h 1 min 40 s, shown below as 2h 1m; the spare 40 s keep the minute from changing
    // while the window is closed.
    ReturnAfter(-7300);
    EXPECT_TRUE(Sees(LocalizationManager::Get("Lock_Title")));
    WaitAndTap("Close");
    EXPECT_TRUE(Sees("2h 1m"));
    EXPECT_TRUE(CanTap("SettingsButton"));

    MoveClock(7300);
    RunFrames();
    EXPECT_FALSE(IsShown("ClockLock"));
}

TEST_F(StartUpTest, TheBackKeyClosesWindowsInTheOrderOppositeToTheirOpening) {
    WriteSettings(R"({"links": {"store": "https://example.org/store"}})");
    LaunchToRoom();
    EnterGiftCode("nonsense");
    Back();
    // Settings is still open from the gift code and its message is closed, so Rating comes on top
    // and has to close first.
    Press(Key::F);
    for (const char* window : {"Rating/Window", "Settings/Window"}) {
        EXPECT_FALSE(IsShown("MessageBox/Window"));
        EXPECT_TRUE(IsShown(window)) << window;
        Back();
        EXPECT_FALSE(IsShown(window)) << window;
    }
    Back();
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(StartUpTest, DamageUnderAnyKeyNeverKeepsThePlayerFromTheRoom) {
    Store(LoadScreen::KEY_FOR_START_GAME, "1");
    LaunchToRoom();
    MarketController::Grant("Begonia");
    EnterGiftCode("welcome");
    Quit();
    const auto saved = Database(DataFolder() / "preferences.db").Run("SELECT key, value FROM preferences");
    ASSERT_GT(saved.size(), 15u);

    // One key at a time would take long; two interleaved halves still leave readers with intact neighbours.
    for (const char* damage : {"", "\xFF?", "-2147483648", "2147483647**2147483647**-1e38**1e38**{["}) {
        for (const std::size_t half : {0, 1}) {
            SCOPED_TRACE(fmt::format("\"{}\" in half {}", damage, half));
            for (std::size_t row = 0; row < saved.size(); ++row) {
                // Each pass writes the full set of saved rows, so the half damaged before is whole
                // again.
                Store(saved[row][0], row % 2 == half ? damage : saved[row][1]);
            }
            // Comes after the loop to replace the user if that row was among the damaged ones.
            Store("KEY_LAST_USER", "player");
            LaunchToRoom();
            Run(1.5);
            Quit();
            EXPECT_THAT(TakeFaults(), IsEmpty());
        }
    }
}

TEST_F(StartUpTest, AmountsBelowNothingAreDamageAndNeverAddedTo) {
    LaunchToRoom();
    // The game is closed before its keys are changed, so it cannot save good amounts over them on
    // the way out.
    Quit();
    for (const MoneyType type : {MoneyType::Sunlight, MoneyType::Gold}) Store(MoneyController::KeyOf(type), "-5");
    Store(InventoryController::KEY_FOR_SAVE, "Soil***-2***False***False***0");
    LaunchToRoom();
    for (const MoneyType type : {MoneyType::Sunlight, MoneyType::Gold}) {
        EXPECT_EQ(MoneyController::GetCountMoney(type), 0) << EnumName(type);
    }
    EXPECT_FALSE(InventoryController::instance->ContainsItem("Soil"));
    using testing::HasSubstr;
    const std::vector<std::string> messages = TakeMessages();
    EXPECT_THAT(messages, testing::Contains(HasSubstr(MoneyController::KeyOf(MoneyType::Sunlight) + " is damaged")));
    EXPECT_THAT(messages, testing::Contains(HasSubstr("Soil***-2")));
}

TEST_F(StartUpTest, ThePlayerIsToldOfADamagedStoreAndOfAFailedCommit) {
    LaunchToRoom();
    Quit();
    // 100 bytes is the size of the SQLite header, so the file still begins like a database but its
    // contents are gone.
    std::filesystem::resize_file(DataFolder() / "preferences.db", 100);
    LaunchToRoom();
    ExpectMessage("Save_Recovered");

    Database rival(DataFolder() / "preferences.db");
    // A trigger belongs to the database file, so it also refuses the inserts made over the game's
    // own connection.
    rival.Run("CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'refused'); END");
    // Switching the language gives the game something to save, and the message is looked up in
    // Spanish from here on.
    LocalizationManager::SetCurrentLanguage(Language::Spanish);
    // Left open, the box closes by itself once saving works again.
    ASSERT_TRUE(RunUntil([] { return Sees(LocalizationManager::Get("Save_Refused")) && CanTap("MessageOk"); }));
    Run(3);
    ASSERT_TRUE(Sees(LocalizationManager::Get("Save_Refused")));
    rival.Run("DROP TRIGGER refuse");
    EXPECT_TRUE(RunUntil([] { return !Sees(LocalizationManager::Get("Save_Refused")); }, 5));
}

TEST_F(StartUpTest, EveryTextOnTheWayToTheRoomFitsInEveryLanguage) {
    for (const char* language : {"1", "2", "3", "4", "5"}) {
        SCOPED_TRACE(language);
        for (const char* key : {"KEY_PRIVACY_POLICY", "KEY_LAST_USER"}) Store(key, "0");
        Store("LocalizationManager_CurrentLanguage", language);
        Launch();
        Run(0.5);
        EXPECT_THAT(Misfits(), IsEmpty());
        GoToRoom();
        for (const char* window : {"FirstRelease", "Social/Russian", "Rating/Window", "ClockLock", "Theatre"}) {
            Find(window)->SetActive(true);
            // Settles the layout of the window just shown; measured earlier, its texts could still
            // have old sizes.
            Fitter::SettleAll();
            EXPECT_THAT(Misfits(), IsEmpty()) << window;
            Find(window)->SetActive(false);
        }
        Quit();
    }
}

}  // namespace
