/*
 * Passes a progress value unchanged to an image's fill amount, and in the captioned variant a
 * ready-made text to a label as well; nothing here clamps the value.
 */
#include "ui/widgets/ProgressBarUI.h"

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(ProgressBarUI);
REGISTER_COMPONENT(ProgressWithTextUI);

void ProgressBarUI::Describe(Fields& fields) {
    fields.Required("progressBar", _progressBar);
}

void ProgressBarUI::SetProgress(float progress) {
    _progressBar->SetFillAmount(progress);
}

void ProgressWithTextUI::Describe(Fields& fields) {
    fields.Required("progressBarUI", _progressBarUI);
    fields.Required("textProgress", _textProgress);
}

void ProgressWithTextUI::SetProgress(float progress, const std::string& text) {
    _progressBarUI->SetProgress(progress);
    _textProgress->SetText(text);
}

void ProgressWithTextUI::ActivateProgress(bool active) {
    Object().SetActive(active);
    // The bar is switched separately, so it follows even if it is not a child of this object.
    _progressBarUI->ActivateProgress(active);
}
