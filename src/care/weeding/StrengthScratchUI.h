#pragma once

#include "care/weeding/Swing.h"
#include "platform/scene/Component.h"

class DragJoy;
class SelectableButtonController;

/// The weeding's bottom panel: a swinging strength meter that a button, or a squeeze of two handles, stops for a cut.
class StrengthScratchUI : public Component {
public:
    static constexpr const char* KEY_SAVE_WEED_BUTTON = "KEY_SAVE_WEED_BUTTON";

    Event<> OnCutWeed;

    void Describe(Fields& fields) override;

    float CurrentStrength() const { return _strength.value; }
    /// Whether the meter runs and a cut may be asked for.
    bool ChangeStrength() const { return _changeStrength; }
    void SetChangeStrength(bool running) { _changeStrength = running; }
    void SetDragStatus(bool value);
    void CutWeed();
    /// 0 is the button and 1 the handles. The choice is stored.
    void OnChangeControll(int controll);

private:
    void OnCreate() override;
    void OnEnable() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnHandleMoved();

    Ref<SceneObject> _slide;
    std::vector<Ref<DragJoy>> _listDragJoy;
    Ref<SceneObject> _buttonCut;
    Ref<SelectableButtonController> _selectableButtonController;
    Swing _strength;
    bool _changeStrength = false;
};
