#pragma once

#include "platform/scene/Component.h"

class SelectableButtonController;

/// A radio button with a selected and an unselected look. Content binds its control's click to `ClickButton`.
class SelectableButton : public Component {
public:
    Event<> onChoose;

    void Describe(Fields& fields) override;

    /// Joins a group. A derived button that needs arguments has an `Init` of its own that takes them after the group.
    void Init(SelectableButtonController* controller);
    virtual void ClickButton();
    virtual void Select();
    virtual void Unselect();
    bool IsSelected() const { return _selected; }

private:
    void ShowLook(bool selected);

    Ref<SceneObject> _unselect;
    Ref<SceneObject> _select;
    Ref<SelectableButtonController> _controller;
    bool _selected = false;
    Event<> _onSelectAction;
};

/// A group of radio buttons. It has no selection until the first click, and always one from then on.
class SelectableButtonController : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes the listed buttons its own, and clicks the first when none is selected.
    void Init();
    void SelectButton(SelectableButton* button);

    /// Adds a copy of the example, a `Derived` whose `Init` gets the arguments, and clicks it when none is selected.
    template <class Derived = SelectableButton, class... Args>
    Ref<Derived> AddNewButton(Args&&... args) {
        const Ref<Derived> button = Clone(_exampleButton, &Object()).template As<Derived>();
        button->Object().SetActive(true);
        button->Init(this, std::forward<Args>(args)...);
        _allButtons.push_back(button);
        if (!_currentSelectButton) button->ClickButton();
        return button;
    }
    /// Adds a button that exists already, and selects nothing.
    void AddButton(SelectableButton* button);
    /// Forgets the buttons and the selection. Their objects stay as they are.
    void RemoveAllButton();

    int CountButtons() const { return static_cast<int>(_allButtons.size()); }
    const std::vector<Ref<SelectableButton>>& AllButtons() const { return _allButtons; }
    Ref<SelectableButton> CurrentSelectButton() const { return _currentSelectButton; }

protected:
    void OnCreate() override;
    void OnStart() override;

private:
    void AdoptButtons();
    void ClickFirstUnlessChosen();

    Ref<SelectableButton> _exampleButton;
    Ref<SelectableButton> _currentSelectButton;
    std::vector<Ref<SelectableButton>> _allButtons;
    bool initOnAwake = false;
    bool initOnStart = false;
};
