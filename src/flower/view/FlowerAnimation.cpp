/*
 * Drives a flower model's animator: its lasting mood, its short reactions, and the sounds and
 * effects that go with them. Touches pass through AnswerTouch and ActivateAnimation, while demos
 * go to StartAnimation directly; both end in PlayReaction, which picks a variant and returns its
 * length. A reaction may block the next ones through _canUseAnimation for that length. Moods
 * change in StartIdleAnimation, which works with the flower's own sleep flag and the countdown of
 * touches needed to wake it. OnUpdate runs the timers for animator values and for dozing off.
 */
#include "flower/view/FlowerAnimation.h"

#include "care/weeding/FlowerScratch.h"
#include "flower/FlowerObject.h"
#include "flower/speech/FlowerChatUI.h"
#include "flower/view/ActivateObjectByAnimation.h"
#include "flower/view/FlowerCurls.h"
#include "platform/animation/Animator.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Clock.h"
#include "platform/device/Random.h"
#include "platform/scene/Time.h"
#include "ui/sound/SettingsPanel.h"
#include "ui/windows/BlockPanel.h"

REGISTER_COMPONENT(FlowerAnimation);

namespace {

using Mood = IdleAnimationState;
using Reaction = TriggerAnimationState;

constexpr int LAST_HOUR_OF_SLEEP = 7;
constexpr int FRAMES_BEFORE_SLEEP = 3;
constexpr int SHORTEST_DEMO_WAIT = 10;
constexpr int LONGEST_DEMO_WAIT = 39;

/// A reaction that has variants: the field that lists them, and the animator's float and trigger.
struct ReactionNames {
    Reaction reaction;
    std::string_view field;
    std::string_view number;
    std::string_view trigger;
    // When false, a variant asked for by the caller is ignored and one is drawn at random.
    bool takesIndex = false;
};

// Describe fills the variant lists from these rows, and PlayReaction looks a row up without
// checking that it exists, so a reaction that has variants needs a row here. Pet has none because
// PlayReaction handles it apart.
constexpr std::array<ReactionNames, 11> REACTIONS{{
    {Reaction::Happy, "happy", "Happy", "HappyTrigger"},
    {Reaction::Sad, "sad", "Sad", "SadTrigger"},
    {Reaction::Click, "click", "Click", "ClickTrigger"},
    {Reaction::Blush, "blush", "Blush", "BlushTrigger"},
    {Reaction::Water, "water", "Water", "WaterTrigger"},
    {Reaction::WakeUp, "wakeUp", "WakeUp", "WakeUpTrigger"},
    {Reaction::Simple, "simple", "Simple", "SimpleTrigger"},
    {Reaction::Sleep, "sleep", "Sleep", "SleepTrigger"},
    {Reaction::Additional, "additionalAnimation", "AdditionalAnimations", "AdditionalAnimationTrigger", true},
    {Reaction::TryWakeUp, "tryWakeUp", "TryWakeUp", "TryWakeUpTrigger", true},
    {Reaction::Weed, "weed", "Weed", "WeedTrigger", true},
}};

/// The value of the animator's "Idle". The peony's animator has its moods in an order of its own.
float MoodNumber(Mood mood, FlowerType type) {
    constexpr std::array USUAL{Mood::Idle, Mood::Happy, Mood::Sad, Mood::Weed, Mood::Sleep};
    constexpr std::array PION{Mood::Sad, Mood::Idle, Mood::Happy, Mood::Weed, Mood::Sleep};
    const auto& order = type == FlowerType::Pion ? PION : USUAL;
    // The number is the mood's place in the order: Happy gives 1 for most flowers and 2 for Pion.
    // Mood::None is in neither list, so callers must not pass it.
    return static_cast<float>(std::ranges::find(order, mood) - order.begin());
}

}  // namespace

void FlowerAnimation::AnimationSettings::Describe(Fields& fields) {
    fields.Optional("nameAnimation", nameAnimation);
    fields.Required("timeAnimation", timeAnimation);
    fields.Optional("clips", clips);
}

Ref<AudioClip> FlowerAnimation::AnimationSettings::GetRandomClip() const {
    return clips.empty() ? Ref<AudioClip>() : Random::Pick(clips);
}

