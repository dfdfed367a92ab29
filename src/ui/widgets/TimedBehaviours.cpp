/*
 * Changes what is shown by date, by frame or by elapsed time. A date gate compares the clock once
 * and calls its subclass's hook if the date has come, so a date that passes later takes effect
 * only at the next creation. The hint and the slide show keep handles to their routines and stop
 * them when disabled.
 */
#include "ui/widgets/TimedBehaviours.h"

#include "core/ExtensionMethods.h"
#include "platform/animation/Tween.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"

REGISTER_COMPONENT(ChangeBackgroundByTime);
REGISTER_COMPONENT(DeactivateByTime);
REGISTER_COMPONENT(ActivateAtStart);
REGISTER_COMPONENT(ActivateOnClickAlpha);
REGISTER_COMPONENT(SlideShow);

namespace {

constexpr float HINT_FADE_SECONDS = 0.5f;
constexpr float HINT_SHOWN_SECONDS = 6;

}  // namespace

void DateGate::Describe(Fields& fields) {
    fields.Required("timeStamp", _timeStamp);
}

void DateGate::OnCreate() {
    if (ExtensionMethods::GetCurrentUnixTime() >= _timeStamp) OnDateReached();
}

void ChangeBackgroundByTime::Describe(Fields& fields) {
    // The base reads the time stamp; without this call it would stay 0 and the date would count as
    // reached at once.
    DateGate::Describe(fields);
    fields.Required("image", _image);
    fields.Optional("PATH", PATH).Names("picture");
}

void ChangeBackgroundByTime::OnDateReached() {
    // If no picture is found, the image keeps the one it has.
    if (const Ref<Sprite> picture = Resources::Find<Sprite>(PATH)) _image->SetSprite(picture);
}

void ActivateAtStart::Describe(Fields& fields) {
    fields.Required("listActivate", _listActivate);
}

Routine ActivateAtStart::ActivateNextFrame() {
    co_await NextFrame();
    for (const Ref<SceneObject>& object : _listActivate) object->SetActive(true);
}

void ActivateOnClickAlpha::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
    fields.Action("OnClick", &ActivateOnClickAlpha::OnClick);
}

void ActivateOnClickAlpha::OnClick() {
    // Each tap restarts the wait: after taps at 0 and 4 seconds the hint starts to fade at 10, not
    // at 6.
    _pendingHide.Stop();
    FadeTo(1);
    _pendingHide = After(HINT_SHOWN_SECONDS, [this] { FadeTo(0); });
}

void ActivateOnClickAlpha::OnDisable() {
    _pendingHide.Stop();
    if (!_canvasGroup) return;
    Tween::Kill(_canvasGroup);
    _canvasGroup->SetAlpha(0);
}

void ActivateOnClickAlpha::FadeTo(float alpha) {
    Tween::Kill(_canvasGroup);
    Tween::Fade(_canvasGroup, alpha, HINT_FADE_SECONDS);
}

void SlideShow::Describe(Fields& fields) {
    fields.Optional("listSprites", _listSprites);
    fields.Optional("timeForChangeSlide", _timeForChangeSlide);
    fields.Required("imageForSlide", _imageForSlide);
}

void SlideShow::OnEnable() {
    if (!_listSprites.empty()) _startSlide = StartRoutine(Cycle());
}

Routine SlideShow::Cycle() {
    // The list must not be empty here, which OnEnable ensures. Three sprites appear in the order
    // 0, 1, 2, 0.
    for (std::size_t slide = 0;; slide = (slide + 1) % _listSprites.size()) {
        _imageForSlide->SetOverrideSprite(_listSprites[slide]);
        co_await Seconds(_timeForChangeSlide);
    }
}
