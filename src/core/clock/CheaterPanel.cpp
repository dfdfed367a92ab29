/*
 * Switches the panel's object only when its state would change, and writes the same countdown text
 * to every bound label.
 */
#include "core/clock/CheaterPanel.h"

#include "platform/widgets/Label.h"

REGISTER_COMPONENT(CheaterPanel);

void CheaterPanel::Describe(Fields& fields) {
    fields.Required("time", _time);
}

void CheaterPanel::Activate(bool isVisible) {
    if (isVisible != IsVisible()) Object().SetActive(isVisible);
}

void CheaterPanel::SetText(const std::string& time) {
    for (const Ref<Label>& label : _time) label->SetText(time);
}