void FlowerAnimation::Describe(Fields& fields) {
    fields.Required("animation", _animation);
    fields.Required("source", _source);
    fields.Optional("flowerScratchController", _flowerScratchController);
    fields.Optional("flowerCurls", _flowerCurls);
    fields.Optional("activateObjectByAnimation", _activateObjectByAnimation);
    fields.Required("loveParticle", _loveParticle);
    fields.Required("sleepParticle", _sleepParticle);
    for (const ReactionNames& names : REACTIONS) {
        // Each list is stored in the slot of its reaction's enum value, the same index that
        // GetListAnimationByType reads.
        fields.Optional(names.field, _variants[static_cast<std::size_t>(names.reaction)]);
    }
    fields.Optional("audioPet", _audioPet);
    fields.Optional("listFlowerSaySettings", _listFlowerSaySettings);
    fields.Optional("clickWhenSad", _clickWhenSad);
    fields.Optional("countForWakeUp", _countForWakeUp);
    fields.Optional("timeForCheck", _timeForCheck);
    fields.Optional("timeForSleep", _timeForSleep);
    DescribePresentation(fields);
}

void FlowerAnimation::Init(FlowerObject* flower) {
    _currentFlower = flower;
    flower->OnUpdateLooks.Add(this, &FlowerAnimation::UpdateSprite);
    // The event reports only changes from now on, so what the flower already wears is drawn here
    // once.
    for (const LooksType type :
         {LooksType::Hat, LooksType::Mouth, LooksType::Neck, LooksType::Style, LooksType::Body}) {
        UpdateSprite(type);
    }
}

void FlowerAnimation::OnEnable() {
    _demoAnimation = StartRoutine(PlayDemos());
}

void FlowerAnimation::OnStart() {
    SettingsPanel::OnChangeSound.Add(this, &FlowerAnimation::OnChangeSoundSettings);
    OnChangeSoundSettings();
    StartRoutine(SleepAfterStart());
}

void FlowerAnimation::OnDisable() {
    _demoAnimation.Stop();
    // The wait that would end a block does not outlive a deactivation.
    _canUseAnimation = true;
}

void FlowerAnimation::OnUpdate() {
    if (!_currentFlower) return;
    _currentTime += Time::Delta();
    if (_currentTime >= _timeForCheck) {
        _currentTime = 0;
        CheckIdleState();
    }

    // Time towards dozing off counts only for a sleepy kind that is awake and not in a blocked
    // reaction.
    if (!_canUseAnimation || _currentState == Mood::Sleep || !_currentFlower->FlowerSettings().isSleepyFlower) return;
    _currentTimeSleep += Time::Delta();
    if (_currentTimeSleep >= _timeForSleep) {
        ResetSleepTimer();
        ActivateSleepAnimation();
    }
}

Routine FlowerAnimation::PlayDemos() {
    for (;;) {
        // The upper bound is exclusive, hence the + 1: waits run from 10 to 39 whole seconds.
        co_await Seconds(static_cast<float>(Random::Range(SHORTEST_DEMO_WAIT, LONGEST_DEMO_WAIT + 1)));
        if (_currentFlower) ShowDemoAnimation();
    }
}

Routine FlowerAnimation::SleepAfterStart() {
    co_await Frames(FRAMES_BEFORE_SLEEP);
    if (_currentFlower) ActivateSleepAnimation();
}

void FlowerAnimation::StartIdleAnimation(IdleAnimationState state, bool ignoreState) {
    if (!ignoreState) {
        // A flower marked asleep keeps its mood until the flag is cleared, unless the caller
        // ignores the state.
        if (state == _currentState || _currentFlower->IsSleep()) return;
        // The wake-up is played while the mood is still Sleep, before the new one replaces it.
        if (_currentState == Mood::Sleep) StartAnimation(Reaction::WakeUp, true);
    }
    _currentState = state;
    _sleepParticle->SetActive(false);
    _animation->SetTrigger("ChangeIdleState");
    if (state != Mood::None) _animation->SetFloat("Idle", MoodNumber(state, _currentFlower->Type()));
    if (state == Mood::Sleep) {
        // Each time it falls asleep the flower needs the full number of touches again.
        _currentCountForWakeUp = _countForWakeUp;
        _sleepParticle->SetActive(true);
    }
}

