/*
 * Switches objects and an image's colour between night and day. The base subscribes each component
 * to the timer's event at creation, and also applies the current state at each enabling, through
 * the Apply that each subclass supplies.
 */
#include "ui/widgets/DayNight.h"

#include "core/clock/TimerSystem.h"
#include "platform/widgets/Image.h"

REGISTER_COMPONENT(ActivateAtNight);
REGISTER_COMPONENT(ActivateObjectDayNight);
REGISTER_COMPONENT(ColorAtNight);

void NightFollower::OnCreate() {
    TimerSystem::isNight.Add(this, &NightFollower::Apply);
}

void NightFollower::OnEnable() {
    // Without a timer there is no state to read yet, so the look stays as it is until the event is
    // raised.
    if (TimerSystem::instance) Apply(TimerSystem::IsNight());
}

void ActivateAtNight::Describe(Fields& fields) {
    fields.Required("arrayObject", _arrayObject);
}

void ActivateAtNight::Apply(bool isNight) {
    for (const Ref<SceneObject>& object : _arrayObject) object->SetActive(isNight);
}

void ActivateObjectDayNight::Describe(Fields& fields) {
    fields.Optional("nightObjects", _nightObjects);
    fields.Optional("dayObjects", _dayObjects);
}

void ActivateObjectDayNight::Apply(bool isNight) {
    for (const Ref<SceneObject>& object : _nightObjects) object->SetActive(isNight);
    for (const Ref<SceneObject>& object : _dayObjects) object->SetActive(!isNight);
}

void ColorAtNight::Describe(Fields& fields) {
    fields.Required("image", _image);
    fields.Required("nightColor", _nightColor);
}

void ColorAtNight::OnCreate() {
    // The day colour has to be stored before the base subscribes, as Apply puts it on the image by
    // day.
    _startColor = _image->GetColor();
    NightFollower::OnCreate();
}

void ColorAtNight::Apply(bool isNight) {
    _image->SetColor(isNight ? _nightColor : _startColor);
}
