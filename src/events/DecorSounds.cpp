// The voices of the decorations. Only content refers to them, so they have no header.

#include <algorithm>

#include "events/Decor.h"
#include "ui/sound/SoundsButton.h"

namespace {

using Effect = void (SoundsButton::*)();

// Calls a method of the shared `SoundsButton` through a member pointer, which lets the templates
// below take their sound as a compile-time argument. The instance is looked up at each call, so it
// has to exist when the sound plays, not when the decoration is created.
void Play(Effect effect) {
    (*SoundsButton::instance.*effect)();
}

/// Base of the voices that go with some of a decoration's random animations.
class AnimationSound : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("animationRandomize", _animationRandomize);
        fields.Required("idActivateSoundEffect", _idActivateSoundEffect);
    }

    // Runs just before the animation is triggered. An id listed twice still sounds once, because
    // the count is only compared with zero, and an empty list keeps the decoration silent.
    void PlaySound(const std::string& trigger) {
        if (std::ranges::count(_idActivateSoundEffect, trigger) > 0) Sound();
    }

private:
    // The subscription lasts from enabling to disabling, so a disabled component does not react to
    // triggers.
    void OnEnable() override { _animationRandomize->OnPlayAnimation.Add(this, &AnimationSound::PlaySound); }
    void OnDisable() override {
        if (_animationRandomize) _animationRandomize->OnPlayAnimation.Remove(this, &AnimationSound::PlaySound);
    }
    virtual void Sound() = 0;

    Ref<AnimationRandomize> _animationRandomize;
    std::vector<std::string> _idActivateSoundEffect;
};

/// Sounds with each of its animations.
template <Effect EFFECT>
class EveryTime : public AnimationSound {
    void Sound() override { Play(EFFECT); }
};

/// Sounds with every third of its animations, or as content says.
template <Effect EFFECT>
class NowAndThen : public AnimationSound {
public:
    // The base fields have to be described as well, or the component would have no randomizer to
    // listen to.
    void Describe(Fields& fields) override {
        AnimationSound::Describe(fields);
        fields.Optional("countForActivateSound", _countForActivateSound);
    }

private:
    // Counts only the triggers that passed the filter in `PlaySound`. With the default of 3, the
    // count goes 1, 2, 3: two pass in silence, the third sounds and the count returns to 0. A
    // setting of 1 or less sounds each time.
    void Sound() override {
        if (++_currentCount < _countForActivateSound) return;
        _currentCount = 0;
        Play(EFFECT);
    }

    int _countForActivateSound = 3;
    int _currentCount = 0;
};

/// A ghost's voice, deep or thin.
class PlayGhostSound : public AnimationSound {
public:
    void Describe(Fields& fields) override {
        AnimationSound::Describe(fields);
        fields.Optional("isBig", _isBig);
    }

private:
    // The voice depends on a field read at run time, so it cannot be a template argument as in
    // `EveryTime`.
    void Sound() override { Play(_isBig ? &SoundsButton::PlayBigGhostSound : &SoundsButton::PlayLittleGhostSound); }

    bool _isBig = false;
};

/// Sounds when its decoration is tapped.
template <Effect EFFECT>
class TapSound : public Component {
public:
    void Describe(Fields& fields) override { fields.Action("Click", &TapSound::Click); }
    void Click() { Play(EFFECT); }
};

/// The rustle of a sweet's wrapper.
class ClickCandy : public Component {
public:
    // The action is registered under this exact spelling, so content that names it depends on the
    // string staying as it is.
    void Describe(Fields& fields) override { fields.Action("ClickCnady", &ClickCandy::ClickCnady); }
    void ClickCnady() { Play(&SoundsButton::PlayerClickCandy); }
};

// Each class below binds one sound to a template and so gains a plain name of its own, under which
// it is registered.
class PlayCanarySound : public EveryTime<&SoundsButton::PlaySoundsCanary> {};
class PlayScareCrowSound : public EveryTime<&SoundsButton::PlayScareCrowSound> {};
class PlaySkeletonSound : public EveryTime<&SoundsButton::PlaySkeletonSound> {};
class PlayCatSound : public NowAndThen<&SoundsButton::PlayKittyPurr> {};
class PlayOwlSound : public NowAndThen<&SoundsButton::PlayOwlSound> {};

class ClickGoldSound : public TapSound<&SoundsButton::CoinSound> {};
class ClickPumpkin : public TapSound<&SoundsButton::Pumpkin> {};
class ClickTreeSound : public TapSound<&SoundsButton::TreeSound> {};
class ClickWitchPot : public TapSound<&SoundsButton::BubbleSount> {};
class WaveSound : public TapSound<&SoundsButton::WaveSound> {};
class FishSound : public TapSound<&SoundsButton::FishSound> {};

}  // namespace

REGISTER_COMPONENT(PlayCanarySound);
REGISTER_COMPONENT(PlayCatSound);
REGISTER_COMPONENT(PlayGhostSound);
REGISTER_COMPONENT(PlayOwlSound);
REGISTER_COMPONENT(PlayScareCrowSound);
REGISTER_COMPONENT(PlaySkeletonSound);
REGISTER_COMPONENT(ClickCandy);
REGISTER_COMPONENT(ClickGoldSound);
REGISTER_COMPONENT(ClickPumpkin);
REGISTER_COMPONENT(ClickTreeSound);
REGISTER_COMPONENT(ClickWitchPot);
REGISTER_COMPONENT(WaveSound);
REGISTER_COMPONENT(FishSound);
