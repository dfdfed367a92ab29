/*
 * Decides at the start whether to invite the player to the social pages, and opens a page through
 * one helper that reports the visit before it follows the link. The flag stored by CloseWindow
 * ends the invitation, while the other conditions are tested afresh at each start.
 */
#include "services/engagement/VKWindow.h"

#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/LoadScreen.h"
#include "platform/host/Links.h"
#include "progression/tutorial/TutorialController.h"
#include "services/AnalyricsWrapper.h"
#include "services/engagement/ListWhatNew.h"

namespace {

void OpenPage(SocialType type, std::string_view link) {
    AnalyricsWrapper::SendSocial(type);
    Links::Open(link);
}

}  // namespace

REGISTER_COMPONENT(VKWindow);
REGISTER_COMPONENT(SocialLink);

void VKWindow::ShowVKGroup() {
    OpenPage(SocialType::VK, "vk");
}

void VKWindow::ShowFBGroup() {
    OpenPage(SocialType::FaceBook, "facebook");
}

void VKWindow::ShowTwitterGroup() {
    OpenPage(SocialType::Twitter, "twitter");
}

void VKWindow::Describe(Fields& fields) {
    fields.Required("holder", _holder);
    fields.Required("holderEn", _holderEn);
    fields.Optional("chooseFlower", _chooseFlower);
    fields.Action("ShowVK", &VKWindow::ShowVK);
    fields.Action("ShowFB", &VKWindow::ShowFB);
    fields.Action("ShowTwitter", &VKWindow::ShowTwitter);
    fields.Action("CloseWindow", &VKWindow::CloseWindow);
}

void VKWindow::OnStart() {
    if (Storage::Get<int>(KEY_IS_SHOW) != 0 || ListWhatNew::ShowNew() || TutorialController::IsActiveTutorial()) return;
    if (Storage::Get<int>(LoadScreen::KEY_FOR_START_GAME) == 0) return;
    // The field is optional, and a scene without that screen skips this test.
    if (_chooseFlower && _chooseFlower->ActiveSelf()) return;
    const Ref<SceneObject> window = LocalizationManager::CurrentLanguage() == Language::Russian ? _holder : _holderEn;
    bool anyPage = false;
    // The buttons are sorted out before the window appears: those without an address are switched
    // off, and a single one with an address is enough to show it. With one set out of three, the
    // window opens with one button.
    for (const Ref<SocialLink>& button : window->GetAllInChildren<SocialLink>()) {
        const bool isSet = Links::IsSet(button->link);
        button->Object().SetActive(isSet);
        anyPage = anyPage || isSet;
    }
    if (anyPage) window->SetActive(true);
}

void VKWindow::CloseWindow() {
    // The language chose which of the two was opened, so both are hidden without asking which it
    // was.
    _holder->SetActive(false);
    _holderEn->SetActive(false);
    Storage::Set(KEY_IS_SHOW, 1, true, false);
}
