#pragma once

#include "platform/content/Resources.h"
#include "progression/actions/AdditionalActionSettings.h"
#include "progression/tasks/TaskSettings.h"

/// One step of a tutorial: the task that ends it, and the actions before and after.
struct TutorialTask {
    void Describe(Fields& fields);
    /// Whether this step is played again when the tutorial resumes at `currentStep`.
    bool PreActivateStep(int currentStep) const;

    std::string nameStep;
    std::vector<AdditionalActionSettings> additionalActionSettingsAtStart;
    std::vector<AdditionalActionSettings> additionalActionSettingsAtEnd;
    TaskSettings taskSettings;
    std::vector<int> listActivateTask;
};

/// The script of one tutorial. A skip runs only the last step's end actions, so those must undo all that any step does.
class TutorialSettings : public Settings {
public:
    void Describe(Fields& fields) override;
    /// The file's name without its folder.
    std::string Name() const;

    std::vector<TutorialTask> listSettings;
};
