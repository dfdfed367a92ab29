/*
 * Plays the daily quests over days, kills and clock changes, with a small quest list that gives
 * each slot a single candidate, so the outcome of the daily draw is known. A finished quest counts
 * its day into a streak, and seven days open the chest. Tests act through the windows or write the
 * day, the streak and the quest progress as text records before a start, then read back the
 * controller or the save. The last test uses the game's own quest list instead.
 */
#include "core/localization/LocalizationManager.h"
#include "minigames/MiniGameController.h"
#include "platform/host/Notifications.h"
#include "progression/quests/DailyQuestController.h"
#include "tests/support/GardenTest.h"

using testing::SizeIs;

namespace {

constexpr double DAY = 86400;

// Looks the controller up on each call, so that no reference to it is kept across a restart.
DailyQuestController& Quests() {
    return *DailyQuestController::Instance;
}

/// One quest for each slot: a visit to the shop, two wins at a drawn game, and taps on the flower.
class DailyQuestTest : public GardenTest {
protected:
    // The win quest names no game, so one is drawn for it. The content is written before the first
    // start, which is when the quests are drawn.
    DailyQuestTest() {
        options.now = "2027-05-14T12:00:00";
        WriteContent("Quests/DailyQuest.xml", R"(
            <ListQuestSettings>
              <questSettings id="shop" difficultQuest="Medium" keyText="Quest_ShopShelves" listSprite="Icons/Shop">
                <taskSettings type="Shop" maxProgress="1"/><rewardInfos id="Soil" count="2"/>
              </questSettings>
              <questSettings id="win" difficultQuest="Hard" keyText="Quest_WinLevel">
                <taskSettings type="WinMiniGame" maxProgress="2" typeComplexity="Hard"/><rewardInfos id="Soil"/>
              </questSettings>
              <questSettings id="tap" difficultQuest="Ads" keyText="Quest_Tickle" listSprite="Icons/Hand">
                <taskSettings type="ActionWithFlower" maxProgress="5"/><rewardInfos id="Soil"/>
              </questSettings>
              <listRewards id="Gold" count="20"/>
            </ListQuestSettings>)");
    }

