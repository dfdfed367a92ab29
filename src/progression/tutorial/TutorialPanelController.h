#pragma once

#include "platform/scene/Component.h"
#include "progression/actions/AdditionalActionSettings.h"

class Image;
class Label;
class MultiTag;
class TutorialHand;

/// The extra panels that a step can add to the overlay.
class TutorialAdditionalPanel : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("additionalObjects", _additionalObjects); }
    void ActivateAdditionalPanel(int index);
    void DeactivateAll();

private:
    std::vector<Ref<SceneObject>> _additionalObjects;
};

/// The tutorial's overlay: a cover with a hole over one control, a blocker, two bubbles, an arrow and the skip button.
/// Its parts are independent switches. While it keeps fingers from a window, it keeps the back key from it too.
class TutorialPanelController : public Component {
public:
    static inline Ref<TutorialPanelController> instance;
    static inline Event<> OnClickPanel;

    void Describe(Fields& fields) override;

    void ShowBlockPanel() { SetCover(*_panel, true); }
    void HideBlockPanel() { SetCover(*_panel, false); }
    /// The hole stays on the rectangle while that pops in or the window is resized.
    void SetOnRect(Ref<SceneObject> rect);
    /// Opens the hole on the object with this tag. Until such an object is shown, every touch is blocked.
    void SetOnTag(const std::string& tag);
    void StopWaiting();
    void HideRect() { SetCover(*_container, false); }
    void BlockCenter(bool value);
    void ShowCircle(bool value);

    void ShowText(TutorialTypePanel type, const std::string& text);
    void HideTextPanel();
    void SetArrow(ArrowTypePoint position);
    void HideArrow() { _arrowObject->SetActive(false); }
    void ActivateSkipButton(bool value) { _skipButton->SetActive(value); }
    void ActivateAdditionalPanel(int index) { _tutorialAdditionalPanel->ActivateAdditionalPanel(index); }
    void DeactivateAllAdditionalPanel() { _tutorialAdditionalPanel->DeactivateAll(); }
    TutorialHand& Hand() const;
    void Click() { OnClickPanel.Raise(); }

private:
    void OnCreate() override;
    void OnLateUpdate() override;
    void SetCover(SceneObject& cover, bool shown);
    void TryAwaitedTag();
    void UpdatePanels();

    Ref<Image> _center;
    Ref<SceneObject> _leftUp;
    Ref<SceneObject> _leftDown;
    Ref<SceneObject> _rightUp;
    Ref<SceneObject> _rightDown;
    Ref<SceneObject> _panel;
    Ref<SceneObject> _container;
    Ref<SceneObject> _topPanel;
    Ref<SceneObject> _botPanel;
    std::vector<Ref<Label>> _listText;
    Ref<SceneObject> _arrowObject;
    std::vector<Ref<SceneObject>> _listPoints;
    Ref<SceneObject> _skipButton;
    Ref<TutorialHand> _tutorialHand;
    Ref<TutorialAdditionalPanel> _tutorialAdditionalPanel;

    Ref<SceneObject> _rectTransform;
    std::string _awaitedTag;
};
