/*
 * Swings a strength meter and stops it when the player asks for a cut, by button or by handles.
 * Both ways end in CutWeed, which raises OnCutWeed so that the owner can read CurrentStrength. The
 * meter then rests until the owner calls SetChangeStrength again, and the handles until
 * SetDragStatus. The chosen control is stored, and picked again when the panel is enabled.
 */
#include "care/weeding/StrengthScratchUI.h"

#include "core/Storage.h"
#include "ui/SelectableButton.h"
#include "ui/drag/DragJoy.h"

namespace {

// These numbers are stored and also index the chooser's buttons, so the order there must match.
constexpr int BUTTON_CONTROL = 0;
constexpr int DRAG_CONTROL = 1;
constexpr float NEEDLE_REACH = 30;

/// A button of the control chooser.
class OnSelectWeedControll : public Component {
    void Describe(Fields& fields) override {
        fields.Required("currentControll", _currentControll);
        fields.Required("select", _select);
        fields.Required("strengthScratchUI", _strengthScratchUI);
    }
    void OnCreate() override {
        _select->onChoose.Add(this, [this] { _strengthScratchUI->OnChangeControll(_currentControll); });
    }

    int _currentControll = BUTTON_CONTROL;
    Ref<SelectableButton> _select;
    Ref<StrengthScratchUI> _strengthScratchUI;
};

}  // namespace

REGISTER_COMPONENT(StrengthScratchUI);
REGISTER_COMPONENT(OnSelectWeedControll);

void StrengthScratchUI::Describe(Fields& fields) {
    fields.Required("slide", _slide);
    fields.Required("listDragJoy", _listDragJoy);
    fields.Required("buttonCut", _buttonCut);
    fields.Required("selectableButtonController", _selectableButtonController);
    fields.Action("CutWeed", &StrengthScratchUI::CutWeed);
}

void StrengthScratchUI::OnCreate() {
    for (const Ref<DragJoy>& handle : _listDragJoy) handle->OnEndDragJoy.Add(this, &StrengthScratchUI::OnHandleMoved);
}

void StrengthScratchUI::OnEnable() {
    _selectableButtonController->Object().SetActive(true);
    // A stored value other than 1 falls back to the button.
    const bool drags = Storage::Get<int>(KEY_SAVE_WEED_BUTTON) == DRAG_CONTROL;
    _selectableButtonController->AllButtons().at(drags ? DRAG_CONTROL : BUTTON_CONTROL)->ClickButton();
}

void StrengthScratchUI::OnDisable() {
    _selectableButtonController->Object().SetActive(false);
    _strength.value = 0;
}

void StrengthScratchUI::OnUpdate() {
    if (_changeStrength) _strength.Advance();
    // Strength 0 turns the needle to -30, 0.5 to 0 and 1 to 30.
    _slide->SetLocalEuler({0, 0, Lerp(-NEEDLE_REACH, NEEDLE_REACH, _strength.value)});
}

void StrengthScratchUI::SetDragStatus(bool value) {
    for (const Ref<DragJoy>& handle : _listDragJoy) handle->SetCanDrag(value);
}

void StrengthScratchUI::CutWeed() {
    // While the meter rests, a further press must not raise a second cut.
    if (!_changeStrength) return;
    // Listeners run before the meter stops, so one that started it again at once would be undone
    // below.
    OnCutWeed.Raise();
    for (const Ref<DragJoy>& handle : _listDragJoy) handle->Reset();
    SetDragStatus(false);
    _changeStrength = false;
}

void StrengthScratchUI::OnHandleMoved() {
    // One handle that falls short is enough to prevent the cut.
    if (std::ranges::all_of(_listDragJoy, &DragJoy::IsEndPosition)) CutWeed();
}

void StrengthScratchUI::OnChangeControll(int controll) {
    Storage::Set(KEY_SAVE_WEED_BUTTON, controll, false, true);
    if (controll != BUTTON_CONTROL && controll != DRAG_CONTROL) return;
    for (const Ref<DragJoy>& handle : _listDragJoy) handle->ActivateHolder(controll == DRAG_CONTROL);
    _buttonCut->SetActive(controll == BUTTON_CONTROL);
}
