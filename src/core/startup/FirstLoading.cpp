/*
 * Collects the startup signals in a shared gate and loads the lobby when consent and authorization
 * are both in. The signals are static and may come in either order, even before the component
 * exists, since the gate is kept outside it.
 */
#include "core/startup/FirstLoading.h"

#include "platform/host/Analytics.h"
#include "platform/scene/PerRun.h"
#include "platform/scene/Scene.h"
#include "services/NotificationTest.h"

namespace {

constexpr float LOAD_DELAY = 0.5f;

struct Gate {
    bool privacyComplete = false;
    bool authorizationEnd = false;
    bool tutorialEnd = false;
    bool startLoadGame = false;
};

PerRun<Gate> gate;

}  // namespace

REGISTER_COMPONENT(FirstLoading);

void FirstLoading::OnCreate() {
    instance = this;
    NotificationTest::ClearNotification();
    // Signals that came before `instance` was set were noted but could not start the load, so the
    // check is repeated here.
    CheckLoadLobby();
}

void FirstLoading::AcceptPrivacy() {
    gate->privacyComplete = true;
    Analytics::Current().SetConsent(true);
    CheckLoadLobby();
}

void FirstLoading::EndAuthorization() {
    gate->authorizationEnd = true;
    CheckLoadLobby();
}

void FirstLoading::EndTutorial() {
    gate->tutorialEnd = true;
}

bool FirstLoading::HasTutorialEnded() {
    return gate->tutorialEnd;
}

void FirstLoading::CheckLoadLobby() {
    if (!instance || gate->startLoadGame || !gate->privacyComplete || !gate->authorizationEnd) return;
    // Set before the delay begins, so that another signal within that half second cannot schedule
    // a second load.
    gate->startLoadGame = true;
    instance->After(LOAD_DELAY, [] { Scene::Load("Lobby"); });
}
