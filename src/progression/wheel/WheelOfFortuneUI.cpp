/*
 * Runs the wheel's window and its two buttons. A click asks for a rewarded video, whose callback
 * makes the controller draw a sector and call RotateWheel; when that tween completes, the prizes
 * are added, the cooldown starts and a message is shown. ResetWheel ends the round once the
 * message has closed. Meanwhile OnUpdate polls the stop watch and the ad service to set buttons,
 * timers and bar, and to request the next video. The _showReward flag marks the time from the
 * start of the turn to the reset.
 */
#include "progression/wheel/WheelOfFortuneUI.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "economy/inventory/InventoryController.h"
#include "platform/animation/Tween.h"
#include "platform/device/Log.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "services/ads/AdsController.h"
#include "ui/EscapeController.h"
#include "ui/windows/HideMainInterface.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(WheelOfFortuneUI);

namespace {

/// With the disc at this angle, the middle of the first sector is under the pointer.
constexpr float REST_ANGLE = 180;

}  // namespace

void WheelOfFortuneUI::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields.Optional("timeForRotate", _timeForRotate);
    fields.Required("containerFoRotate", _containerFoRotate);
    fields.Required("container", _container);
    fields.Required("bottomAnchor", _bottomAnchor);
    fields.Optional("head", _head);
    fields.Required("button", _button);
    fields.Required("timer", _timer);
    fields.Required("buttonLobby", _buttonLobby);
    fields.Required("timerLobby", _timerLobby);
    fields.Required("fillBar", _fillBar);
    fields.Required("whileResting", _whileResting);
    fields.Optional("whileAwake", _whileAwake);
    fields.Optional("newYear", _newYear);
    fields.Optional("pegAngle", _pegAngle);
    // Both RotateWheel and TurnDiscTo divide by this angle.
    fields.Check(_pegAngle > 0, "pegAngle must be positive");
    fields.Optional("onPeg", _onPeg);
    fields.Optional("onStop", _onStop);
    fields.Optional("cooldownReward", _cooldownReward);
    // The fill of the bar is divided by the current cooldown, so a zero must not get in.
    fields.Check(std::ranges::all_of(_cooldownReward, [](float seconds) { return seconds > 0; }),
                 "every cooldown must be positive");
    fields.Action("ShowWheel", &WheelOfFortuneUI::ShowWheel);
    fields.Action("HideWheel", &WheelOfFortuneUI::HideWheel);
    fields.Action("ClickButton", &WheelOfFortuneUI::ClickButton);
    fields.Action("ShowNewYearHelp", &WheelOfFortuneUI::ShowNewYearHelp);
    fields.Action("HideNewYearHelp", &WheelOfFortuneUI::HideNewYearHelp);
}

void WheelOfFortuneUI::OnCreate() {
    const int lastIndex = static_cast<int>(_cooldownReward.size()) - 1;
    // The stored index may come from a longer list: with eight entries, a stored 9 becomes 7.
    _currentCooldownIndex = std::clamp(Storage::Get<int>(KEY_COOLDOWN_INDEX), 0, lastIndex);
    ResetWheel();
}

void WheelOfFortuneUI::OnUpdate() {
    const StopWatch& stopWatch = TimerSystem::instance->stopWatch;
    const bool resting = !stopWatch.IsActivateWheel();
    const bool ready = !resting && AdsController::instance->IsReady(ADS_ID);
    _button->SetInteractable(ready);
    _buttonLobby->SetInteractable(ready);
    for (const Ref<SceneObject>& object : _whileResting) object->SetActive(resting);
    for (const Ref<SceneObject>& object : _whileAwake) object->SetActive(!resting);

    if (resting) {
        const std::string timeLeft = ExtensionMethods::SecondsToTime(stopWatch.GetWheelTime());
        _timer->SetText(timeLeft);
        _timerLobby->SetText(timeLeft);
        // With 180 seconds on the watch and a cooldown of 720, the bar is a quarter full. The
        // index must be the one whose cooldown was last started, which is why StartCooldown stores
        // it.
        _fillBar->SetFillAmount(stopWatch.GetWheelTime() / _cooldownReward[_currentCooldownIndex]);
    } else if (ready) {
        // Seeing the video ready rearms the request below, which is otherwise made once and not in
        // every frame. No request goes out while the disc turns or a prize is on show.
        _loadReward = false;
    } else if (!_loadReward && !_showReward) {
        _loadReward = true;
        AdsController::instance->LoadAds(ADS_ID);
    }
}

void WheelOfFortuneUI::ShowWheel() {
    // A second call while the window is open ends here, so the mute and the escape handler are set
    // once and stay paired with HideWheel.
    if (std::exchange(_activateWheel, true)) return;
    ShowHead();
    EscapeController::instance->RegisterOnEscape(this, [this] { HideWheel(); });
    _container->SetActive(true);
    _flowerMute.Mute();
    TimerSystem::instance->TrySave();
    HideMainInterface::instance->HideInterface();
}

void WheelOfFortuneUI::HideWheel() {
    if (!std::exchange(_activateWheel, false)) return;
    EscapeController::instance->UnregisterOnEscape(this);
    _container->SetActive(false);
    _flowerMute.Unmute();
    HideMainInterface::instance->ShowInterface();
}

