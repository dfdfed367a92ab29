/*
 * Runs one task from its definition. The condition turns game events into steps or a direct
 * completion, and the task counts the steps, raises its own events and switches itself off at
 * completion if the definition says so. Activation and deactivation come in pairs guarded by
 * _isActive, and the saved record carries the count and, for a mini-game task, the game.
 */
#include "progression/tasks/Task.h"

#include "core/Record.h"
#include "core/localization/Numbers.h"
#include "platform/content/Fields.h"

namespace {

constexpr std::string_view SEPARATOR = "%";
constexpr std::string_view EXTRA_SEPARATOR = "$";

}  // namespace

void TaskSettings::Describe(Fields& fields) {
    fields.Optional("type", type);
    fields.Optional("maxProgress", maxProgress);
    fields.Optional("fMaxProgress", fMaxProgress);
    fields.Optional("flowerType", flowerType);
    fields.Optional("listString", listString).Names("tag");
    fields.Optional("listBools", listBools);
    fields.Optional("deactivateTaskOnComplete", deactivateTaskOnComplete);
    fields.Optional("typeMiniGame", typeMiniGame);
    fields.Optional("typeEndGame", typeEndGame);
    fields.Optional("typeComplexity", typeComplexity);
    fields.Optional("listTriggerAnimationStat", listTriggerAnimationStat);
    fields.Optional("listFlowerCareType", listFlowerCareType);
    // This asks whether a value was given, not whether it is true: a task that waits for the
    // flower to wake holds false and passes.
    fields.Check(type != TaskType::IsSleepyFlower || listBools, "a sleep task needs listBools");
    fields.Check(type != TaskType::ClickButton || !listString.empty(), "a click task needs tags in listString");
}

// The condition keeps a pointer to _taskSettings, so that member must be declared, and thus built,
// before _condition. The same pointer lets a game restored by LoadData take effect without a new
// condition.
Task::Task(TaskSettings settings)
    : _taskSettings(std::move(settings)), _condition(TaskConditionStrategy::CreateTask(_taskSettings)) {}

void Task::ActivateTask() {
    if (!_condition) return;
    // Dropping the old subscriptions first keeps a repeated call from counting an event twice.
    DeactivateTask();
    _isActive = true;
    _condition->Subscribe();
    _condition->OnIncrementCondition.Add(this, &Task::OnIncrementCondition);
    _condition->OnCompleteCondition.Add(this, &Task::Complete);
}

void Task::DeactivateTask() {
    if (!std::exchange(_isActive, false)) return;
    _condition->Unsubscribe();
    _condition->OnIncrementCondition.RemoveAll(this);
    _condition->OnCompleteCondition.RemoveAll(this);
}

std::string Task::TextProgress() const {
    return Numbers::OutOf(_currentProgress, _taskSettings.maxProgress);
}

float Task::PercentProgress() const {
    // Avoids dividing by zero for tasks that have no count, such as a timed one, which jump from 0
    // to 1.
    if (_taskSettings.maxProgress == 0) return _taskComplete ? 1 : 0;
    return static_cast<float>(_currentProgress) / static_cast<float>(_taskSettings.maxProgress);
}

void Task::OnIncrementCondition(int count) {
    const Ref<Task> alive(this);
    // The step is cut to the room left below the largest int, so a long-running count cannot
    // overflow.
    _currentProgress += std::min(count, std::numeric_limits<int>::max() - _currentProgress);
    OnChangeProgress.Raise(this);
    if (alive && _currentProgress >= _taskSettings.maxProgress) Complete();
}

void Task::Complete() {
    // A listener may destroy the task during the raise, as the tutorial does, so members are read
    // afterwards only if this reference still holds.
    const Ref<Task> alive(this);
    _taskComplete = true;
    OnComplete.Raise(this);
    if (alive && _taskSettings.deactivateTaskOnComplete) DeactivateTask();
}

std::string Task::SaveData() const {
    const bool hasGame = _taskSettings.type == TaskType::WinMiniGame;
    return Record::Join(SEPARATOR, _currentProgress, hasGame ? Record::ToText(_taskSettings.typeMiniGame) : "");
}

void Task::LoadData(std::string_view data) {
    const Record record(data, SEPARATOR, Record::Empty::Drop);
    if (const std::optional<int> count = record.Get<int>(0)) {
        _currentProgress = std::max(*count, 0);
        // A loaded count can mark the task complete but cannot take a completion back: 5 of 5 sets
        // the flag, and a later 2 of 5 leaves it set.
        _taskComplete = _taskComplete || _currentProgress >= _taskSettings.maxProgress;
    }
    if (_taskSettings.type == TaskType::WinMiniGame) {
        // A number that names no game is damage, and leaves the definition's game.
        TypeMiniGame game = _taskSettings.typeMiniGame;
        Record(record[1], EXTRA_SEPARATOR, Record::Empty::Drop).Read(game);
        if (game == TypeMiniGame::All || !EnumName(game).empty()) _taskSettings.typeMiniGame = game;
    }
}
