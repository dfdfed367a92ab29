#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/FirstLoading.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

namespace {

constexpr const char* KEY_IS_TUTORIAL_SUCCESSFULL = "KEY_IS_TUTORIAL_SUCCESSFULL";

/// The slideshow of the boot scene. It shows at every launch until the player has paged past its last picture.
class FirstTutorial : public Component {
    void Describe(Fields& fields) override {
        fields.Required("tutorialEnPath", tutorialEnPath);
        fields.Required("tutorialRuPath", tutorialRuPath);
        fields.Required("tutorialJaPath", tutorialJaPath);
        fields.Required("holder", _holder);
        fields.Required("last", _last);
        fields.Required("nextOrScipText", _nextOrScipText);
        fields.Required("image", _image);
        fields.Action("NextStep", &FirstTutorial::NextStep);
        fields.Action("LastStep", &FirstTutorial::LastStep);
    }

    void OnCreate() override {
        if (Storage::Get<int>(KEY_IS_TUTORIAL_SUCCESSFULL) != 0) {
            FirstLoading::EndTutorial();
            return;
        }
        _sprites = Resources::LoadAll<Sprite>(Folder());
        ActiveTutorial(0);
        _holder->SetActive(true);
    }

    const std::string& Folder() const {
        switch (LocalizationManager::CurrentLanguage()) {
            case Language::Russian: return tutorialRuPath;
            case Language::Japanese: return tutorialJaPath;
            default: return tutorialEnPath;
        }
    }

    bool IsOnLastPicture() const { return currentStep + 1 >= std::ssize(_sprites); }

    void ActiveTutorial(int page) {
        if (page < 0 || page >= std::ssize(_sprites)) return;
        currentStep = page;
        _last->SetActive(page > 0);
        _nextOrScipText->SetText(IsOnLastPicture() ? "Close" : "Next");
        _image->SetOverrideSprite(_sprites[page]);
    }

    void NextStep() {
        if (IsOnLastPicture()) {
            EndTutorial();
        } else {
            ActiveTutorial(currentStep + 1);
        }
    }

    void LastStep() { ActiveTutorial(currentStep - 1); }

    void EndTutorial() {
        _holder->SetActive(false);
        FirstLoading::EndTutorial();
        Storage::Set(KEY_IS_TUTORIAL_SUCCESSFULL, 1, true, false);
    }

    std::string tutorialEnPath;
    std::string tutorialRuPath;
    std::string tutorialJaPath;
    Ref<SceneObject> _holder;
    Ref<SceneObject> _last;
    Ref<Label> _nextOrScipText;
    Ref<Image> _image;
    int currentStep = 0;
    std::vector<Ref<Sprite>> _sprites;
};

}  // namespace

REGISTER_COMPONENT(FirstTutorial);
