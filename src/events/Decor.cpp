/*
 * Moves decorations by time and chance. A random wait shows the witch's flight, and `onDisable`
 * starts the next wait. The glowworm gets a new position in each frame, while the random
 * animations come from a routine that waits, announces a trigger and then sets it.
 */
#include "events/Decor.h"

#include <algorithm>
#include <cmath>

#include "platform/animation/Animator.h"
#include "platform/device/Random.h"
#include "platform/scene/Time.h"
#include "ui/sound/SoundsButton.h"
#include "ui/widgets/SmallBehaviours.h"

REGISTER_COMPONENT(Witcher);
REGISTER_COMPONENT(GlowwormUI);
REGISTER_COMPONENT(AnimationRandomize);

void Witcher::Describe(Fields& fields) {
    fields.Required("disable", _disable);
    fields.Required("activateObject", activateObject);
}

void Witcher::OnEnable() {
    _disable->onDisable.Add(this, &Witcher::ActivateWitcherWitcher);
    ActivateWitcherWitcher();
}

void Witcher::OnDisable() {
    if (_disable) _disable->onDisable.Remove(this, &Witcher::ActivateWitcherWitcher);
}

// `playSound` is read when the wait ends, so clearing it meanwhile silences the laugh but not the
// flight.
void Witcher::ActivateWitcherWitcher() {
    constexpr float SHORTEST_WAIT = 120;
    constexpr float LONGEST_WAIT = 300;
    After(Random::Range(SHORTEST_WAIT, LONGEST_WAIT), [this] {
        activateObject->SetActive(true);
        if (playSound) SoundsButton::instance->PlayerLaugh();
    });
}

void GlowwormUI::Describe(Fields& fields) {
    fields.Optional("speed", speed);
    fields.Optional("lerpY", lerpY);
    fields.Optional("lerpX", lerpX);
    fields.Optional("time", time);
    fields.Optional("asda", asda);
}

void GlowwormUI::OnUpdate() {
    constexpr float GOAL = 180;
    constexpr float SWAP_TIME = 1.5f;
    constexpr float REACH = 10;

    // The clamp keeps a long frame from overshooting the goal. At speed 0.01, a frame of 0.02
    // seconds gives 0.0002, which moves a value from 0 to 0.036.
    const float factor = std::clamp(Time::Delta() * speed, 0.f, 1.f);
    lerpX = std::lerp(lerpX, GOAL, factor);
    lerpY = std::lerp(lerpY, GOAL, factor);
    time += Time::Delta();
    if (time >= SWAP_TIME) {
        time = 0;
        asda = !asda;
    }
    // `std::tan` takes radians, so on the way to 180 a value crosses many periods, and the offset
    // repeatedly runs off one side and returns from the other.
    Object().SetLocalPosition(Vec3(std::tan(asda ? lerpX : lerpY), std::tan(asda ? lerpY : lerpX), 0) * REACH);
}

void AnimationRandomize::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Optional("listTriggerId", _listTriggerId);
    fields.Optional("minTime", _minTime);
    fields.Optional("maxTime", _maxTime);
}

Routine AnimationRandomize::PlayAtRandom() {
    // An empty list ends the routine before `Random::Pick` has to choose from nothing.
    while (!_listTriggerId.empty()) {
        co_await Seconds(Random::Range(_minTime, _maxTime));
        const std::string& trigger = Random::Pick(_listTriggerId);
        OnPlayAnimation.Raise(trigger);
        _animator->SetTrigger(trigger);
    }
}