void FlowerAnimation::ActivateAnimation(TriggerAnimationState state, bool withBlock, int indexAnimation) {
    // A reaction started here puts off dozing off. Demos call StartAnimation instead and leave
    // that timer alone.
    ResetSleepTimer();
    StartAnimation(state, withBlock, indexAnimation);
}

void FlowerAnimation::StartAnimation(TriggerAnimationState state, bool withBlock, int indexAnimation) {
    if (!_canUseAnimation) return;
    // Listeners hear of the reaction even if the model has no variant to play for it, but not
    // while another one blocks.
    OnTriggerAnimation.Raise(_currentFlower, state);
    OnFlowerAnimation.Raise(state);

    const auto [variant, seconds] = PlayReaction(state, indexAnimation);
    if (_activateObjectByAnimation) _activateObjectByAnimation->CheckActivateObject(state, variant);
    if (withBlock) Block(seconds);
}

std::pair<int, float> FlowerAnimation::PlayReaction(TriggerAnimationState state, int variant) {
    if (state == Reaction::Pet) {
        _animation->SetTrigger("Pet");
        // Here the variant is the number of the sound. Petting reports a length of zero, so a
        // block asked for with it ends after a wait of zero seconds.
        variant = Random::Range(0, static_cast<int>(_audioPet.size()));
        if (!_audioPet.empty()) PlaySound(_audioPet[variant]);
        return {variant, 0.f};
    }

    const std::vector<AnimationSettings>& variants = GetListAnimationByType(state);
    if (variants.empty()) return {0, 0.f};
    const ReactionNames& names = *std::ranges::find(REACTIONS, state, &ReactionNames::reaction);
    const int count = static_cast<int>(variants.size());
    if (!names.takesIndex || variant == ANY_VARIANT) variant = Random::Range(0, count);
    // A number out of range plays nothing but is still returned. With three variants, a request
    // for 4 gives {4, 0}, and CheckActivateObject then looks for entries on 4.
    if (variant < 0 || variant >= count) return {variant, 0.f};

    _animation->SetFloat(names.number, static_cast<float>(variant));
    _animation->SetTrigger(names.trigger);
    PlaySound(variants[variant].GetRandomClip());
    if (state == Reaction::Blush) {
        // Switching it off and on again starts the effect afresh even if the last blush left it
        // on.
        _loveParticle->SetActive(false);
        _loveParticle->SetActive(true);
    }
    return {variant, variants[variant].timeAnimation};
}

void FlowerAnimation::Block(float seconds) {
    // An inactive model is not blocked, because the wait below could not be relied on to release
    // it.
    _canUseAnimation = !Object().ActiveInHierarchy();
    if (BlockPanel::instance) BlockPanel::instance->ShowBlockPanel(seconds, Color::Clear());
    After(seconds, [this] { _canUseAnimation = true; });
    // Once the countdown is used up, the flower no longer counts as asleep, and StartIdleAnimation
    // accepts a new mood again.
    if (_currentCountForWakeUp <= 0) _currentFlower->SetIsSleep(false);
}

TriggerAnimationState FlowerAnimation::AnswerTouch(TriggerAnimationState awake) {
    if (!_canUseAnimation || _currentState == Mood::Weed) return Reaction::None;
    // Asking has an effect: each call uses up one touch, so call this once per touch. With a count
    // of 3, the first two touches give TryWakeUp and the third WakeUp. Clicks and petting share
    // the countdown.
    if (_currentState == Mood::Sleep) return --_currentCountForWakeUp <= 0 ? Reaction::WakeUp : Reaction::TryWakeUp;
    // A sad flower answers with sadness instead of the given reaction, unless the model is set to
    // react as usual.
    return _currentState == Mood::Sad && !_clickWhenSad ? Reaction::Sad : awake;
}

void FlowerAnimation::Click() {
    const Reaction reaction = AnswerTouch(Reaction::Click);
    if (reaction == Reaction::None) return;
    const Flower& kind = _currentFlower->FlowerSettings();
    if (reaction == Reaction::Click) _currentFlower->Speak(kind.GetRandomTextOnClick(), true);
    ActivateAnimation(reaction, true);
    // Block has cleared the sleep flag by now, so this line comes from a flower that counts as
    // awake. After TryWakeUp it is still asleep.
    if (reaction == Reaction::WakeUp) _currentFlower->Speak(kind.GetRandomTextOnWakeUp(), true);
    if (reaction == Reaction::TryWakeUp) _currentFlower->Speak(kind.GetRandomTextOnTryWakeUp(), true);
}

