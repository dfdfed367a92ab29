/*
 * Tests the services around the game: rewarded videos, gift codes, the clock lock, links to
 * outside pages, the rating request and the hidden console. Each test prepares stored values,
 * settings or failing host calls before a start, since much of this is decided while the game
 * launches. It then plays through the widgets and looks at the messages, the wallet, the opened
 * addresses or the stored keys. Many checks need a second start, because an offer may appear, rest
 * or vanish for good only in a later run.
 */
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/LoadScreen.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "platform/content/Resources.h"
#include "platform/device/Log.h"
#include "services/EnterCode.h"
#include "services/ads/AdsController.h"
#include "services/diagnostics/ErrorShowerUI.h"
#include "services/engagement/RaitingUI.h"
#include "tests/play/PlayTest.h"

namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

class ServicesTest : public PlayTest {
protected:
    static int Gold() { return MoneyController::GetCountMoney(MoneyType::Gold); }
    // Static, so that its address can be handed to RunUntil as the condition.
    static bool IsVideoReady() { return AdsController::instance->IsReady("miniGames"); }
    void ShowVideo() {
        // The reward only counts up, so a test can tell a video that paid twice from one that paid
        // once.
        AdsController::instance->ShowRewardedVideo([this] { ++rewards; }, AdsController::AdsCause::Game, "miniGames");
    }
    std::string AnalyticsText() const { return Json(AnalyticsEvents()).ToString(); }

    int rewards = 0;
};

// Walks through three attempts: without a loaded video, with one that is skipped, and with one
// watched to its end.
TEST_F(ServicesTest, OnlyAVideoWatchedToTheEndPays) {
    LaunchToRoom();
    ShowVideo();
    ExpectMessage("Bad_Connection_Video");

    AdsController::instance->LoadAds("miniGames");
    ASSERT_TRUE(RunUntil(&IsVideoReady));
    ShowVideo();
    WaitAndTap("VideoSkip");
    ExpectMessage("Close_Video");
    // A skipped video is not used up and can be shown again without another load.
    EXPECT_TRUE(IsVideoReady());

    ShowVideo();
    // After 4.5 seconds the video still covers the room and has paid nothing; the reward comes
    // between there and 5.2 seconds, when the buttons answer again.
    Run(4.5);
    EXPECT_THAT(TakeSounds(), testing::Contains("Sounds/Care/LevelUp"));
    EXPECT_EQ(rewards, 0);
    EXPECT_FALSE(CanTap("SettingsButton"));
    Run(0.7);
    EXPECT_EQ(rewards, 1);
    // A video that has paid is spent, and the next one has to be loaded.
    EXPECT_FALSE(IsVideoReady());
    EXPECT_TRUE(CanTap("SettingsButton"));
}

TEST_F(ServicesTest, AVideoBecomesReadyThroughAFailedStartAndAFailedLoad) {
    // The failures are set up in this hook because the start of the video service belongs to the
    // launch, before the test gets control back.
    beforeStart = [this] {
        Requests().Fail(HostCall::InitializeVideo, 1);
        Requests().Fail(HostCall::LoadVideo);
    };
    LaunchToRoom();
    AdsController::instance->LoadAds("miniGames");
    Run(37);
    EXPECT_FALSE(IsVideoReady());
    // A count of zero ends the failures. LoadAds is not called again, so the video can become
    // ready only if the game itself keeps trying.
    Requests().Fail(HostCall::LoadVideo, 0);
    Run(4);
    EXPECT_TRUE(IsVideoReady());
}

TEST_F(ServicesTest, AGiftCodeWorksOnceInAnyLetterCase) {
    LaunchToRoom();
    const int gold = Gold();
    // A word in Cyrillic shows that letter case is ignored beyond ASCII too: the code is added as
    // Весна and typed as весна.
    EnterCode::AddCode({{"Весна", 4}});
    // The order matters: the second spelling of WELCOME must meet a code already used, and a code
    // with its last letter missing must not pass for it.
    for (const auto& [code, message] : {std::pair{"WELCOME", "Enter_Code_Correct"},
                                        {"welcome", "Enter_Code_Repeate"},
                                        {"весна", "Enter_Code_Correct"},
                                        {"welcom", "Enter_Code_Incorrect"},
                                        {"lemonade", "Buy_success"}}) {
        EnterGiftCode(code);
        ExpectMessage(message);
    }
    // Four of the 14 come from the added code and the other ten from the rest of the list; the
    // repeated code adds nothing.
    EXPECT_EQ(Gold(), gold + 14);
    EXPECT_EQ(Stored("Welcome"), "1");
    EXPECT_GT(TimerSystem::instance->energy.CurrenEnergy(), 20);
    EXPECT_THAT(AnalyticsText(), HasSubstr(R"("BuyItem_Items","parameters":{"Gold":"EnergyLemonade"})"));
}

