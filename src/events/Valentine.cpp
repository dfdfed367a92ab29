/*
 * Takes a message card through a cycle: one tap turns it over, the next turns it back and sends it
 * off. `_currentState` decides what a tap does, and it gets its resting value only when a tween
 * completes. SendValentai lays the card out again for another round.
 */
#include "events/Valentine.h"

#include "core/localization/LocalizationManager.h"
#include "events/EventController.h"
#include "platform/animation/Tween.h"
#include "platform/device/Random.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(Valentine);

namespace {

constexpr float HALF_FLIP_TIME = 0.25f;
constexpr float FLIGHT_TIME = 2;
constexpr float TURN_TIME = 1;

}  // namespace

void Valentine::Describe(Fields& fields) {
    fields.Required("message", _message);
    fields.Required("forwardValentine", _forwardValentine);
    fields.Required("endPosition", _endPosition);
    fields.Required("holder", _holder);
    fields.Required("amour", _amour);
    fields.Required("button", _button);
    fields.Required("activateObject", _activateObject);
    fields.Optional("maxMessage", _maxMessage);
    fields.Action("SendValentai", &Valentine::SendValentai);
    fields.Action("ClickValentine", &Valentine::ClickValentine);
}

void Valentine::OnStart() {
    if (EventController::IsActive(KEY_VALENTAI_EVENT)) _button->SetActive(true);
}

void Valentine::SendValentai() {
    RandomizeMessage();
    // The card has flown off already if the event came round a second time in this run.
    _holder->SetAnchoredPosition(Vec2(0));
    // FlyAway leaves the holder turned by 90 degrees. The scale needs no reset, since closing has
    // brought it back to 1.
    _holder->SetLocalEuler(Vec3(0));
    _activateObject->SetActive(true);
    _button->SetActive(false);
}

void Valentine::RandomizeMessage() {
    _message->SetText(LocalizationManager::Get(KEY_MESSAGE + std::to_string(Random::Range(0, _maxMessage))));
}

void Valentine::ClickValentine() {
    if (_currentState == ValentineType::Open) {
        CloseValentine();
    } else if (_currentState == ValentineType::Close) {
        OpenValentine();
    }
}

void Valentine::OpenValentine() {
    Flip(true, [this] { _currentState = ValentineType::Open; });
}

void Valentine::CloseValentine() {
    Flip(false, [this] { FlyAway(); });
}

void Valentine::Flip(bool open, Action onDone) {
    // Set before the first tween, so that a tap in mid-flip starts nothing. `_amour` is switched
    // after 0.25 seconds, at scale 0, when the card has no height.
    _currentState = ValentineType::Opened;
    Tween::ScaleY(_forwardValentine, 0, HALF_FLIP_TIME).SetTarget(this).OnComplete([this, open, onDone] {
        _amour->SetActive(!open);
        Tween::ScaleY(_forwardValentine, open ? -1.f : 1.f, HALF_FLIP_TIME).SetTarget(this).OnComplete(onDone);
    });
}

void Valentine::FlyAway() {
    Tween::Rotate(_holder, Vec3(0, 0, 90), TURN_TIME);
    // The move takes 2 seconds and the turn 1, so the end of the move is the end of the flight.
    Tween::Move(_holder, _endPosition->Position(), FLIGHT_TIME).SetTarget(this).OnComplete([this] {
        _currentState = ValentineType::Close;
        _activateObject->SetActive(false);
    });
}
