/*
 * Lets pooled objects fall from a line between two points, and runs the clover shower of an event.
 * `CandyDrop` drops without end at random intervals, while `CleverDrop` drops a set number and
 * then stops itself. `CleverDrpController` ties the shower to its event: a press of the button
 * starts it and begins a rest kept by `TimerSystem`, during which the button is blocked. Clicked
 * clovers become currency, which is traded for gold when the event ends.
 */
#include "events/Showers.h"

#include <algorithm>

#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/wallet/MoneyController.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/pools/PoolManager.h"
#include "ui/sound/SoundsButton.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(CandyDrop);
REGISTER_COMPONENT(CandyClick);
REGISTER_COMPONENT(CleverDrop);
REGISTER_COMPONENT(CleverClick);
REGISTER_COMPONENT(CleverDrpController);

void DropLine::Describe(Fields& fields) {
    fields.Required("leftPoint", _leftPoint);
    fields.Required("rightPoint", _rightPoint);
}

void DropLine::Drop(std::string_view poolKey) {
    const Ref<SceneObject> object = PoolManager::instance->Get(poolKey);
    // When the pool has nothing to give, this drop is simply skipped.
    if (!object) return;
    // The pool is outside the canvas, so its world scale must not come along.
    object->SetParent(&Object(), false);
    object->SetActive(true);
    object->Get<ReturnToPool>()->Reset();
    // Height and depth come from the right point, and x is then drawn between the two points. With
    // the left at 10 and the right at 50, the object appears somewhere from 10 to 50.
    Vec3 position = _rightPoint->Position();
    position.x = Random::Range(_leftPoint->Position().x, position.x);
    object->SetPosition(position);
}

void CandyDrop::Describe(Fields& fields) {
    DropLine::Describe(fields);
    fields.Optional("minTimeForDropCandy", minTimeForDropCandy);
    fields.Optional("maxTimeForDropCandy", maxTimeForDropCandy);
}

Routine CandyDrop::DropCandies() {
    constexpr int LOOKS = 3;
    while (true) {
        // The wait comes first, so no candy falls at the moment the routine starts. The range is
        // read anew each time, so a change takes effect from the next wait.
        co_await Seconds(Random::Range(minTimeForDropCandy, maxTimeForDropCandy));
        Drop("Candy_" + std::to_string(Random::Range(1, LOOKS + 1)));
    }
}

void CandyClick::ClickCandy() {
    SoundsButton::instance->PlayCorrectSound();
}

void CleverDrop::Describe(Fields& fields) {
    DropLine::Describe(fields);
    fields.Required("timeForSpawnClever", _timeForSpawnClever);
    fields.Required("timeForSpawnSimpleClever", _timeForSpawnSimpleClever);
    fields.Required("countSpawnClever", _countSpawnClever);
    fields.Required("gotchaText", _gotchaText);
    fields.Required("message", _message);
}

void CleverDrop::StartSpawn() {
    // A call during a running shower changes nothing, so pressing again cannot lengthen it.
    if (std::exchange(_startSpawn, true)) return;
    _message->SetActive(true);
    _currentCountSpawnClever = 0;
    // Starting with a full interval makes the first clover fall at the next update instead of one
    // interval later.
    _currentTime = _timeForSpawnClever;
}

void CleverDrop::StopSpawn() {
    _startSpawn = false;
    _message->SetActive(false);
    _currentTime = 0;
    _currentCountSpawnClever = 0;
    // Raised last, when the state is already cleared, so a listener could start a new shower from
    // here.
    OnEndCleverDrop.Raise();
}

// With an interval of 2 seconds and a count of 5, clovers fall at about 0, 2, 4, 6 and 8 seconds,
// and the fifth ends the shower. The text agrees with this: it begins at 2 * 5 - 2 = 8 seconds.
void CleverDrop::OnUpdate() {
    if (!_startSpawn) return;
    const float left =
        _timeForSpawnClever * static_cast<float>(_countSpawnClever - _currentCountSpawnClever) - _currentTime;
    _gotchaText->SetText(LocalizationManager::Get("catch_clever_2020") + " " + ExtensionMethods::SecondsToTime(left));

    _currentTime += Time::Delta();
    if (_currentTime >= _timeForSpawnClever) {
        SpawnClever("WinClever");
        _currentTime = 0;
        if (++_currentCountSpawnClever >= _countSpawnClever) StopSpawn();
    }
    // The second kind of clover has its own timer and does not count towards the end. Starting or
    // stopping does not reset this timer, so a part interval carries over into the next shower.
    _currentTimeForSpawnSimpleClever += Time::Delta();
    if (_currentTimeForSpawnSimpleClever >= _timeForSpawnSimpleClever) {
        _currentTimeForSpawnSimpleClever = 0;
        SpawnClever("SecondClever");
    }
}

