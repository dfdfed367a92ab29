#pragma once

#include <memory>

#include "platform/scene/Event.h"
#include "progression/tasks/TaskSettings.h"

/// Turns one kind of game event into steps or the completion of a task, for as long as it is subscribed.
class TaskCondition : public Tracked {
public:
    Event<int> OnIncrementCondition;
    Event<> OnCompleteCondition;

    /// The definition belongs to the task, which outlives the condition.
    void Init(const TaskSettings& settings) { _taskSettings = &settings; }

    virtual void Subscribe() = 0;
    virtual void Unsubscribe();
    /// Whether a condition that watches a state finds it so already.
    virtual bool CanCompleteTask() const { return false; }

protected:
    const TaskSettings& Definition() const { return *_taskSettings; }
    void OnIncrement(int count) { OnIncrementCondition.Raise(count); }
    void OnComplete() { OnCompleteCondition.Raise(); }

    /// Listens until `Unsubscribe`. The event must be class-wide.
    template <class... Args, class Condition, class Method>
    void Listen(Event<Args...>& event, Method Condition::*handler) {
        event.Add(static_cast<Condition*>(this), handler);
        _event = &event;
    }

private:
    const TaskSettings* _taskSettings = nullptr;
    EventBase* _event = nullptr;
};

class TaskConditionStrategy {
public:
    /// The condition for the definition's kind; a kind that has none is logged.
    static std::unique_ptr<TaskCondition> CreateTask(const TaskSettings& settings);
};
