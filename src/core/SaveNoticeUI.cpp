#include "core/SaveNoticeUI.h"

#include <filesystem>

#include "core/localization/LocalizationManager.h"
#include "platform/widgets/Label.h"
#include "services/cloud/GooglePlayController.h"

namespace {

const char* TextKey(const SaveNotice& notice) {
    using enum SaveNotice::Kind;
    // A garden that the cloud brought back in this run is no garden lost, nor one only partly kept.
    const bool fromCloud = GooglePlayController::HasDownloaded();
    switch (notice.kind) {
        case DiskFull: return "Save_Failed";
        case CommitRefused: return "Save_Refused";
        case CopyNotRenewed: return "Save_CopyStale";
        case CopyNoRoom: return "Save_CopyNoRoom";
        case RestoredFromCopy: return "Save_Recovered";
        case Repaired: return fromCloud ? "Save_FromCloud" : "Save_Repaired";
        case StartedAfresh: return fromCloud ? "Save_FromCloud" : "Save_Lost";
        case OtherSetAside: return "Save_Other";
    }
    return "Save_Failed";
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
    _shown.reset();
}

void SaveNoticeUI::OnUpdate() {
    if (_holder->ActiveSelf()) {
        if (_shown && _shown->Passes() && !Preferences::Lasts(*_shown)) Hide();
        return;
    }
    if (std::optional<SaveNotice> notice = Preferences::TakeNotice()) {
        // A file's name is enough to find it in the game's folder, and stays short enough for one line.
        const std::string file = std::filesystem::path(notice->place).filename().string();
        _text->SetText(LocalizationManager::Format(TextKey(*notice), file));
        _holder->SetActive(true);
        _shown = std::move(notice);
    }
}