TEST_F(ServicesTest, AnUnsetLockCodeLiftsNothingAndASetOneWorksOnce) {
    // Coming back an hour earlier than the game was left brings up the clock lock. The code is
    // then typed on the locked screen, and the result tells whether the lock has gone.
    const auto tryWhileLocked = [this](const std::string& code) {
        ReturnAfter(-3600);
        WaitAndTap("Close");
        EnterGiftCode(code);
        RunFrames();
        return !IsShown("ClockLock");
    };
    LaunchToRoom();
    EXPECT_FALSE(tryWhileLocked(""));
    ExpectMessage("Enter_Code_Incorrect");

    std::string field = Resources::ReadText("Services/GiftCode/Field.xml").value();
    // The 12 is the length of the placeholder with its braces. If the text lacked it, find would
    // give npos and replace would throw, so the test cannot go on with an unchanged field. The new
    // content is read at the next start, which the helper brings about.
    WriteContent("Services/GiftCode/Field.xml", field.replace(field.find("{secretCode}"), 12, "Thaw"));
    EXPECT_TRUE(tryWhileLocked("thaw"));
    // An ordinary return must not bring the lifted lock back; only the next step backwards does,
    // and by then the code is used up.
    ReturnAfter();
    EXPECT_FALSE(IsShown("ClockLock"));
    EXPECT_FALSE(tryWhileLocked("thaw"));
}

