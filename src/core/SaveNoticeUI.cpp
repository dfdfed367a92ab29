#include "core/SaveNoticeUI.h"

#include "core/localization/LocalizationManager.h"
#include "platform/device/Preferences.h"
#include "platform/widgets/Label.h"

namespace {

const char* TextKey(SaveNotice notice) {
    if (notice == SaveNotice::CommitFailed) return "Save_Failed";
    return notice == SaveNotice::RestoredFromCopy ? "Save_Recovered" : "Save_Lost";
}

}  // namespace

REGISTER_COMPONENT(SaveNoticeUI);

void SaveNoticeUI::Describe(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Required("text", _text);
    fields.Action("Hide", &SaveNoticeUI::Hide);
}

void SaveNoticeUI::Hide() {
    _holder->SetActive(false);
}

void SaveNoticeUI::OnUpdate() {
    if (_holder->ActiveSelf()) return;
    if (const std::optional<SaveNotice> notice = Preferences::TakeNotice()) {
        _text->SetText(LocalizationManager::Get(TextKey(*notice)));
        _holder->SetActive(true);
    }
}
