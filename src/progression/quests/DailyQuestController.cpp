/*
 * Draws the day's quests, restores them after a restart and keeps the streak that leads to the
 * chest. Loading runs from definitions to streak to quests, as each step uses the one before.
 * After that the quests' own events drive the work: a completion goes to `CountDay`, and progress
 * or a claim goes to `Save`. A change of date goes through `NextDay`, which settles the streak
 * before it replaces the quests.
 */
#include "progression/quests/DailyQuestController.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/rewards/RewardViews.h"
#include "platform/device/Log.h"
#include "services/NotificationTest.h"
#include "services/ads/AdsController.h"
#include "ui/sound/SoundsButton.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(DailyQuestController);

namespace {

constexpr std::string_view FILE_QUEST = "DailyQuest";
// The records are nested: this one parts a quest's id from its data, the next one parts the
// quests, and `Quest` uses "#" inside its data. Each level needs a separator of its own, and a
// changed one would no longer split existing saves.
constexpr std::string_view SEPARATOR_QUEST = "№";
constexpr std::string_view SEPARATOR_ALL_QUEST = "@";
constexpr std::string_view SEPARATOR_DATE_INFO = "±";
constexpr std::string_view SEPARATOR_COMPLETE_QUEST = "√";

constexpr int NOTIFICATION_ODD_ID = 201;
constexpr int NOTIFICATION_EVEN_ID = 202;
constexpr int NOTIFICATION_HOUR = 12;

Record StoredRecord(const char* key, std::string_view separator) {
    return {Storage::Get<std::string>(key), separator, Record::Empty::Drop};
}

DateTime LocalDateIn(int days) {
    return DateTime::FromSeconds(Clock::LocalNow().ToSeconds() + ExtensionMethods::DaysToSeconds(days));
}

/// The device's clock is behind the last time that the game ran; the game clock waits until it has caught up.
bool ClockIsBehind() {
    return ExtensionMethods::GetCurrentUnixTime() < Storage::Get<int>(TimerSystem::KEY_TIME_FROM_LAST_OPEN);
}

/// Local days since 1970-01-01.
int Today() {
    return static_cast<int>(Clock::Today().time_since_epoch().count());
}

/// Older saves kept the day of the year alone, from 1 to 366: it is read as the latest such day up to today.
int DayOfStored(int stored) {
    constexpr int DAYS_IN_THE_LONGEST_YEAR = 366;
    // A 0 means that nothing was drawn yet and is passed through. A present-day count since 1970
    // is far above 366, so the two formats cannot be confused.
    if (stored < 1 || stored > DAYS_IN_THE_LONGEST_YEAR) return stored;
    using namespace std::chrono;
    const year thisYear = year_month_day(Clock::Today()).year();
    const auto dayOf = [stored](year inYear) {
        // Day 1 is 1 January itself, hence the 1 taken off.
        return static_cast<int>((local_days(inYear / January / 1) + days(stored - 1)).time_since_epoch().count());
    };
    // A stored 360 read on 10 January would lie ahead in this year, so it is taken as day 360 of
    // the last one.
    return dayOf(thisYear) <= Today() ? dayOf(thisYear) : dayOf(thisYear - years(1));
}

int DaysSince(int day) {
    // The distance has no sign: a stored day two days ahead gives 2, just like one two days back.
    return std::abs(Today() - day);
}

void SendNotification() {
    // Only the date of this moment tomorrow is kept and the time is replaced by noon. At 20:00 the
    // delay is normally 16 hours, or 57600 seconds.
    DateTime noon = LocalDateIn(1);
    noon.hour = NOTIFICATION_HOUR;
    noon.minute = noon.second = 0;
    const std::int64_t delay = Clock::ToUnixTime(noon) - Clock::UnixTime();
    Log::Error("Show Notify {}", delay);
    // Two ids in turn, so that tomorrow's reminder does not replace today's.
    NotificationTest::ShowNotify(noon.day % 2 == 1 ? NOTIFICATION_ODD_ID : NOTIFICATION_EVEN_ID, delay,
                                 LocalizationManager::Get("DailyQuestNotify"));
}

}  // namespace