TEST_F(ServicesTest, APageIsOfferedOnlyWhenItsAddressIsSet) {
    // Seven earlier openings are stored before the launch. LaunchToRoom is then the eighth visit
    // and the first startAgain the ninth, at which the rating button may come, so that only the
    // missing address can hold it back.
    Store(TimerSystem::START_PLAY_TIME, "200000");
    Store(TimerSystem::LIST_LAST_OPEN, R"({"listTimeLastOpen":[1,2,3,4,5,6,7]})");
    LaunchToRoom();
    MoneyController::AddMoney(MoneyType::Gold, 5);
    const auto startAgain = [this] {
        Quit();
        Restart();
        WaitForRoom();
        Run(1);
    };
    startAgain();
    EXPECT_FALSE(CanTap("SocialNews") || CanTap("SocialCommunity") || CanTap("RatingButton"));
    Press(Key::F);
    EXPECT_FALSE(IsShown("Rating/Window"));

    WriteSettings(R"({"links": {"twitter": "https://example.org/news", "store": "https://example.org/store"}})");
    startAgain();
    // The settings name no address for the community, so its button stays hidden beside the one
    // for the news.
    EXPECT_FALSE(CanTap("SocialCommunity"));
    WaitAndTap("SocialNews");
    EXPECT_THAT(Hardware().openedUrls, ElementsAre("https://example.org/news"));
    WaitAndTap("Close");
    WaitAndTap("RatingButton");
    EXPECT_TRUE(IsShown("Rating/Window"));
}

TEST_F(ServicesTest, FewStarsAreAskedAgainInALaterRunAndManyLeadToTheStore) {
    WriteSettings(R"({"links": {"store": "https://example.org/store"}})");
    LaunchToRoom();
    // Three stars ask for feedback and open nothing, which the check at the top of the second
    // round confirms; four stars open the store. In either case the window does not come a second
    // time in the same run.
    for (const char* star : {"Star3", "Star4"}) {
        EXPECT_THAT(Hardware().openedUrls, IsEmpty());
        Press(Key::F);
        WaitAndTap(star);
        Tap("RatingSend");
        ExpectMessage("Feedback");
        Press(Key::F);
        EXPECT_FALSE(IsShown("Rating/Window"));
        ReturnAfter();
    }
    EXPECT_THAT(Hardware().openedUrls, ElementsAre("https://example.org/store"));
    // This is already a later run: after four stars the question is not asked again, as it was
    // after three.
    Press(Key::F);
    EXPECT_FALSE(IsShown("Rating/Window"));
}

TEST_F(ServicesTest, TheRatingButtonComesWithTheNinthVisitInThreeDays) {
    WriteSettings(R"({"links": {"store": "https://example.org/store"}})");
    Store(TimerSystem::START_PLAY_TIME, "200000");
    Store(TimerSystem::LIST_LAST_OPEN, R"({"listTimeLastOpen":[1,2,3,4,5,6,7]})");
    // The eighth visit, counting the seven stored ones, is still too early.
    LaunchToRoom();
    MoneyController::AddMoney(MoneyType::Gold, 5);
    RunFrames();
    EXPECT_FALSE(CanTap("RatingButton"));

    ReturnAfter();
    WaitAndTap("RatingButton");
    EXPECT_FALSE(CanTap("RatingSend")) << "no star is chosen yet";
    WaitAndTap("RatingNo");
    ReturnAfter();
    // Declining once is enough to keep the button away at the next start.
    EXPECT_FALSE(CanTap("RatingButton"));
}

TEST_F(ServicesTest, TheNewsComeFirstAndTheInvitationAtLaterStartsUntilItIsClosed) {
    WriteSettings(R"({"links": {"vk": "https://example.org/vk", "twitter": "https://example.org/news"}})");
    // With these two keys stored the launch reaches the room without the questions put to a new
    // player.
    Store("KEY_PRIVACY_POLICY", "1");
    Store(LoadScreen::KEY_FOR_START_GAME, "1");
    Launch();
    WaitForRoom();
    WaitAndTap("WhatNewOk");
    EXPECT_FALSE(CanTap("SocialNews"));
    MarketController::Grant("Begonia");

    // The invitation is left open at both restarts and so comes back each time. The club is
    // offered in Russian only. Back then closes the invitation, and the last start shows it no
    // more.
    for (const Language language : {Language::Russian, Language::Spanish}) {
        LocalizationManager::SetCurrentLanguage(language);
        Restart();
        WaitForRoom();
        WaitAndTap("SocialNews");
        EXPECT_EQ(CanTap("SocialClub"), language == Language::Russian);
    }
    Back();
    Restart();
    WaitForRoom();
    EXPECT_FALSE(CanTap("SocialNews") || CanTap("WhatNewOk"));
}

TEST_F(ServicesTest, TheConsoleComesWithTheNextStartAndListsWhatMatters) {
    LaunchToRoom();
    EnterGiftCode("DUMPTXT_UP");
    ExpectMessage("Buy_success");
    EXPECT_FALSE(IsShown("ConsoleButton"));

    ReturnAfter();
    WaitAndTap("SettingsButton");
    WaitAndTap("ConsoleButton");
    WaitAndTap("ConsoleClear");
    Tap("ConsoleLive");
    // Three messages that the console treats differently: the info is left out, the error that
    // begins with exclamation marks is muted, and the warning that merely ends with them is
    // listed.
    Log::Info("small talk");
    Log::Error("!!! muted");
    Log::Warning("wilting !!!");
    RunFrames();
    EXPECT_FALSE(Sees("wilting")) << "the list is frozen";
    Tap("ConsoleLive");
    RunFrames();
    EXPECT_TRUE(Sees("wilting"));
    EXPECT_FALSE(Sees("small talk") || Sees("muted"));
    Tap("ShowStack");
    Tap("CopyStack");
    EXPECT_THAT(Hardware().Clipboard(), AllOf(HasSubstr("testing::"), Not(HasSubstr("\u200B"))))
        << "what is copied is the stack as it came, without the breaks that the box puts in";

    // Counting up to and including the limit logs one message more than fits, so the store has to
    // drop something to stay at its maximum.
    for (std::size_t count = 0; count <= ErrorCatcher::MAX_MESSAGES; ++count) Log::Info("flood");
    EXPECT_EQ(ErrorCatcher::Instance->LogErrorInfos().size(), ErrorCatcher::MAX_MESSAGES);
}

}  // namespace
