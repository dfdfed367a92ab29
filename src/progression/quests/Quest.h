#pragma once

#include "progression/quests/QuestSettings.h"
#include "progression/tasks/Task.h"

/// A task with a text, pictures and rewards. It listens from its creation until it is complete, and pays once.
class Quest : public Tracked {
public:
    Event<Quest*> OnGiveReward;
    Event<Quest*> OnChangeProgress;
    Event<Quest*> OnComplete;

    explicit Quest(QuestSettings questSettings);

    const QuestSettings& GetQuestSettings() const { return _questSettings; }
    const Task& GetTask() const { return _task; }
    const std::vector<Reward>& ListReward() const { return _listReward; }
    bool IsAvardReceived() const { return _isAwardReceived; }
    RewardStatus Status() const;

    void Deactivate() { _task.DeactivateTask(); }
    /// Does nothing unless the quest is complete and unclaimed.
    void GiveReward();
    /// Once, after any `Load`, which may bring back a mini-game.
    void GenerateQuestInfo();
    void GenerateTextQuest() { _questSettings.GenerateTextQuest(); }

    /// Whether it was claimed, "#", and the task's record.
    std::string Save() const;
    /// Raises nothing.
    void Load(std::string_view data);

private:
    void OnTaskProgress(Task*) { OnChangeProgress.Raise(this); }
    void OnTaskComplete(Task*);

    QuestSettings _questSettings;
    Task _task;
    std::vector<Reward> _listReward;
    bool _isAwardReceived = false;
};