    // One visit completes the shop quest, whose goal is 1, and that is enough to count the day.
    void VisitShop() {
        WaitAndTap("ShopButton");
        WaitAndTap("CloseShop");
    }
    // Ends the game without a regular quit, so what a test finds afterwards was stored during
    // play.
    void KillAndReturn() {
        Kill();
        ReturnAfter();
    }
    /// Through the video player, to its end.
    void TakeVideoQuest() {
        WaitAndTap("VideoQuest");
        ASSERT_TRUE(RunUntil([] { return Quests().AddedQuestForAds(); }));
        Run(0.5);
    }
    // Six numbers joined by √, in the order that DayChange gives for its records.
    std::string Streak() const { return Stored(DailyQuestController::SAVE_CHAIN_COMPLETE_QUES).value_or(""); }
};

TEST_F(DailyQuestTest, SevenDaysOpenTheChestAndAKillNeitherCountsNorPaysTwice) {
    StartInRoom();
    WaitAndTap("DayButton");
    WaitAndTap("Chest");
    ExpectMessage("Description_daily_quest");
    WaitAndTap("CloseDay");

    for (int day = 1; day <= 7; ++day) {
        if (day > 1) ReturnAfter(DAY);
        VisitShop();
        KillAndReturn();
        // Checked after the kill: a lost count would give one less, and a day counted again at the
        // restart one more.
        ASSERT_EQ(Quests().CountCompleteDay(), day);
    }
    WaitAndTap("DayButton");
    WaitAndTap("Chest");
    EXPECT_TRUE(IsShown("OpenChest"));
    // The kill strikes while the chest is opening, so the prize has to be stored before its
    // animation ends. The 20 gold below are one prize, not two.
    KillAndReturn();
    WaitAndTap("DayButton");
    WaitAndTap("Chest");
    ExpectMessage("Prize_claimed");
    EXPECT_EQ(Money(MoneyType::Gold), 20);

    ReturnAfter(DAY);
    // With the chest claimed, the next day begins a new week from nothing, although no day was
    // missed.
    EXPECT_EQ(Quests().CountCompleteDay(), 0);
}

TEST_F(DailyQuestTest, ARowPaysOnceAndOnlyWhenItsQuestIsDone) {
    StartInRoom();
    WaitAndTap("DayButton");
    EXPECT_TRUE(Sees("Look at 1 tab in the shop"));  // the count comes from the quest, in its form
    WaitAndTap("QuestReward");
    EXPECT_EQ(CountOf("Soil"), 0);
    EXPECT_FALSE(IsShown("QuestsTab/Alert"));
    WaitAndTap("CloseDay");

    VisitShop();
    // The second visit must not push the progress past its goal, which the 1/1 below shows.
    VisitShop();
    WaitAndTap("DayButton");
    EXPECT_TRUE(Sees("1/1"));
    EXPECT_TRUE(IsShown("QuestsTab/Alert"));
    WaitAndTap("QuestReward");
    // The reward is asked for three times in all: twice in a row and once after a kill. A single
    // payment is 2 Soil.
    Tap("QuestReward");
    KillAndReturn();
    WaitAndTap("DayButton");
    WaitAndTap("QuestReward");
    EXPECT_EQ(CountOf("Soil"), 2);
    EXPECT_FALSE(IsShown("QuestsTab/Alert"));
    // The day is done, one day is counted, the chest is not claimable yet, and the remaining three
    // are still zero.
    EXPECT_EQ(Streak(), "1√1√2√0√0√0");
}

TEST_F(DailyQuestTest, TheVideoQuestComesOnceADayAndOnlyForAWholeVideo) {
    options.now = "2027-05-31T23:58:00";
    StartInRoom();
    WaitAndTap("DayButton");
    WaitAndTap("VideoQuest");
    WaitAndTap("VideoSkip");
    ExpectMessage("Close_Video");
    // A skipped video adds nothing, so just the shop quest and the win quest are there.
    EXPECT_THAT(Quests().ListCurrentQuest(), SizeIs(2));
    TakeVideoQuest();

    KillAndReturn();
    WaitAndTap("DayButton");
    Run(0.5);
    EXPECT_TRUE(Sees(LocalizationManager::Format("Quest_Tickle", 5)));
    EXPECT_FALSE(CanTap("VideoQuest"));

    // Midnight, and the month, turn with the window open.
    MoveClock(120);
    Run(2);
    // The video quest of 31 May has left the list, which falls from three to two, and the new day
    // offers the video again.
    EXPECT_THAT(Quests().ListCurrentQuest(), SizeIs(2));
    TakeVideoQuest();
}

TEST_F(DailyQuestTest, AClockSetBackBringsNoNewDayAndBreaksNoStreak) {
    StartInRoom();
    VisitShop();
    ReturnAfter(-DAY);
    // The finished quest still waits for its reward. A draw for the earlier date would have
    // replaced it with a fresh one.
    EXPECT_EQ(Quests().ListCurrentQuest().at(0)->Status(), RewardStatus::Avaiable);

    MoveClock(DAY);
    Run(2);
    EXPECT_EQ(Quests().ListCurrentQuest().at(0)->Status(), RewardStatus::Avaiable);
    ReturnAfter(DAY);
    VisitShop();
    // The real next day follows the first without a gap, so the streak goes on from 1 to 2.
    EXPECT_EQ(Quests().CountCompleteDay(), 2);
}

TEST_F(DailyQuestTest, ANewDayIsNewsUntilTheTabIsSeenAndSchedulesTomorrowsReminder) {
    // Gives the whole hours until the notification, or 0 if it is not scheduled. Rounding absorbs
    // the seconds that the game has run.
    const auto reminder = [](int id) {
        const std::vector<Notification> all = Notifications::Current().Scheduled();
        const auto found = std::ranges::find(all, id, &Notification::id);
        return found == all.end() ? 0 : std::chrono::round<std::chrono::hours>(found->delay).count();
    };
    StartInRoom();
    EXPECT_EQ(reminder(201) + reminder(202), 0);
    ReturnAfter(DAY - 3600);
    // The game returns at about 11:00 on the second day, so 25 hours lead to noon of the day
    // after.
    EXPECT_EQ(reminder(202), 25);

    // The day's gift is taken first, so that the alert which remains is the one for the quests.
    WaitAndTap("GiftButton");
    WaitAndTap("GiftOk");
    EXPECT_TRUE(IsShown("DayButton/Alert"));
    WaitAndTap("DayButton");
    WaitAndTap("CloseDay");
    EXPECT_FALSE(IsShown("DayButton/Alert"));
}

TEST_F(DailyQuestTest, ADrawnGameIsOneOnOfferAndARestoredOneKeepsItsGameInAnyLanguage) {
    StartInRoom();
    EXPECT_THAT(MiniGameController::instance->currentActivateMiniGame,
                testing::Contains(Quests().ListCurrentQuest()[1]->GetQuestSettings().taskSettings.typeMiniGame));
    Quit();
    // An entry is the quest's id, then its status after №, its progress after # and its drawn game
    // after %. The unknown id and the entry without numbers are dropped, which leaves the win
    // quest with 1 of 2 done.
    Store(DailyQuestController::SAVE_PROGRESS_DAILY_QUEST, "gone№0#1%@win№0#1%2@shop");
    ReturnAfter();
    ASSERT_THAT(Quests().ListCurrentQuest(), SizeIs(1));
    WaitAndTap("DayButton");
    EXPECT_TRUE(Sees("Win at Picnic Pairs on Hard"));
    EXPECT_TRUE(Sees("1/2"));
    LocalizationManager::SetCurrentLanguage(Language::Russian);
    RunFrames();
    EXPECT_TRUE(Sees("«Пары на пикнике»: победи на уровне «Сложный»"));
}

TEST_F(DailyQuestTest, AQuestThatHasLostItsDrawnGameIsDroppedAsAnUnknownOneIs) {
    StartInRoom();
    Quit();
    // The win quest needs a game, so a number too large, none at all and a negative one each cost
    // it its entry. The shop quest has no game to lose and stays.
    Store(DailyQuestController::SAVE_PROGRESS_DAILY_QUEST, "win№0#1%2147483647@win№0#1%@win№0#1%-7@shop№0#0%");
    ReturnAfter();
    ASSERT_THAT(Quests().ListCurrentQuest(), SizeIs(1));
    EXPECT_EQ(Quests().ListCurrentQuest()[0]->GetQuestSettings().id, "shop");
}

TEST_F(DailyQuestTest, TheBackKeyClosesTheQuestsAndThenTheWindowWhichAlwaysOpensOnThem) {
    StartInRoom();
    WaitAndTap("DayButton");
    WaitAndTap("GiftTab");
    // On the gift tab one press closes the whole window. With the quest list open it takes two, as
    // the presses below show.
    Back();
    WaitAndTap("DayButton");
    EXPECT_TRUE(IsShown("QuestList"));
    EXPECT_TRUE(IsShown("QuestsTab/On"));
    Back();
    EXPECT_FALSE(IsShown("QuestList"));
    WaitAndTap("QuestsTab");
    EXPECT_TRUE(IsShown("QuestList"));
    Back();
    Back();
    EXPECT_TRUE(CanTap("DayButton"));
}

struct DayChange {
    const char* name;
    const char* today;
    // The day of the year without the year, so 3 May 2027 is 123 and 122 is the day before.
    const char* storedDay;
    /// Done that day, days counted, the chest, the place in the week, the video quest, news.
    const char* before;
    const char* after;
};

class StreakTest : public DailyQuestTest, public testing::WithParamInterface<DayChange> {};

TEST_P(StreakTest, AtTheNextStart) {
    options.now = std::string(GetParam().today) + "T12:00:00";
    Store(DailyQuestController::SAVE_DATE_DAILY_QUEST, GetParam().storedDay);
    Store(DailyQuestController::SAVE_CHAIN_COMPLETE_QUES, GetParam().before);
    StartInRoom();
    // No quests are stored in any of these cases, so two new ones are drawn even when the stored
    // day is today.
    EXPECT_THAT(Quests().ListCurrentQuest(), SizeIs(2));
    Quit();
    EXPECT_EQ(Streak(), GetParam().after);
}

// In GoesOn the done mark and the video quest go back to 0, the 3 days stay, the place moves from
// 2 to 3 and the news mark is set. A gap, or a yesterday with nothing done, resets days and place
// to 0. A full week with its chest left shut falls from 7 days to 6 and keeps its place. Damaged
// or absent numbers are read as 0 while the sound ones beside them stay.
const DayChange DAY_CHANGES[] = {
    {"GoesOn", "2027-05-03", "122", "1√3√2√2√1√0", "0√3√2√3√0√1"},
    {"NothingDoneYesterday", "2027-05-03", "122", "0√3√2√3√0√0", "0√0√2√0√0√1"},
    {"ADayMissed", "2027-05-03", "121", "1√3√2√2√0√0", "0√0√2√0√0√1"},
    {"ChestLeftShut", "2027-05-03", "122", "1√7√1√6√0√0", "0√6√2√6√0√1"},
    {"NewYear", "2028-01-01", "365", "1√3√2√2√0√0", "0√3√2√3√0√1"},
    {"NewYearAfterALeapYear", "2029-01-01", "366", "1√3√2√2√0√0", "0√3√2√3√0√1"},
    {"ALeapYearsLastDayMissed", "2029-01-01", "365", "1√3√2√2√0√0", "0√0√2√0√0√1"},
    {"DamagedAndWithoutQuests", "2027-05-03", "123", "1√x√2√4", "1√0√2√4√0√0"},
};
INSTANTIATE_TEST_SUITE_P(, StreakTest, testing::ValuesIn(DAY_CHANGES),
                         [](const auto& test) { return test.param.name; });

class YearAwayTest : public DailyQuestTest, public testing::WithParamInterface<int> {};

// The quests' day falls on the same day of another year, or on the day after it.
TEST_P(YearAwayTest, BreaksTheStreakAndDrawsNewQuests) {
    StartInRoom();
    VisitShop();
    ASSERT_EQ(Quests().CountCompleteDay(), 1);
    ReturnAfter(GetParam() * DAY);
    EXPECT_EQ(Quests().CountCompleteDay(), 0);
    for (const auto& quest : Quests().ListCurrentQuest()) EXPECT_FALSE(quest->GetTask().TaskComplete());
}

// The start is day 134. After 365 days it is day 134 of 2028, after 366 day 135, and after 730 day
// 133 of 2029. The day number alone would take the first for the same day and the second for the
// next one, and keep the streak.
INSTANTIATE_TEST_SUITE_P(Days, YearAwayTest, testing::Values(365, 366, 730));

using QuestContentTest = GardenTest;

TEST_F(QuestContentTest, EveryQuestFitsItsRowInEveryLanguage) {
    StartInRoom();
    const std::vector<TypeMiniGame> games = MiniGameController::instance->currentActivateMiniGame;
    std::vector<std::string> entries;
    for (const QuestSettings& quest : Resources::Load<ListQuestSettings>("Quests/DailyQuest")->questSettings) {
        const TaskSettings& task = quest.taskSettings;
        // A quest that wins at an unnamed game can show any active game's name, so it gets one
        // entry for each. The others get a single entry with their own game.
        const bool drawn = task.type == TaskType::WinMiniGame && task.typeMiniGame == TypeMiniGame::None;
        for (const TypeMiniGame game : drawn ? games : std::vector{task.typeMiniGame}) {
            entries.push_back(fmt::format("{}№0#0%{}", quest.id, static_cast<int>(game)));
        }
    }
    Quit();
    Store(DailyQuestController::SAVE_PROGRESS_DAILY_QUEST, Record::JoinList("@", entries));
    // No time passes, so the stored list is still today's and is restored instead of being drawn
    // anew. The size check proves that no entry was dropped and left unmeasured.
    ReturnAfter();
    ASSERT_THAT(Quests().ListCurrentQuest(), SizeIs(entries.size()));
    for (const auto& quest : Quests().ListCurrentQuest()) EXPECT_THAT(quest->GetQuestSettings().listSprite, SizeIs(1));

    WaitAndTap("DayButton");
    for (const Language language : EnumValues<Language>()) {
        if (language == Language::Non) continue;
        LocalizationManager::SetCurrentLanguage(language);
        // Three rows are in view at a time.
        for (std::size_t row = 0; row < entries.size(); ++row) {
            // Moves the top row to the end, so that after as many steps as there are rows each has
            // been in view and the order is the first one again for the next language.
            Find("QuestList")->Child(0)->SetAsLastSibling();
            RunFrames();
            ASSERT_THAT(Misfits(), testing::IsEmpty());
        }
    }
}

}  // namespace