void CleverClick::Describe(Fields& fields) {
    fields.Optional("countOneClick", countOneClick);
    fields.Action("ClickClever", &CleverClick::ClickClever);
}

void CleverClick::ClickClever() {
    MoneyController::AddMoney(MoneyType::Clever2020, countOneClick);
    SoundsButton::instance->CloverSound();
}

void CleverDrpController::Describe(Fields& fields) {
    EventHook::Describe(fields);
    fields.Required("cleverDrop", _cleverDrop);
    fields.Required("button", _button);
    fields.Required("cleverBlock", _cleverBlock);
    fields.Required("time", _time);
    fields.Required("cooldownTime", _cooldownTime);
    // `GetPercent` divides by this value.
    fields.Check(_cooldownTime > 0, "cooldownTime must be positive");
    fields.Action("ClickDropButton", &CleverDrpController::ClickDropButton);
}

// Replays a running event already at creation, so the button is set up before the first frame. The
// subscription comes first, and the replay in `OnStart` then finds the start already applied.
void CleverDrpController::OnCreate() {
    EventHook::OnCreate();
    ReplayStart();
}

void CleverDrpController::OnEventStarted() {
    _cleverDrop->Object().SetActive(true);
    _button->Object().Parent()->SetActive(true);
    // Unblocks first, because `ActivateButton` does nothing while the flag is set. It then blocks
    // the button again if a rest from an earlier run is still going.
    SetResting(false);
    ActivateButton();
}

// Runs before the calendar takes the currency back, so the clovers can still be traded. If
// `CLOVERS_PER_GOLD` were 10 and `MOST_GOLD` 50, 47 clovers would pay 4 gold and 900 would pay 50.
// Too few for one gold pay nothing and show no message, but they are taken all the same.
void CleverDrpController::OnEventEnded() {
    _cleverDrop->Object().SetActive(false);
    _button->Object().Parent()->SetActive(false);

    const int clovers = MoneyController::GetCountMoney(MoneyType::Clever2020);
    if (clovers <= 0) return;
    if (const int gold = std::min(clovers / CLOVERS_PER_GOLD, MOST_GOLD); gold > 0) {
        WindowsMessageUI::instance->ShowText(LocalizationManager::Format("trade_clever_money", gold, clovers));
        MoneyController::AddMoney(MoneyType::Gold, gold);
    }
    MoneyController::GetMoney(MoneyType::Clever2020, clovers);
}

void CleverDrpController::ClickDropButton() {
    _cleverDrop->StartSpawn();
    // A rest that is still running is not started afresh. The rest counts from the press, not from
    // the end of the shower.
    if (TimerSystem::instance && GetTime() <= 0) {
        TimerSystem::instance->stopWatch.SetTimeClever(_cooldownTime);
        // The rest reaches the disk at once, or a restart would offer another shower straight away.
        TimerSystem::instance->Save();
    }
    ActivateButton();
}

void CleverDrpController::ActivateButton() {
    if (!_activateBlockButton && TimerSystem::instance && GetTime() > 0) SetResting(true);
}

// Without a timer system the answer is 1, which is above zero and so never reads as a finished
// rest.
float CleverDrpController::GetTime() const {
    return TimerSystem::instance ? TimerSystem::instance->stopWatch.GetCurrentCleverTime() : 1;
}

// The share of the rest still to come: with a cooldown of 600 and 150 left it is 0.25, and at 0
// `OnUpdate` frees the button.
float CleverDrpController::GetPercent() const {
    return TimerSystem::instance ? GetTime() / _cooldownTime : 1;
}

void CleverDrpController::OnUpdate() {
    if (!_activateBlockButton) return;
    _time->SetText(ExtensionMethods::SecondsToTime(GetTime()));
    if (GetPercent() <= 0) SetResting(false);
}

// Changes the flag and the widgets together, so the countdown shows exactly while the button is
// hidden. Setting the flag elsewhere would let them drift apart.
void CleverDrpController::SetResting(bool resting) {
    _activateBlockButton = resting;
    _cleverBlock->Object().SetActive(resting);
    _time->Object().SetActive(resting);
    _button->Object().SetActive(!resting);
    _button->SetInteractable(!resting);
}
