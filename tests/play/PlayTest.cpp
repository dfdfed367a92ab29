/*
 * Takes a game from launch or restart into its room through the controls a player would tap.
 * LaunchToRoom and ReturnAfter both hand over to GoToRoom, which clears the boot prompts, waits
 * for the room, ends the tutorial and then closes the greeting pop-ups. A wait for boot or for the
 * room that runs out throws, so a story does not go on from the wrong place.
 */
#include "tests/play/PlayTest.h"

#include "core/localization/LocalizationManager.h"
#include "events/EventController.h"
#include "progression/tutorial/TutorialController.h"

void PlayTest::LaunchToRoom() {
    Launch();
    GoToRoom();
}

void PlayTest::ReturnAfter(double secondsAway) {
    Restart(secondsAway);
    GoToRoom();
}

void PlayTest::PassSlideshow() {
    while (CanTap("SlideNext")) Tap("SlideNext");
}

void PlayTest::SkipTutorial() {
    TutorialController::instance->SkipTutorial();
}

void PlayTest::GoToRoom() {
    PassSlideshow();
    while (Scene::Name() == "Boot") {
        const auto asks = [] { return CanTap("PrivacyAccept") || CanTap("MessageOk"); };
        // Wakes for a prompt as well as for the next scene, since several prompts may follow one
        // another; hence the second look at asks() below.
        if (!RunUntil([&] { return Scene::Name() != "Boot" || asks(); })) throw std::runtime_error("Stuck at boot");
        if (asks()) WaitAndTap(CanTap("PrivacyAccept") ? "PrivacyAccept" : "MessageOk");
    }
    WaitForRoom();
    SkipTutorial();
    while (CanTap("WhatNewOk") || CanTap("SocialNews") || CanTap("SocialCommunity") || CanTap("SocialClub")) {
        WaitAndTap("Close");
    }
    // An event's pop-up waits for the calendar's next step.
    const bool festive = !EventController::instance->listActivateEvent.empty();
    // No pop-up within this time is no failure: the story simply goes on.
    if (festive && RunUntil([] { return CanTap("EventShop"); }, 1.1)) WaitAndTap("Close");
    if (CanTap("PlantButton")) Hold("PlantButton", 1.1);
}

void PlayTest::Hold(const std::string& control, double seconds) {
    // Taken once, so the finger lifts where it went down even if the control moves meanwhile.
    const Vec2 point = PointOf(control);
    Down(point);
    Run(seconds);
    Up(point);
}

void PlayTest::WaitForRoom() {
    if (!RunUntil(&IsInRoom)) throw std::runtime_error("The room never came into view");
}

void PlayTest::EnterGiftCode(const std::string& code) {
    if (!CanTap("CodeInput")) WaitAndTap("SettingsButton");
    WaitAndTap("CodeInput");
    Type(code);
    Tap("CodeApply");
}

void PlayTest::ExpectMessage(const std::string& textKey) {
    ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); })) << "no message instead of " << textKey;
    const std::string text = LocalizationManager::WithLineBreaks(LocalizationManager::Get(textKey));
    // Compares only what precedes the first placeholder: "Got {0} coins" is sought as "Got ". A
    // text without one is sought whole.
    EXPECT_TRUE(Sees(text.substr(0, text.find('{')))) << textKey << " is not among " << testing::PrintToString(Texts());
    WaitAndTap("MessageOk");
}

bool PlayTest::IsShown(const std::string& path) {
    const Ref<SceneObject> object = Scene::Root().Find(path);
    return object && object->ActiveInHierarchy();
}

bool PlayTest::IsInRoom() {
    return Scene::Name() == "Lobby" && !IsShown("LoadScreen");
}
