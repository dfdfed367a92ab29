#pragma once

#include <map>
#include <memory>

#include "platform/scene/Component.h"
#include "progression/quests/Quest.h"

/// Draws two quests a day and a third for a video, and keeps the streak: a day counts once a quest is done, and seven
/// such days in a row unlock the chest.
class DailyQuestController : public Component {
public:
    static constexpr const char* SAVE_PROGRESS_DAILY_QUEST = "SAVE_PROGRESS_DAILY_QUEST";
    static constexpr const char* SAVE_DATE_DAILY_QUEST = "SAVE_DATE_DAILY_QUEST";
    static constexpr const char* SAVE_CHAIN_COMPLETE_QUES = "SAVE_CHAIN_COMPLETE_QUES";
    static constexpr const char* KEY_ADS_QUEST = "DailyQuestReward";
    static constexpr int COUNT_DAY_FOR_REWARD = 7;

    static inline Ref<DailyQuestController> Instance;
    /// Today's quests were replaced, extended or reworded.
    static inline Event<> OnChangeDailyQuest;
    /// The first quest of a day was completed.
    static inline Event<> OnCompleteDailyQuest;
    static inline Event<bool> OnNewInfo;
    static inline Event<RewardStatus> CanGiveWeeklyReward;

    const std::vector<std::unique_ptr<Quest>>& ListCurrentQuest() const { return _listCurrenQuest; }
    /// Today's place in the week, from 0.
    int CurrentWeekDay() const { return _currentWeekDay; }
    int CountCompleteDay() const { return _countCompleteDay; }
    RewardStatus WeeklyRewardStatus() const { return _weeklyRewardStatus; }
    const std::vector<Reward>& ListWeeklyReward() const { return _listWeeklyReward; }
    bool AddedQuestForAds() const { return _addedQuestForAds; }
    bool NewInfo() const { return _newInfo; }

    /// Shows a video, which adds today's third quest.
    void TryAddQuest();
    /// Opens the chest, or tells why it stays as it is.
    void GetWeekReward();
    /// From now on, only something to claim is news.
    void UpdateNewInfo();
    void Save();

private:
    using Slot = std::vector<DifficultQuest>;

    void OnCreate() override;
    void OnStart() override;

    void InitDictionary();
    void LoadStreak();
    void LoadQuests();
    void RestoreQuests();
    void Reword();

    Quest& CreateQuest(QuestSettings settings);
    void DrawQuest(const Slot& slot);
    void RandomDailyQuest();
    void AddQuestForAds();

    void NextDay();
    void CountDay();
    void ResetWeekReward();
    void SetWeeklyRewardStatus(RewardStatus status);
    void SetNewInfo(bool value);

    const std::vector<Slot> _difficultQuestSettings{{DifficultQuest::Medium}, {DifficultQuest::Hard}};
    const Slot _difficultQuestSettingsForAds{DifficultQuest::Ads};
    std::map<DifficultQuest, std::vector<const QuestSettings*>> _dictionaryQuests;
    std::map<std::string, const QuestSettings*> _dictionaryNameQuest;
    std::vector<Reward> _listWeeklyReward;

    std::vector<std::unique_ptr<Quest>> _listCurrenQuest;
    /// The local date that the quests belong to, in days since 1970-01-01; 0 before the first draw.
    int _questDay = 0;
    bool _completeOneQuest = false;
    int _currentWeekDay = 0;
    int _countCompleteDay = 0;
    RewardStatus _weeklyRewardStatus = RewardStatus::NotAvaiable;
    bool _addedQuestForAds = false;
    bool _newInfo = false;
};