void DailyQuestController::OnCreate() {
    Instance = this;
    // Must come before `LoadQuests`, which looks up saved ids and draws from these maps. The
    // streak must be there by then too, since loading can call `NextDay` or `CountDay`.
    InitDictionary();
    LoadStreak();
    LoadQuests();
    TimerSystem::NextDay.Add(this, [this] {
        // A clock that catches up after being set back brings these quests no new day.
        if (_questDay == Today()) return;
        // Yesterday's video used up the one that was loaded.
        if (_addedQuestForAds) AdsController::instance->LoadAds(KEY_ADS_QUEST);
        // Comes after the test of `_addedQuestForAds`, because drawing the new quests clears that
        // flag.
        NextDay();
    });
    TimerSystem::OnSave.Add(this, &DailyQuestController::Save);
    LocalizationManager::onLanguageChenged.Add(this, &DailyQuestController::Reword);
}

void DailyQuestController::OnStart() {
    // By now `OnCreate` has settled the flag, including the case where loading found a new day and
    // cleared it.
    if (!_addedQuestForAds) AdsController::instance->LoadAds(KEY_ADS_QUEST);
}

void DailyQuestController::InitDictionary() {
    const std::string path = fmt::format("{}{}", ListQuestSettings::FOLDER_PATH, FILE_QUEST);
    const Ref<ListQuestSettings> list = Resources::Find<ListQuestSettings>(path);
    if (!list) {
        Log::Error("По пути {} нету SO ListQuestSettings", path);
        return;
    }
    for (const QuestSettings& quest : list->questSettings) {
        // Such a quest is still filed and can be restored by its id, but no slot asks for `None`,
        // so it is not drawn.
        if (quest.difficultQuest == DifficultQuest::None) Log::Error("Задание {} имеет сложность None", quest.id);
        // The first quest with an id wins; a later one with the same id is logged and enters
        // neither map.
        if (_dictionaryNameQuest.emplace(quest.id, &quest).second) {
            _dictionaryQuests[quest.difficultQuest].push_back(&quest);
        } else {
            Log::Error("{} ид квеста уже существует", quest.id);
        }
    }
    _listWeeklyReward = std::vector<Reward>(list->listRewards.begin(), list->listRewards.end());
}

void DailyQuestController::LoadStreak() {
    int completeOneQuest = 0, addedQuestForAds = 0, newInfo = 0;
    // The fields are found by position, so their order must match the one in `Save`.
    StoredRecord(SAVE_CHAIN_COMPLETE_QUES, SEPARATOR_COMPLETE_QUEST)
        .Read(completeOneQuest, _countCompleteDay, _weeklyRewardStatus, _currentWeekDay, addedQuestForAds, newInfo);
    _completeOneQuest = completeOneQuest == 1;
    _addedQuestForAds = addedQuestForAds == 1;
    _newInfo = newInfo == 1;
    // Keeps the count within 0 to 7 and the place in the week within 0 to 6, whatever was stored.
    _countCompleteDay = std::clamp(_countCompleteDay, 0, COUNT_DAY_FOR_REWARD);
    _currentWeekDay = std::clamp(_currentWeekDay, 0, COUNT_DAY_FOR_REWARD - 1);
}

void DailyQuestController::LoadQuests() {
    int stored = 0;
    StoredRecord(SAVE_DATE_DAILY_QUEST, SEPARATOR_DATE_INFO).Read(stored);
    const bool drawn = stored >= 1;
    _questDay = DayOfStored(stored);
    // While the clock is set back, the stored day stays the quests' day, whatever the date says.
    if (_questDay == Today() || (drawn && ClockIsBehind())) {
        RestoreQuests();
    } else if (drawn) {
        // The quests are from another date, so the streak is judged by the gap and new ones are
        // drawn. The saved progress is not read.
        NextDay();
    }
    // Covers the first launch, and a record from which no quest could be restored. The streak is
    // left alone here, unlike in `NextDay`.
    if (_listCurrenQuest.empty()) RandomDailyQuest();
}

