/*
 * Turns plain calls such as `PlayCut()` into one-shot sounds, so callers need not know the clips.
 * The methods are thin: they pass a field to `PlayOneShot`, or several candidates to `PlayAny`,
 * which chooses one at random. `Describe` fills the fields from content, and the source and its
 * volume come from the base class.
 */
#pragma once

#include "platform/audio/AudioClip.h"
#include "ui/sound/SoundSettings.h"

/// The effect player. Each operation plays its clip once, on top of whatever plays, and can be bound in content.
class SoundsButton : public SoundsValueEffect {
public:
    // Null until a player has been created, so code that may run without one has to test it, as
    // `ClickButton` does.
    static inline Ref<SoundsButton> instance;

    void Describe(Fields& fields) override;

    // The other play methods end here, `PlayAny` included.
    void PlayOneShot(Ref<AudioClip> clip);

    // The interface and the room
    void PlayerClickButton() { PlayOneShot(_buttonClip); }
    void PlayerClickShopButton() { PlayOneShot(_buttonShopOpen); }
    void Ground() { PlayOneShot(ground); }
    void PlayCut() { PlayOneShot(_cut); }
    void PlayeOpenMatroshak() { PlayOneShot(_openMatroshka); }
    // Builds a list of two for the call and plays one of them, chosen anew at each call.
    void PlayBalalayka() { PlayAny({_katusha, _kalinka}); }

    // The seasons
    void PlayerClickCandy() { PlayOneShot(_soundOpenCandy); }
    void PlayerLaugh() { PlayAny({_laugh1, _laugh2}); }
    void CoinSound() { PlayOneShot(coindSound); }
    void CloverSound() { PlayOneShot(collectCloverSound); }
    void TreeSound() { PlayOneShot(treeSound); }
    void WaveSound() { PlayOneShot(wave); }
    void CrabSound() { PlayOneShot(crabTrap); }
    void FishSound() { PlayOneShot(fishSound); }
    // `bubble` is a field of its own; the kettle and the two bubble sounds of the mini-games have
    // separate clips.
    void BubbleSount() { PlayOneShot(bubble); }
    void Pumpkin() { PlayOneShot(pamkin); }
    void PlaySoundsCanary() { PlayOneShot(_canarySound); }
    void PlaySkeletonSound() { PlayAny(_skeletons); }
    void PlayKettleBubble() { PlayOneShot(_kettleBubble); }
    void PlayKittyPurr() { PlayOneShot(_kittyPurr); }
    void PlayOwlSound() { PlayAny(_listOwl); }
    // Chooses from a list, while the big and the little ghost have one clip each in their own
    // fields.
    void PlayGhostSound() { PlayAny(_ghostSound); }
    void PlayBigGhostSound() { PlayOneShot(_ghostBigSound); }
    void PlayLittleGhostSound() { PlayOneShot(_ghostLittleSound); }
    void PlayScareCrowSound() { PlayOneShot(_scareCrowSound); }

    // The mini-games
    void Win() { PlayOneShot(win); }
    void PlayGrumpy() { PlayAny({_grumpy, _grumpy2}); }
    void PlayCardFlip() { PlayOneShot(_cardFlip); }
    void RotateCard() { PlayOneShot(rotateCard); }
    void FreezySounds() { PlayOneShot(frezy); }
    void ConfusionSounds() { PlayOneShot(confusion); }
    void Eat() { PlayOneShot(eat); }
    void Slap() { PlayOneShot(slap); }
    void PlayGetBubble() { PlayOneShot(_getBubble); }
    void PlayDropBubble() { PlayOneShot(_dropBubble); }
    void PlayCorrectSound() { PlayOneShot(_correctClip); }
    void PlayIncorrectSound() { PlayOneShot(_incorrectClip); }
    void PlaySoundsDamageFlower() { PlayOneShot(_damageFlower); }
    void PlaySoundsJumpFlower() { PlayAny(_jumpsFlower); }
    void PlayHitAMole() { PlayOneShot(_hitAMole); }

    // Public, so code outside the class can read or replace these clips; the next call plays the
    // new one.
    Ref<AudioClip> ground, coindSound, collectCloverSound, treeSound, wave;
    Ref<AudioClip> crabTrap, fishSound, bubble, pamkin, win;
    Ref<AudioClip> rotateCard, frezy, confusion, eat, slap;

private:
    void OnCreate() override;
    // Taking a list by const reference lets it accept both the braced pairs and the list fields.
    void PlayAny(const std::vector<Ref<AudioClip>>& clips);

    Ref<AudioClip> _buttonClip, _buttonShopOpen, _cut, _openMatroshka, _katusha;
    Ref<AudioClip> _kalinka, _soundOpenCandy, _laugh1, _laugh2, _canarySound;
    Ref<AudioClip> _kettleBubble, _kittyPurr, _ghostBigSound, _ghostLittleSound, _scareCrowSound;
    Ref<AudioClip> _grumpy, _grumpy2, _cardFlip, _getBubble, _dropBubble;
    Ref<AudioClip> _correctClip, _incorrectClip, _damageFlower, _hitAMole;
    // Variants of one sound. A list may have any length, and an empty one makes its method silent.
    std::vector<Ref<AudioClip>> _skeletons, _listOwl, _ghostSound, _jumpsFlower;
};

/// Makes the button on its object click. In a scene without an effect player it is silent.
class ClickButton : public Component {
public:
    void Describe(Fields& fields) override;

    // Reached in two ways: by the button's click, subscribed in `OnStart`, and by the action of
    // the same name.
    void OnClick();

private:
    void OnStart() override;
};
