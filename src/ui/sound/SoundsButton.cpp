/*
 * Plays sound effects through the one audio source inherited from `SoundsValueEffect`, and ties
 * the clips to named actions that content can trigger. An action runs a small method of the class,
 * which hands a clip to `PlayOneShot` or several to `PlayAny`. `ClickButton` reaches the player
 * through its static `instance`, so a button needs no reference to it.
 */
#include "ui/sound/SoundsButton.h"

#include "platform/audio/AudioSource.h"
#include "platform/device/Random.h"
#include "platform/widgets/Controls.h"

REGISTER_COMPONENT(SoundsButton);
REGISTER_COMPONENT(ClickButton);

void SoundsButton::Describe(Fields& fields) {
    // The base describes `_source`, which the clips are played through, so this call must stay.
    SoundsValueEffect::Describe(fields);
    fields.Action("PlayOneShot", &SoundsButton::PlayOneShot);

    // Registers an action together with the clip field it plays. `clip` is `auto&` because some
    // fields hold one clip and others a list. The fields are optional, so content may leave a
    // sound out.
    const auto effect = [&](std::string_view action, void (SoundsButton::*play)(), std::string_view name, auto& clip) {
        fields.Action(action, play);
        fields.Optional(name, clip);
    };
    effect("PlayerClickButton", &SoundsButton::PlayerClickButton, "buttonClip", _buttonClip);
    effect("PlayerClickShopButton", &SoundsButton::PlayerClickShopButton, "buttonShopOpen", _buttonShopOpen);
    effect("Ground", &SoundsButton::Ground, "ground", ground);
    effect("PlayCut", &SoundsButton::PlayCut, "cut", _cut);
    // The strings are what content refers to, and they need not match the C++ names. Changing one
    // would cut off content that uses it.
    effect("PlayeOpenMatroshak", &SoundsButton::PlayeOpenMatroshak, "openMatroshka", _openMatroshka);
    effect("PlayBalalayka", &SoundsButton::PlayBalalayka, "katusha", _katusha);
    // The second choice of `PlayBalalayka`. The helper takes one field for an action, so the other
    // clip of a pair is described separately, as with `laugh2` and `grumpy2`.
    fields.Optional("kalinka", _kalinka);
    effect("PlayerClickCandy", &SoundsButton::PlayerClickCandy, "soundOpenCandy", _soundOpenCandy);
    effect("PlayerLaugh", &SoundsButton::PlayerLaugh, "laugh1", _laugh1);
    fields.Optional("laugh2", _laugh2);
    effect("CoinSound", &SoundsButton::CoinSound, "coindSound", coindSound);
    effect("CloverSound", &SoundsButton::CloverSound, "collectCloverSound", collectCloverSound);
    effect("TreeSound", &SoundsButton::TreeSound, "treeSound", treeSound);
    effect("WaveSound", &SoundsButton::WaveSound, "wave", wave);
    effect("CrabSound", &SoundsButton::CrabSound, "crabTrap", crabTrap);
    effect("FishSound", &SoundsButton::FishSound, "fishSound", fishSound);
    effect("BubbleSount", &SoundsButton::BubbleSount, "bubble", bubble);
    effect("Pumpkin", &SoundsButton::Pumpkin, "pamkin", pamkin);
    effect("PlaySoundsCanary", &SoundsButton::PlaySoundsCanary, "canarySound", _canarySound);
    effect("PlaySkeletonSound", &SoundsButton::PlaySkeletonSound, "skeletons", _skeletons);
    effect("PlayKettleBubble", &SoundsButton::PlayKettleBubble, "kettleBubble", _kettleBubble);
    effect("PlayKittyPurr", &SoundsButton::PlayKittyPurr, "kittyPurr", _kittyPurr);
    effect("PlayOwlSound", &SoundsButton::PlayOwlSound, "listOwl", _listOwl);
    effect("PlayGhostSound", &SoundsButton::PlayGhostSound, "ghostSound", _ghostSound);
    effect("PlayBigGhostSound", &SoundsButton::PlayBigGhostSound, "ghostBigSound", _ghostBigSound);
    effect("PlayLittleGhostSound", &SoundsButton::PlayLittleGhostSound, "ghostLittleSound", _ghostLittleSound);
    effect("PlayScareCrowSound", &SoundsButton::PlayScareCrowSound, "scareCrowSound", _scareCrowSound);
    effect("Win", &SoundsButton::Win, "win", win);
    effect("PlayGrumpy", &SoundsButton::PlayGrumpy, "grumpy", _grumpy);
    fields.Optional("grumpy2", _grumpy2);
    effect("PlayCardFlip", &SoundsButton::PlayCardFlip, "cardFlip", _cardFlip);
    effect("RotateCard", &SoundsButton::RotateCard, "rotateCard", rotateCard);
    effect("FreezySounds", &SoundsButton::FreezySounds, "frezy", frezy);
    effect("ConfusionSounds", &SoundsButton::ConfusionSounds, "confusion", confusion);
    effect("Eat", &SoundsButton::Eat, "eat", eat);
    effect("Slap", &SoundsButton::Slap, "slap", slap);
    effect("PlayGetBubble", &SoundsButton::PlayGetBubble, "getBubble", _getBubble);
    effect("PlayDropBubble", &SoundsButton::PlayDropBubble, "dropBubble", _dropBubble);
    effect("PlayCorrectSound", &SoundsButton::PlayCorrectSound, "correctClip", _correctClip);
    effect("PlayIncorrectSound", &SoundsButton::PlayIncorrectSound, "incorrectClip", _incorrectClip);
    effect("PlaySoundsDamageFlower", &SoundsButton::PlaySoundsDamageFlower, "damageFlower", _damageFlower);
    effect("PlaySoundsJumpFlower", &SoundsButton::PlaySoundsJumpFlower, "jumpsFlower", _jumpsFlower);
    effect("PlayHitAMole", &SoundsButton::PlayHitAMole, "hitAMole", _hitAMole);
}

void SoundsButton::OnCreate() {
    instance = this;
    // This override replaces the base's `OnCreate`, which makes the source follow the effects
    // volume. Without the call the volume setting would not reach these sounds.
    SoundsValueEffect::OnCreate();
}

void SoundsButton::PlayOneShot(Ref<AudioClip> clip) {
    _source->PlayOneShot(clip);
}

void SoundsButton::PlayAny(const std::vector<Ref<AudioClip>>& clips) {
    // An empty list stays silent, and `Pick` is left with at least one clip to choose from.
    if (!clips.empty()) PlayOneShot(Random::Pick(clips));
}

void ClickButton::Describe(Fields& fields) {
    fields.Action("OnClick", &ClickButton::OnClick);
}

void ClickButton::OnStart() {
    // On an object without a `Button` nothing is subscribed, but the "OnClick" action can still be
    // used.
    if (Ref<Button> button = Object().Get<Button>()) button->onClick.Add(this, &ClickButton::OnClick);
}

void ClickButton::OnClick() {
    // The player is looked up at the click, not at the start, so it does not matter which of the
    // two was created first.
    if (SoundsButton::instance) SoundsButton::instance->PlayerClickButton();
}