void DailyQuestController::RestoreQuests() {
    bool anyComplete = false;
    for (const std::string& text : StoredRecord(SAVE_PROGRESS_DAILY_QUEST, SEPARATOR_ALL_QUEST)) {
        const Record entry(text, SEPARATOR_QUEST, Record::Empty::Drop);
        const auto definition = _dictionaryNameQuest.find(entry[0]);
        // An entry without data, or one whose quest is no longer in the settings, is passed over.
        if (entry.Count() < 2 || definition == _dictionaryNameQuest.end()) continue;
        Quest& quest = CreateQuest(*definition->second);
        quest.Load(entry[1]);
        // A drawn game that the record has lost cannot be drawn again without making another quest of it.
        const TaskSettings& task = quest.GetTask().GetTaskSettings();
        if (task.type == TaskType::WinMiniGame && task.typeMiniGame == TypeMiniGame::None) {
            // The task has been listening since the quest was created, so it is switched off
            // before the quest is dropped.
            quest.Deactivate();
            _listCurrenQuest.pop_back();
            continue;
        }
        quest.GenerateQuestInfo();
        // `Load` raises no events, so a finished quest has to be noticed here.
        anyComplete = anyComplete || quest.GetTask().TaskComplete();
    }
    // Waits for the end of the loop because `CountDay` saves, and a save halfway would write only
    // the quests restored so far. A day that was already counted is not counted again.
    if (anyComplete) CountDay();
    OnChangeDailyQuest.Raise();
}

void DailyQuestController::Save() {
    std::vector<std::string> entries;
    for (const std::unique_ptr<Quest>& quest : _listCurrenQuest) {
        entries.push_back(Record::Join(SEPARATOR_QUEST, quest->GetQuestSettings().id, quest->Save()));
    }
    Storage::Set(SAVE_DATE_DAILY_QUEST, Record::ToText(_questDay), true, true);
    Storage::Set(SAVE_PROGRESS_DAILY_QUEST, Record::JoinList(SEPARATOR_ALL_QUEST, entries), true, true);
    Storage::Set(SAVE_CHAIN_COMPLETE_QUES,
                 Record::Join(SEPARATOR_COMPLETE_QUEST, int{_completeOneQuest}, _countCompleteDay, _weeklyRewardStatus,
                              _currentWeekDay, int{_addedQuestForAds}, int{_newInfo}),
                 true, true);
}

void DailyQuestController::Reword() {
    for (const std::unique_ptr<Quest>& quest : _listCurrenQuest) quest->GenerateTextQuest();
    OnChangeDailyQuest.Raise();
}

Quest& DailyQuestController::CreateQuest(QuestSettings settings) {
    // Each quest has its own allocation, so the returned reference stays valid when the list
    // grows.
    Quest& quest = *_listCurrenQuest.emplace_back(std::make_unique<Quest>(std::move(settings)));
    quest.OnComplete.Add(this, [this](Quest*) { CountDay(); });
    quest.OnChangeProgress.Add(this, [this](Quest*) { Save(); });
    quest.OnGiveReward.Add(this, [this](Quest*) { Save(); });
    return quest;
}

void DailyQuestController::DrawQuest(const Slot& slot) {
    const std::vector<const QuestSettings*>& definitions = _dictionaryQuests[Random::Pick(slot)];
    // A difficulty with no definitions gets an empty list from the map, and the day then has one
    // quest fewer.
    if (definitions.empty()) return;
    // Works on a copy, so that the random choices do not change the shared definition.
    QuestSettings settings = *Random::Pick(definitions);
    settings.RandomizeTaskSettings();
    // The text and pictures are made last, so that they fit the task that was drawn.
    CreateQuest(std::move(settings)).GenerateQuestInfo();
}

void DailyQuestController::RandomDailyQuest() {
    for (const std::unique_ptr<Quest>& quest : _listCurrenQuest) quest->Deactivate();
    _listCurrenQuest.clear();
    for (const Slot& slot : _difficultQuestSettings) DrawQuest(slot);
    _questDay = Today();
    _addedQuestForAds = false;
    OnChangeDailyQuest.Raise();
}

void DailyQuestController::TryAddQuest() {
    Log::Error("Quest");
    // The video may end after this component is gone, so the reference is tested before use.
    const Action addQuest = [self = Ref(this)] {
        if (self) self->AddQuestForAds();
    };
    AdsController::instance->ShowRewardedVideo(addQuest, AdsController::AdsCause::DailyQuest, KEY_ADS_QUEST);
}

