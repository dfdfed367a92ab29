/*
 * Shows the pages of a slideshow one at a time and tells FirstLoading when it is over. A stored
 * flag decides at creation whether to show it at all, and FirstLoading::EndTutorial is called on
 * both paths. The page reached is kept in memory alone, so leaving halfway means starting from the
 * first page at the next launch.
 */
#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/FirstLoading.h"
#include "platform/widgets/Label.h"

namespace {

constexpr const char* KEY_IS_TUTORIAL_SUCCESSFULL = "KEY_IS_TUTORIAL_SUCCESSFULL";

/// The slideshow of the boot scene. It shows at every launch until the player has paged past its last page.
class FirstTutorial : public Component {
    void Describe(Fields& fields) override {
        fields.Required("holder", _holder);
        fields.Required("pages", _pages);
        fields.Check(!_pages.empty(), "a slideshow has pages");
        fields.Required("last", _last);
        fields.Required("next", _next);
        fields.Action("NextStep", &FirstTutorial::NextStep);
        fields.Action("LastStep", &FirstTutorial::LastStep);
    }

    void OnCreate() override {
        if (Storage::Get<int>(KEY_IS_TUTORIAL_SUCCESSFULL) != 0) {
            FirstLoading::EndTutorial();
            return;
        }
        // The first page is set up before the holder is shown, so the pages never appear in the
        // state the scene left them.
        ActiveTutorial(0);
        _holder->SetActive(true);
    }

    // With three pages, index 2 is the last: 2 + 1 >= 3.
    bool IsOnLastPage() const { return currentStep + 1 >= std::ssize(_pages); }

    void ActiveTutorial(int page) {
        // Catches the step back from the first page, which asks for page -1 and changes nothing.
        if (page < 0 || page >= std::ssize(_pages)) return;
        currentStep = page;
        for (int shown = 0; shown < std::ssize(_pages); ++shown) _pages[shown]->SetActive(shown == page);
        _last->SetActive(page > 0);
        _next->SetText(LocalizationManager::Get(IsOnLastPage() ? "Tutorial_Start" : "Tutorial_Next"));
    }

    void NextStep() {
        // The same button serves to page on and to finish, and its text changes by this same test.
        if (IsOnLastPage()) {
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

    Ref<SceneObject> _holder;
    std::vector<Ref<SceneObject>> _pages;
    Ref<SceneObject> _last;
    Ref<Label> _next;
    int currentStep = 0;
};

}  // namespace

REGISTER_COMPONENT(FirstTutorial);