void FlowerAnimation::PetFlower() {
    if (const Reaction reaction = AnswerTouch(Reaction::Pet); reaction != Reaction::None) {
        ActivateAnimation(reaction, true);
    }
}

void FlowerAnimation::ActivateSleepAnimation() {
    // Other kinds fall asleep only from 0:00 to 7:59, since hour 7 still passes. A sleepy kind
    // does so at any hour.
    if (Clock::LocalNow().hour > LAST_HOUR_OF_SLEEP && !_currentFlower->FlowerSettings().isSleepyFlower) return;
    // The flag may already be set while the model is not in the sleeping mood yet, and
    // StartIdleAnimation would then refuse the change. It is cleared for the call and set again
    // after it.
    _currentFlower->SetIsSleep(false);
    StartIdleAnimation(Mood::Sleep);
    _currentFlower->SetIsSleep(true);
    if (FlowerChatUI::instance) FlowerChatUI::instance->ClearQuaue(_currentFlower->Type());
}

void FlowerAnimation::ShowDemoAnimation() {
    const Flower& kind = _currentFlower->FlowerSettings();
    std::vector<AnimationStateInfo> entries = kind.GetActualAnimation(*_currentFlower);
    // The demos of the model itself join those of its kind, and the draw below treats them alike.
    std::ranges::copy(GetActualAnimation(), std::back_inserter(entries));

    const Reaction matched = GetAnimationByIdle();
    // With entries at hand, the mood's own reaction gets a one in two chance, and only if it has
    // variants. Without entries it is the only choice.
    const bool prefersMood = entries.empty() || (Random::Range(0, 2) == 0 && !GetListAnimationByType(matched).empty());
    // A flower in the Weed mood, or asleep without being of a sleepy kind, plays only the reaction
    // that fits its mood, whatever was drawn above.
    const bool isFree = _currentState != Mood::Weed && (_currentState != Mood::Sleep || kind.isSleepyFlower);
    if (!prefersMood && isFree) {
        const AnimationStateInfo& entry = Random::Pick(entries);
        // An entry without variants ends the demo here, unlike in ActivateObjectByAnimation, where
        // an empty list means all of them.
        if (entry.animationStates.empty()) return;
        // The number drawn here counts only for reactions with takesIndex; for the rest
        // PlayReaction draws again.
        StartAnimation(entry.animationTrigger, false, Random::Pick(entry.animationStates));
    } else if (matched != Reaction::None) {
        StartAnimation(matched, false);
    }
}

void FlowerAnimation::CheckIdleState() {
    for (const IdleStateInfo& info : _currentFlower->FlowerSettings().GetActualIdleAnimation(*_currentFlower)) {
        // Values are applied in list order, so the last one wins if two groups set the same key.
        _animation->SetFloat(info.key, static_cast<float>(info.state));
    }
}

TriggerAnimationState FlowerAnimation::GetAnimationByIdle() const {
    // The mood's enum value is the index, so this must follow the order of IdleAnimationState,
    // which is not the animator's order in MoodNumber. A value beyond the list makes at() throw.
    constexpr std::array BY_MOOD{Reaction::None, Reaction::Simple, Reaction::Happy,
                                 Reaction::Sad,  Reaction::Sleep,  Reaction::Weed};
    return BY_MOOD.at(static_cast<std::size_t>(_currentState));
}

const std::vector<FlowerAnimation::AnimationSettings>& FlowerAnimation::GetListAnimationByType(
    TriggerAnimationState state) const {
    return _variants.at(static_cast<std::size_t>(state));
}

std::vector<AnimationStateInfo> FlowerAnimation::GetActualAnimation() const {
    return RandomFlowerSaySettings::ActualAnimations(_listFlowerSaySettings, *_currentFlower);
}

std::vector<std::string> FlowerAnimation::GetActualListSays() const {
    return RandomFlowerSaySettings::ActualSays(_listFlowerSaySettings, *_currentFlower);
}
