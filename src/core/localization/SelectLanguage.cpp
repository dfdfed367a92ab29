/*
 * Takes its language from its fields and, on a click, passes it to the settings panel after the
 * base button's own handling.
 */
#include "core/localization/SelectLanguage.h"

#include "ui/sound/SettingsPanel.h"

REGISTER_COMPONENT(SelectLanguage);

void SelectLanguage::Describe(Fields& fields) {
    SelectableButton::Describe(fields);
    fields.Required("language", language);
}

void SelectLanguage::ClickButton() {
    SelectableButton::ClickButton();
    SettingsPanel::instance->ChangeLanguage(language);
}
