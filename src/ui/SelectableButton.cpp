/*
 * Runs radio-button groups. A click travels from the button to its group, and the group's
 * SelectButton decides which looks change: it clears the old choice, records the new one and then
 * calls Select on it, which raises the button's events. A button learns its group through Init, or
 * looks for it among its parents when a click comes before that.
 */
#include "ui/SelectableButton.h"

REGISTER_COMPONENT(SelectableButton);
REGISTER_COMPONENT(SelectableButtonController);

void SelectableButton::Describe(Fields& fields) {
    fields.Optional("unselect", _unselect);
    fields.Optional("select", _select);
    fields.Optional("controller", _controller);
    fields.Optional("selected", _selected);
    fields.Optional("onSelectAction", _onSelectAction);
    fields.Action("ClickButton", &SelectableButton::ClickButton);
}

void SelectableButton::Init(SelectableButtonController* controller) {
    _controller = controller;
    // This brings both look objects in line with the unselected state. A button that is already
    // selected keeps its look, and no event is raised.
    if (!_selected) Unselect();
}

void SelectableButton::ClickButton() {
    // A group in a window that has never been opened has not adopted its buttons yet.
    if (!_controller) _controller = Object().GetInParents<SelectableButtonController>();
    _controller->SelectButton(this);
}

void SelectableButton::Select() {
    ShowLook(true);
    onChoose.Raise();
    _onSelectAction.Raise();
}

void SelectableButton::Unselect() {
    ShowLook(false);
}

void SelectableButton::ShowLook(bool selected) {
    if (_select) _select->SetActive(selected);
    if (_unselect) _unselect->SetActive(!selected);
    _selected = selected;
}

void SelectableButtonController::Describe(Fields& fields) {
    fields.Optional("exampleButton", _exampleButton);
    fields.Optional("allButtons", _allButtons);
    fields.Optional("initOnAwake", initOnAwake);
    fields.Optional("initOnStart", initOnStart);
}

void SelectableButtonController::OnCreate() {
    AdoptButtons();
    if (initOnAwake) ClickFirstUnlessChosen();
}

void SelectableButtonController::OnStart() {
    if (initOnStart) ClickFirstUnlessChosen();
}

void SelectableButtonController::Init() {
    AdoptButtons();
    ClickFirstUnlessChosen();
}

void SelectableButtonController::AdoptButtons() {
    for (const Ref<SelectableButton>& button : _allButtons) button->Init(this);
}

void SelectableButtonController::ClickFirstUnlessChosen() {
    // Going through ClickButton lets a derived button's override run here too.
    if (!_currentSelectButton && !_allButtons.empty()) _allButtons.front()->ClickButton();
}

void SelectableButtonController::SelectButton(SelectableButton* button) {
    // A repeated click on the chosen button stops here, so its events are not raised again.
    if (button == _currentSelectButton) return;
    if (_currentSelectButton) _currentSelectButton->Unselect();
    // Recorded before Select, so a listener that asks for the current button gets the new one.
    _currentSelectButton = button;
    // A null button leaves the group with no choice.
    if (button) button->Select();
}

void SelectableButtonController::AddButton(SelectableButton* button) {
    _allButtons.emplace_back(button)->Init(this);
}

void SelectableButtonController::RemoveAllButton() {
    _currentSelectButton = nullptr;
    _allButtons.clear();
}
