/*
 * Plays a tutorial script step by step. ActivateTutorial picks the step to begin with, NextStep
 * builds a Task for it, and the task's completion leads through CompleteStep to the next step or
 * to CompleteTutorial. _currentIndex is the step being played, while _currentTutorialStep is the
 * resume point and stays fixed for the whole run. A live _currentTask means that a step is waiting
 * for the player, and EndTask is the one place that clears it, together with the panel.
 */
#include "progression/tutorial/TutorialController.h"

#include "core/Storage.h"
#include "core/startup/LoadScreen.h"
#include "platform/device/Log.h"
#include "platform/scene/Time.h"
#include "progression/actions/AdditionalAction.h"
#include "progression/tasks/Task.h"
#include "progression/tutorial/TutorialPanelController.h"
#include "progression/tutorial/TutorialSettings.h"
#include "services/AnalyricsWrapper.h"

REGISTER_COMPONENT(TutorialController);

namespace {

// Stored in place of a step index, which is 0 or more. A tutorial without an entry has not
// completed a step yet.
constexpr int FINISHED = -1;

std::optional<int> Progress(const std::string& tutorial) {
    return Storage::Find<int>(TutorialController::PATH + tutorial);
}

void SaveProgress(const std::string& tutorial, int progress) {
    Storage::Set(TutorialController::PATH + tutorial, progress, true, true);
}

bool IsFirstTutorialInterrupted() {
    // A missing entry is read as finished here, so just a stored step index counts as interrupted.
    // CanActivateTutorial treats the missing entry the other way and lets the tutorial start.
    return Progress(TutorialController::FIRST_TUTORIAL).value_or(FINISHED) >= 0;
}

}  // namespace

TutorialController::TutorialController() = default;
TutorialController::~TutorialController() = default;

void TutorialController::Describe(Fields& fields) {
    fields.Optional("maxTime", _maxTime);
    fields.Action("SkipTutorial", &TutorialController::SkipTutorial);
}

void TutorialController::OnCreate() {
    instance = this;
    LoadScreen::OnFlowerWasLoaded.Add(this, &TutorialController::ResumeFirstTutorial);
    // The flag goes up now although the first step has to wait for the flower, which closes the
    // gap in which a pop-up could open.
    _isActiveTutorial = IsFirstTutorialInterrupted();
}

void TutorialController::ResumeFirstTutorial() {
    if (IsFirstTutorialInterrupted()) StartFirstTutorial();
}

void TutorialController::OnUpdate() {
    // Time runs only while a step waits, and NextStep sets it back to 0, so the limit applies to
    // one step and not to the whole tutorial.
    if (!_currentTask || !_canSkip) return;
    _currentTime += Time::Delta();
    if (_currentTime >= _maxTime) TutorialPanelController::instance->ActivateSkipButton(true);
}

bool TutorialController::CanActivateTutorial(const std::string& keyTutorial) const {
    return Progress(keyTutorial) != FINISHED;
}

void TutorialController::ActivateTutorial(const std::string& keyTutorial, bool canSkip, bool loadIndex) {
    if (loadIndex && !CanActivateTutorial(keyTutorial)) return;
    const Ref<TutorialSettings> tutorial = Resources::Find<TutorialSettings>(PATH + keyTutorial);
    if (!tutorial) {
        Log::Error("There is no tutorial named {}", keyTutorial);
        return;
    }

    // Comes after the checks above, so a finished or unknown name leaves a running tutorial alone.
    // The step that is cut off does not run its end actions.
    EndTask();
    _canSkip = canSkip;
    _isActiveTutorial = true;
    OnChangeStateTutorial.Raise();
    _activateTutorial = keyTutorial;
    _tutorialSettings = tutorial;
    // Progress stored by a longer script resumes at the last step.
    _currentTutorialStep = loadIndex ? std::clamp(Progress(keyTutorial).value_or(0), 0, StepCount() - 1) : 0;
    _currentIndex = StepToPlayFrom(0);
    NextStep();
}

