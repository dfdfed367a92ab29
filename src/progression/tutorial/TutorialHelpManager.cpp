/*
 * Switches a group of hints and their holder on and off together. The button component reaches the
 * manager through the static instance, which is set in OnCreate, so the manager must exist before
 * the first click.
 */
#include "platform/scene/Component.h"

namespace {

/// The help layer: hints beside the main screen's controls.
class TutorialHelpManager : public Component {
public:
    static inline Ref<TutorialHelpManager> instance;

    void Show() { SetShown(true); }
    void Hide() { SetShown(false); }

private:
    void Describe(Fields& fields) override {
        fields.Required("listObjects", listObjects);
        fields.Required("holder", holder);
        // Hiding is bound by name from the scene data, while showing goes through the button
        // component below.
        fields.Action("Hide", &TutorialHelpManager::Hide);
    }
    void OnCreate() override { instance = this; }

    void SetShown(bool shown) {
        for (const Ref<SceneObject>& hint : listObjects) hint->SetActive(shown);
        holder->SetActive(shown);
    }

    std::vector<Ref<SceneObject>> listObjects;
    Ref<SceneObject> holder;
};

/// The button that opens the help layer.
class UIBattonHelp : public Component {
    void Describe(Fields& fields) override { fields.Action("ClickButton", &UIBattonHelp::ClickButton); }
    void ClickButton() { TutorialHelpManager::instance->Show(); }
};

}  // namespace

REGISTER_COMPONENT(TutorialHelpManager);
REGISTER_COMPONENT(UIBattonHelp);
