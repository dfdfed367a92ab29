#pragma once

#include "progression/tasks/TaskCondition.h"

/// Counts one kind of game event up to a target, or completes when its condition says so. Its owner stores its record.
/// A listener may deactivate or destroy the task.
class Task : public Tracked {
public:
    Event<Task*> OnChangeProgress;
    /// Raised at every completion, while the task still listens.
    Event<Task*> OnComplete;

    explicit Task(TaskSettings settings);
    Task(const Task&) = delete;

    /// Starts listening, afresh if it was listening already. A task without a condition never progresses.
    void ActivateTask();
    void DeactivateTask();
    bool CanCompleteTask() const { return _condition && _condition->CanCompleteTask(); }

    const TaskSettings& GetTaskSettings() const { return _taskSettings; }
    bool TaskComplete() const { return _taskComplete; }
    /// Such as "2/5".
    std::string TextProgress() const;
    float PercentProgress() const;

    /// The count, "%" and, for a mini-game task, the game.
    std::string SaveData() const;
    /// Raises nothing. A field that does not parse keeps its value.
    void LoadData(std::string_view data);

private:
    void OnIncrementCondition(int count);
    void Complete();

    TaskSettings _taskSettings;
    std::unique_ptr<TaskCondition> _condition;
    int _currentProgress = 0;
    bool _taskComplete = false;
    bool _isActive = false;
};
