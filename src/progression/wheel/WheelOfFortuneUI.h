#pragma once

#include "economy/shop/FlowerMute.h"
#include "progression/wheel/WheelOfFortune.h"

class Button;
class Image;
class Label;

/// The wheel's window and its button on the main screen. A spin costs a video, and the wheel rests after each.
class WheelOfFortuneUI : public Component {
public:
    static constexpr const char* ADS_ID = "rewardedVideo";
    static constexpr const char* KEY_COOLDOWN_INDEX = "KEY_COOLDOWN_INDEX";
    static constexpr float TIME_FOR_RESET_COOLDOWN = 43200;

    void Describe(Fields& fields) override;

    void ShowWheel();
    void HideWheel();
    /// Whether the window is open.
    bool ActivateWheel() const { return _activateWheel; }

    /// Asks for the video that pays for a spin.
    void ClickButton();
    /// Turns the disc once or twice and then `angle` degrees further, and grants the prizes when it stops.
    void RotateWheel(float angle, WheelOfFortune::Prizes victoryProduct);

    void ShowHead();
    void HideHead();
    /// Hides the pointer until the message box has closed, whichever way it does.
    void HideHeadBehindMessage();
    void ShowNewYearHelp();
    void HideNewYearHelp();

private:
    void OnCreate() override;
    void OnUpdate() override;

    void TurnDiscTo(float degrees);
    void ShowRewardProduct(const WheelOfFortune::Prizes& victoryProduct);
    void StartCooldown();
    void ResetWheel();
    Routine AfterMessage(Action action);

    Ref<WheelOfFortune> _controller;
    /// Seconds for each full turn.
    float _timeForRotate = 0.5f;
    Ref<SceneObject> _containerFoRotate;
    Ref<SceneObject> _container;
    Ref<SceneObject> _bottomAnchor;
    Ref<SceneObject> _head;
    Ref<Button> _button;
    Ref<Label> _timer;
    Ref<Button> _buttonLobby;
    Ref<Label> _timerLobby;
    Ref<Image> _fillBar;
    /// Shown during the cooldown: the two timers and the bar, or what holds them.
    std::vector<Ref<SceneObject>> _whileResting;
    std::vector<Ref<SceneObject>> _whileAwake;
    Ref<SceneObject> _newYear;
    /// Degrees between the pegs that flick the pointer; the disc rests halfway between two.
    float _pegAngle = 45;
    Event<> _onPeg;
    Event<> _onStop;
    /// Seconds of rest, by the number of spins in the current twelve hours.
    std::vector<float> _cooldownReward = std::vector<float>(8, 720);

    int _currentCooldownIndex = 0;
    long _pegsPassed = 0;
    /// Where the disc stops, from the first sector under the pointer.
    float _restDegrees = 0;
    bool _showReward = false;
    bool _activateWheel = false;
    bool _loadReward = false;
    FlowerMute _flowerMute;
};
