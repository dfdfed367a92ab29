#include "ui/sound/SettingsPanel.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "ui/EscapeController.h"
#include "ui/SelectableButton.h"

REGISTER_COMPONENT(SettingsPanel);

namespace {

constexpr std::array BUTTON_ORDER{Language::Russian, Language::Japanese, Language::English, Language::Spanish,
                                  Language::Portuguese};

}  // namespace

void SettingsPanel::Describe(Fields& fields) {
    fields.Required("controller", controller);
    fields.Required("holder", _holder);
    fields.Required("bakcgroundBrawn", _bakcgroundBrawn);
    fields.Action("ShowSttings", &SettingsPanel::ShowSttings);
    fields.Action("Save", &SettingsPanel::Save);
}

void SettingsPanel::ShowSttings() {
    MarkCurrentLanguage();
    SetShown(true);
    EscapeController::instance->RegisterOnEscape(this, [this] { Save(); });
}

void SettingsPanel::Save() {
    SetShown(false);
    OnChangeSound.Raise();
    EscapeController::instance->UnregisterOnEscape(this);
    // The volumes and the flowers' reminders wait in memory until they are saved; a kill must not undo them.
    if (TimerSystem::instance) {
        TimerSystem::instance->Save();
    } else {
        Storage::SaveAll();
    }
}

void SettingsPanel::ChangeLanguage(Language language) {
    LocalizationManager::SetCurrentLanguage(language);
}

void SettingsPanel::MarkCurrentLanguage() {
    const auto found = std::ranges::find(BUTTON_ORDER, LocalizationManager::CurrentLanguage());
    const auto index = found == BUTTON_ORDER.end() ? 0 : found - BUTTON_ORDER.begin();
    // Through the group, because the button's own click would also store the language.
    controller->SelectButton(controller->AllButtons().at(index));
}

void SettingsPanel::SetShown(bool shown) {
    _bakcgroundBrawn->SetActive(shown);
    _holder->SetActive(shown);
}
