#pragma once

#include <memory>

#include "platform/scene/Component.h"

class Task;
class TutorialSettings;
enum class TutorialStatus;
struct TutorialTask;

/// Plays one named tutorial at a time and stores how far each has come. An interrupted one resumes at its step, after
/// replaying the earlier steps that are marked as setting that step up.
class TutorialController : public Component {
public:
    /// With a tutorial's name, both the path of its script and the key of its progress.
    static constexpr const char* PATH = "TutorialSettings/";
    static constexpr const char* FIRST_TUTORIAL = "FirstTutorial";

    static inline Ref<TutorialController> instance;
    static inline Event<> OnChangeStateTutorial;
    /// Raised with the name of a tutorial that was finished or skipped, while it still counts as running.
    static inline Event<const std::string&> OnCompleteTutorial;

    /// Pop-ups hold back while this is true. For an unfinished first tutorial it is so from the scene's waking on.
    static bool IsActiveTutorial() { return instance && instance->_isActiveTutorial; }

    TutorialController();
    ~TutorialController() override;
    void Describe(Fields& fields) override;

    /// With `loadIndex` it resumes, and does nothing for a finished tutorial; without, it starts from the beginning.
    void ActivateTutorial(const std::string& keyTutorial, bool canSkip, bool loadIndex);
    void StartFirstTutorial() { ActivateTutorial(FIRST_TUTORIAL, true, true); }
    /// False only once the tutorial was finished or skipped.
    bool CanActivateTutorial(const std::string& keyTutorial) const;
    /// Stops the tutorial of this name, which can later resume at the same step.
    void DeactivateTutorial(const std::string& name);
    void SkipTutorial();

private:
    void OnCreate() override;
    void OnUpdate() override;
    void ResumeFirstTutorial();

    int StepCount() const;
    const TutorialTask& CurrentStep() const;
    /// The first step from `index` on that is to be played, on the way to the resume point.
    int StepToPlayFrom(int index) const;
    void NextStep();
    void CompleteStep();
    void EndTask();
    void CompleteTutorial();
    void Report(TutorialStatus status) const;

    /// Seconds in a step before the skip button shows.
    float _maxTime = 60;

    Ref<TutorialSettings> _tutorialSettings;
    std::string _activateTutorial;
    bool _isActiveTutorial = false;
    bool _canSkip = false;
    /// The resume point.
    int _currentTutorialStep = 0;
    int _currentIndex = 0;
    float _currentTime = 0;
    /// The step last started, and its task for as long as that runs.
    const TutorialTask* _currentTutorialTask = nullptr;
    std::unique_ptr<Task> _currentTask;
};
