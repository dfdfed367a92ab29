/*
 * Picks a tip's text when its component is created, and switches a list of objects by the current
 * language each time the component that holds them is enabled.
 */
#include "services/engagement/AdviceController.h"

#include "core/localization/LocalizationManager.h"
#include "platform/device/Random.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(AdviceController);
REGISTER_COMPONENT(ShowInRussia);

void AdviceController::Describe(Fields& fields) {
    fields.Required("advicedText", _advicedText);
    fields.Optional("countAdviced", _countAdviced).Names("text key", "Advice_loading");
}

void AdviceController::OnCreate() {
    // Tips are numbered from 1, and the + 1 lets the last one be drawn: a count of 7 gives
    // Advice_loading1 to Advice_loading7.
    const int tip = Random::Range(1, _countAdviced + 1);
    _advicedText->SetText(LocalizationManager::Get(fmt::format("Advice_loading{}", tip)));
}

void ShowInRussia::Describe(Fields& fields) {
    fields.Required("listShowInRussia", _listShowInRussia);
}

void ShowInRussia::OnEnable() {
    const bool isRussian = LocalizationManager::CurrentLanguage() == Language::Russian;
    for (const Ref<SceneObject>& object : _listShowInRussia) object->SetActive(isRussian);
}