void WheelOfFortuneUI::ClickButton() {
    // Further clicks are dropped while a spin is still waiting for its video.
    if (std::exchange(_controller->waitRotate, true)) return;
    Log::Error("Wheel");
    // The callback runs later, so it holds the controller rather than this window and tests the
    // reference before using it.
    const Action spin = [wheel = _controller] {
        if (wheel) wheel->ChooseReward();
    };
    AdsController::instance->ShowRewardedVideo(spin, AdsController::AdsCause::Wheel, ADS_ID);
}

void WheelOfFortuneUI::RotateWheel(float angle, WheelOfFortune::Prizes victoryProduct) {
    _showReward = true;
    _bottomAnchor->SetActive(false);
    const auto turns = static_cast<float>(Random::Range(1, 3));
    // From where the last prize left it, so that the disc never jumps.
    const float from = std::fmod(_restDegrees, 360.f);
    // Example: after a rest at 855 the turn starts from 135; one turn and an angle of 60 then end
    // at 420, which looks the same as 60.
    _restDegrees = 360 * turns + angle;
    // Counted from the starting angle, so the first frame of the turn does not report a peg.
    _pegsPassed = std::lround(from / _pegAngle);
    Tween::Value(this, from, _restDegrees, _timeForRotate * turns, [this](float degrees) {
        TurnDiscTo(degrees);
    }).OnComplete([this, prizes = std::move(victoryProduct)] {
        Log::Error("End Rotate Wheel");
        ShowRewardProduct(prizes);
    });
}

void WheelOfFortuneUI::TurnDiscTo(float degrees) {
    _containerFoRotate->SetLocalEuler({0, 0, REST_ANGLE + degrees});
    // Rounding puts the pegs halfway between multiples of the angle: at 45 degrees apart, the
    // count rises at 22.5 and again at 67.5. A frame that passes several pegs raises the event
    // once.
    const long pegs = std::lround(degrees / _pegAngle);
    // The exchange stands first so that the count keeps up even while the window is closed and the
    // event is held back.
    if (pegs > std::exchange(_pegsPassed, pegs) && _activateWheel) _onPeg.Raise();
}

void WheelOfFortuneUI::ShowRewardProduct(const WheelOfFortune::Prizes& victoryProduct) {
    Log::Error("Hide Head");
    HideHead();
    Log::Error("AddReward");
    std::vector<Ref<Item>> shown;
    for (const std::shared_ptr<Item>& prize : victoryProduct) {
        Log::Error("Start Reward {}", prize->Id());
        InventoryController::instance->AddItem(*prize);
        Log::Error("End Reward {}", prize->Id());
        shown.emplace_back(prize.get());
    }
    // This must follow the loop, because it ends with the save that has to include the prizes just
    // added.
    StartCooldown();
    // The foot is back at once, with the countdown to the next spin, so that the page is whole behind the prize.
    _bottomAnchor->SetActive(true);

    Log::Error("Show Reward");
    WindowsMessageUI::instance->ShowReward(shown);
    StartRoutine(AfterMessage([this] { ResetWheel(); }));
    _onStop.Raise();
    Log::Error("Reset");
}

void WheelOfFortuneUI::StartCooldown() {
    StopWatch& stopWatch = TimerSystem::instance->stopWatch;
    // An expired window starts the count again, and a count of 0 opens a new window of 43200
    // seconds. With eight entries, the first spin moves the index from 0 to 1 and rests for entry
    // 1; once at 7 it stays there.
    if (stopWatch.GetCurrentWheelResetTime() <= 0) _currentCooldownIndex = 0;
    if (_currentCooldownIndex == 0) stopWatch.SetResetWheelTime(TIME_FOR_RESET_COOLDOWN);
    if (_currentCooldownIndex + 1 < std::ssize(_cooldownReward)) ++_currentCooldownIndex;
    Storage::Set(KEY_COOLDOWN_INDEX, _currentCooldownIndex, false, true);
    stopWatch.SetWheel(_cooldownReward[_currentCooldownIndex]);
    // The cooldown must reach the disk together with the prize, and with the time stamp that it counts from.
    TimerSystem::instance->Save();
}

void WheelOfFortuneUI::ResetWheel() {
    // From here on OnUpdate may request the next video again.
    _showReward = false;
    ShowHead();
    // It rests on the prize it paid, and a spin cut short ends there too.
    TurnDiscTo(_restDegrees);
    _bottomAnchor->SetActive(true);
}

// The back key closes a message without running its action, so the box itself is watched.
Routine WheelOfFortuneUI::AfterMessage(Action action) {
    while (WindowsMessageUI::instance->IsShown()) co_await NextFrame();
    // If no message is open when the routine starts, the action runs without waiting for a frame.
    action();
}

void WheelOfFortuneUI::ShowHead() {
    if (_head) _head->SetActive(true);
}

void WheelOfFortuneUI::HideHead() {
    if (_head) _head->SetActive(false);
}

void WheelOfFortuneUI::HideHeadBehindMessage() {
    HideHead();
    StartRoutine(AfterMessage([this] { ShowHead(); }));
}

void WheelOfFortuneUI::ShowNewYearHelp() {
    if (_newYear) _newYear->SetActive(true);
    // The pointer is hidden even when the optional help panel is not set.
    HideHead();
}

void WheelOfFortuneUI::HideNewYearHelp() {
    if (_newYear) _newYear->SetActive(false);
    ShowHead();
}
