/*
 * Binds tutorial scripts to their data fields and checks what a single field cannot. The
 * registered check walks the steps of each loaded tutorial and reports the names that its overlay
 * actions use, while Describe makes sure that replay marks point forward.
 */
#include "progression/tutorial/TutorialSettings.h"

#include "platform/content/ContentCheck.h"
#include "platform/content/ContentNode.h"
#include "platform/content/Fields.h"
#include "platform/content/Registry.h"

namespace {

/// The overlay's two texts are names of two kinds, which a field cannot say of itself.
void UseOverlayNames(const std::vector<AdditionalActionSettings>& actions, const ContentLocation& location) {
    // The order matches the positions in an action's text list: the first is a text key, the
    // second a tag. Shorter lists and empty entries are accepted.
    constexpr std::array KINDS{"text key", "tag"};
    for (const AdditionalActionSettings& action : actions) {
        if (action.additionalType != AdditionalTypeSettings::BlockPanel) continue;
        for (std::size_t i = 0; i < std::min(action.text.size(), KINDS.size()); ++i) {
            if (!action.text[i].empty()) ContentCheck::Use(KINDS[i], action.text[i], location);
        }
    }
}

void CheckTutorials() {
    for (const Ref<TutorialSettings>& tutorial : Resources::LoadAll<TutorialSettings>("TutorialSettings")) {
        const ContentLocation location{tutorial->Path(), 1, nullptr};
        for (const TutorialTask& step : tutorial->listSettings) {
            UseOverlayNames(step.additionalActionSettingsAtStart, location);
            UseOverlayNames(step.additionalActionSettingsAtEnd, location);
        }
    }
}

}  // namespace

REGISTER_CONTENT_CHECK(CheckTutorials);
REGISTER_SETTINGS(TutorialSettings);

void TutorialTask::Describe(Fields& fields) {
    fields.Required("nameStep", nameStep);
    fields.Optional("atStart", additionalActionSettingsAtStart);
    fields.Optional("atEnd", additionalActionSettingsAtEnd);
    fields.Required("task", taskSettings);
    fields.Optional("listActivateTask", listActivateTask);
}

bool TutorialTask::PreActivateStep(int currentStep) const {
    return std::ranges::count(listActivateTask, currentStep) > 0;
}

void TutorialSettings::Describe(Fields& fields) {
    fields.Required("step", listSettings);
    for (int step = 0; step < std::ssize(listSettings); ++step) {
        for (const int mark : listSettings[step].listActivateTask) {
            // With five steps, step 2 may name 3 or 4; 2 itself and 5 are refused.
            fields.Check(mark > step && mark < std::ssize(listSettings), "a replay mark must name a later step");
        }
    }
}

std::string TutorialSettings::Name() const {
    // Without a slash, rfind gives npos, and adding one wraps it to 0, so the whole path is
    // returned.
    return Path().substr(Path().rfind('/') + 1);
}