void DailyQuestController::AddQuestForAds() {
    // A second callback on the same day adds nothing.
    if (std::exchange(_addedQuestForAds, true)) return;
    Log::Error("AddQuestForAds");
    DrawQuest(_difficultQuestSettingsForAds);
    // The video has been watched; a kill must not take its quest away.
    Save();
    OnChangeDailyQuest.Raise();
}

void DailyQuestController::NextDay() {
    // Has to be read before `RandomDailyQuest`, which sets `_questDay` to today.
    const int days = DaysSince(_questDay);
    _currentWeekDay = std::min(_currentWeekDay + 1, COUNT_DAY_FOR_REWARD - 1);
    // A gap of more than one day breaks the streak, and so does a previous day on which no quest
    // was done.
    if (days > 1 || (days == 1 && !_completeOneQuest)) {
        ResetWeekReward();
    } else if (days == 1 && _countCompleteDay >= COUNT_DAY_FOR_REWARD) {
        if (_weeklyRewardStatus == RewardStatus::Received) {
            // The chest was opened, so a new week starts from 0.
            ResetWeekReward();
        } else {
            // A chest that was left shut is one more day's work away.
            _countCompleteDay = COUNT_DAY_FOR_REWARD - 1;
            SetWeeklyRewardStatus(RewardStatus::NotAvaiable);
        }
    }
    // Cleared only after the tests above, which ask about the previous day.
    _completeOneQuest = false;
    RandomDailyQuest();
    // New quests count as news even though there is nothing to claim yet.
    SetNewInfo(true);
    SendNotification();
}

void DailyQuestController::CountDay() {
    // Only the day's first completion adds to the streak. With 6 days counted it makes 7 and
    // unlocks the chest; a second quest on that day leaves the 7 as it is.
    if (!std::exchange(_completeOneQuest, true)) {
        if (++_countCompleteDay >= COUNT_DAY_FOR_REWARD) SetWeeklyRewardStatus(RewardStatus::Avaiable);
        OnCompleteDailyQuest.Raise();
    }
    // Follows the change of status, because a chest that has just been unlocked is news too.
    UpdateNewInfo();
    Save();
}

void DailyQuestController::ResetWeekReward() {
    _currentWeekDay = 0;
    _countCompleteDay = 0;
    // Comes last, so that listeners find both counters already at 0.
    SetWeeklyRewardStatus(RewardStatus::NotAvaiable);
}

void DailyQuestController::SetWeeklyRewardStatus(RewardStatus status) {
    _weeklyRewardStatus = status;
    CanGiveWeeklyReward.Raise(status);
}

void DailyQuestController::GetWeekReward() {
    WindowsMessageUI& message = *WindowsMessageUI::instance;
    switch (_weeklyRewardStatus) {
        case RewardStatus::Received:
            message.ShowText(LocalizationManager::Get("Prize_claimed"));
            message.ShowBox(true);
            break;
        case RewardStatus::NotAvaiable:
            message.ShowText(LocalizationManager::Get("Description_daily_quest"));
            message.ShowBox(false);
            break;
        case RewardStatus::Avaiable:
            for (const Reward& reward : _listWeeklyReward) reward.GiveReward();
            // From here on another press shows only the message for a claimed prize, until
            // `NextDay` resets the week.
            SetWeeklyRewardStatus(RewardStatus::Received);
            // The claim must reach the disk together with what it paid.
            Save();
            message.ShowListReward(_listWeeklyReward);
            message.ShowBox(true);
            message.WindowListRewardUI()->ShowRewardMain(false);
            SoundsButton::instance->Win();
            break;
        case RewardStatus::None: break;
    }
}

void DailyQuestController::UpdateNewInfo() {
    // A quest that is complete but unclaimed counts; one already paid does not.
    SetNewInfo(_weeklyRewardStatus == RewardStatus::Avaiable ||
               std::ranges::count(_listCurrenQuest, RewardStatus::Avaiable, &Quest::Status) > 0);
}

void DailyQuestController::SetNewInfo(bool value) {
    _newInfo = value;
    OnNewInfo.Raise(value);
}
