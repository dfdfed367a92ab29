/*
 * Shows the text of a key on a label and follows the current language: enabling finds the label,
 * subscribes to language changes and refreshes at once, so a change that came while it was
 * disabled is picked up then.
 */
#include "core/localization/ChangeText.h"

#include <utility>

#include "core/localization/LocalizationManager.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(ChangeText);
REGISTER_COMPONENT(AtlasLink);

void ChangeText::Describe(Fields& fields) {
    fields.Optional("label", _label);
    fields.Required("keyLocalize", _keyLocalize).Names("text key");
}

void ChangeText::OnEnable() {
    if (!_label) _label = Object().Get<Label>();
    LocalizationManager::onLanguageChenged.Add(this, &ChangeText::Refresh);
    Refresh();
}

void ChangeText::OnDisable() {
    LocalizationManager::onLanguageChenged.Remove(this, &ChangeText::Refresh);
}

void ChangeText::SetKey(std::string key) {
    _keyLocalize = std::move(key);
    // Before the label is known only the key is stored, and OnEnable shows it later.
    if (_label) Refresh();
}

void ChangeText::Refresh() {
    const Ref<AtlasLink> fonts = AtlasLink::instance;
    // Only a label still on the regular font is switched, so one with a font of its own keeps it.
    if (fonts && LocalizationManager::CurrentLanguage() == Language::Japanese &&
        _label->Font() == fonts->fontStyleArehman) {
        _label->SetFont(fonts->fontStyleAlternative);
    }
    _label->SetText(LocalizationManager::WithLineBreaks(LocalizationManager::Get(_keyLocalize)));
}

void AtlasLink::Describe(Fields& fields) {
    fields.Optional("fontStyleArehman", fontStyleArehman);
    fields.Optional("fontStyleAlternative", fontStyleAlternative);
}

void AtlasLink::OnCreate() {
    instance = this;
    Object().KeepAcrossScenes();
}