void TutorialController::DeactivateTutorial(const std::string& name) {
    if (name != _activateTutorial || !_currentTutorialTask) return;
    // The step's end actions still run, to undo what its start set up, but no progress is stored
    // and no completion is raised.
    EndTask();
    AdditionActionStrategy::Run(_currentTutorialTask->additionalActionSettingsAtEnd);
    _isActiveTutorial = false;
}

void TutorialController::SkipTutorial() {
    if (!_currentTask) return;
    // Reported before _currentIndex moves, because Report names the current step. Of a script with
    // six steps left at index 2, the end actions of index 5 run, and those of 2 to 4 do not.
    Report(TutorialStatus::Skip);
    EndTask();
    _currentIndex = StepCount() - 1;
    AdditionActionStrategy::Run(CurrentStep().additionalActionSettingsAtEnd);
    CompleteTutorial();
}

int TutorialController::StepCount() const {
    return static_cast<int>(_tutorialSettings->listSettings.size());
}

const TutorialTask& TutorialController::CurrentStep() const {
    return _tutorialSettings->listSettings.at(_currentIndex);
}

// Resuming at 3 with just step 1 marked for it, a start from 0 gives 1, then 2 gives 3. From the
// resume point on the index comes back unchanged, and after the last step it equals StepCount,
// which the caller has to test.
int TutorialController::StepToPlayFrom(int index) const {
    const std::vector<TutorialTask>& steps = _tutorialSettings->listSettings;
    while (index < _currentTutorialStep && !steps[index].PreActivateStep(_currentTutorialStep)) ++index;
    return index;
}

void TutorialController::NextStep() {
    _currentTime = 0;
    _currentTutorialTask = &CurrentStep();
    _currentTask = std::make_unique<Task>(_currentTutorialTask->taskSettings);
    _currentTask->OnComplete.Add(this, &TutorialController::CompleteStep);
    // The listener is added before this, and the start actions run after it, so an event that such
    // an action raises already counts. The start is reported in between, since an action that
    // completes the step would move _currentIndex on.
    _currentTask->ActivateTask();
    Report(TutorialStatus::Start);
    AdditionActionStrategy::Run(_currentTutorialTask->additionalActionSettingsAtStart);
}

void TutorialController::CompleteStep() {
    // The task ends first, or an end action that raises its event would complete the step a second time.
    EndTask();
    AdditionActionStrategy::Run(_currentTutorialTask->additionalActionSettingsAtEnd);
    Report(TutorialStatus::Complete);

    const int next = _currentIndex + 1;
    // Replayed steps must not lower the stored progress: with the resume point at 3, finishing
    // step 1 gives 2 and is not stored, while finishing step 3 stores 4.
    if (next >= _currentTutorialStep) SaveProgress(_activateTutorial, next);
    _currentIndex = StepToPlayFrom(next);
    if (_currentIndex < StepCount()) {
        NextStep();
    } else {
        CompleteTutorial();
    }
}

void TutorialController::EndTask() {
    if (!_currentTask) return;
    _currentTask->DeactivateTask();
    // This may destroy the task from within its own OnComplete; Task::Complete checks for that
    // before it touches its members again.
    _currentTask.reset();
    TutorialPanelController::instance->StopWaiting();
    TutorialPanelController::instance->ActivateSkipButton(false);
}

void TutorialController::CompleteTutorial() {
    // A listener may start another tutorial.
    const std::string name = _activateTutorial;
    OnCompleteTutorial.Raise(name);
    // Both callers have ended their task, so one that exists now belongs to a tutorial started by
    // a listener, and the flag must stay up for it.
    _isActiveTutorial = _currentTask != nullptr;
    SaveProgress(name, FINISHED);
}

void TutorialController::Report(TutorialStatus status) const {
    AnalyricsWrapper::SendTutorialInfo(_tutorialSettings->Name(), CurrentStep().nameStep, status);
}
