/*
 * Passes status text and progress on to the widgets of a panel, and keeps a separate label in step
 * with two events of GooglePlayController. That label shows the result of signing in until a load
 * begins, and from then on it stays on the loading text.
 */
#include "services/cloud/GoogleSynchronize.h"

#include "core/Record.h"
#include "platform/widgets/Label.h"
#include "services/cloud/GooglePlayController.h"
#include "ui/widgets/ProgressBarUI.h"

REGISTER_COMPONENT(GoogleSynchronize);
REGISTER_COMPONENT(AutorizationStatus);

void GoogleSynchronize::Describe(Fields& fields) {
    fields.Required("status", _status);
    fields.Required("progressBarUI", _progressBarUI);
    fields.Required("holder", _holder);
}

void GoogleSynchronize::SetStatus(const std::string& text) {
    _status->SetText(text);
}

void GoogleSynchronize::SetProgress(float progress) {
    _progressBarUI->SetProgress(progress);
}

void GoogleSynchronize::ActivateProgress(bool active) {
    _progressBarUI->ActivateProgress(active);
}

void AutorizationStatus::Describe(Fields& fields) {
    fields.Required("status", _status);
}

void AutorizationStatus::OnCreate() {
    GooglePlayController::OnAuthorizationSuccess.Add(this, [this](bool success) {
        // A sign-in result that arrives after a load has started must not replace the loading
        // text.
        if (!_loadData) _status->SetText("Status Authorization " + Record::ToText(success));
    });
    GooglePlayController::OnStartLoadFromCloud.Add(this, [this] {
        _loadData = true;
        _status->SetText("Status Load Data");
    });
}
