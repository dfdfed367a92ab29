/*
 * Joins a task to its rewards: task events are passed on as the quest's own, and completion makes
 * the reward claimable once.
 */
#include "progression/quests/Quest.h"

#include "core/Record.h"

namespace {

constexpr std::string_view SEPARATOR = "#";

}  // namespace

Quest::Quest(QuestSettings questSettings)
    : _questSettings(std::move(questSettings)),
      _task(_questSettings.taskSettings),
      _listReward(_questSettings.rewardInfos.begin(), _questSettings.rewardInfos.end()) {
    // Both listeners are in place before the task is activated, so nothing it raises from then on
    // is missed.
    _task.OnChangeProgress.Add(this, &Quest::OnTaskProgress);
    _task.OnComplete.Add(this, &Quest::OnTaskComplete);
    _task.ActivateTask();
}

RewardStatus Quest::Status() const {
    if (_isAwardReceived) return RewardStatus::Received;
    return _task.TaskComplete() ? RewardStatus::Avaiable : RewardStatus::NotAvaiable;
}

void Quest::OnTaskComplete(Task*) {
    OnComplete.Raise(this);
    Deactivate();
}

void Quest::GiveReward() {
    if (Status() != RewardStatus::Avaiable) return;
    // Set before paying, so that a repeated call pays nothing and the save made on `OnGiveReward`
    // already holds the claim.
    _isAwardReceived = true;
    for (const Reward& reward : _listReward) reward.GiveReward();
    OnGiveReward.Raise(this);
}

void Quest::GenerateQuestInfo() {
    _questSettings.GenerateIconQuest();
    GenerateTextQuest();
}

std::string Quest::Save() const {
    return Record::Join(SEPARATOR, int{_isAwardReceived}, _task.SaveData());
}

void Quest::Load(std::string_view data) {
    const Record record(data, SEPARATOR, Record::Empty::Drop);
    _isAwardReceived = record.Get<int>(0) == 1;
    _task.LoadData(record[1]);
    // The loaded task may differ from the definition, and the text is generated from these
    // settings.
    _questSettings.taskSettings = _task.GetTaskSettings();
    // The constructor activated the task, so a finished one is switched off again.
    if (_task.TaskComplete()) Deactivate();
}
