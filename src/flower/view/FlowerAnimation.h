#pragma once

#include <array>
#include <string>
#include <vector>

#include "flower/FlowerTypes.h"
#include "flower/RandomFlowerSaySettings.h"
#include "platform/scene/Component.h"

class ActivateObjectByAnimation;
class Animator;
class AudioClip;
class AudioSource;
class BoxCollider;
class CharacterRenderer;
class CharacterSkin;
class FlowerCurls;
class FlowerScratchController;
class FlowerObject;
class Sprite;
class SpriteRenderer;

/// The view of one flower model: a looping mood, and reactions that may block all others while they play.
/// Its looks, tint, anchors and sound are in FlowerPresentation.cpp.
class FlowerAnimation : public Component {
public:
    using IdleAnimationState = ::IdleAnimationState;
    using TriggerAnimationState = ::TriggerAnimationState;

    /// One variant of a reaction.
    struct AnimationSettings {
        void Describe(Fields& fields);
        Ref<AudioClip> GetRandomClip() const;

        /// A label for authors.
        std::string nameAnimation;
        /// How long it blocks.
        float timeAnimation = 0;
        std::vector<Ref<AudioClip>> clips;
    };

    /// The variant index that asks for a random one.
    static constexpr int ANY_VARIANT = -1;

    /// A reaction of any flower begins.
    static inline Event<FlowerObject*, TriggerAnimationState> OnTriggerAnimation;
    Event<TriggerAnimationState> OnFlowerAnimation;
    /// A worn look's picture was put on this model.
    Event<> UpdateFlowerSprite;

    void Describe(Fields& fields) override;

    /// Binds the model to its flower, wears its looks and follows their changes.
    void Init(FlowerObject* flower);
    const Ref<FlowerObject>& CurrentFlower() const { return _currentFlower; }
    SizeFlower SizeFlowe() const { return _sizeFlowe; }
    const Ref<FlowerScratchController>& Weeds() const { return _flowerScratchController; }
    /// Empty on a model without curls.
    const Ref<FlowerCurls>& Curls() const { return _flowerCurls; }

    // Moods and reactions

    IdleAnimationState CurrentState() const { return _currentState; }
    /// False while a blocking reaction plays.
    bool CanUseAnimation() const { return _canUseAnimation; }
    /// Sets the mood. Unless `ignoreState` is set, a sleeping flower keeps the one it has.
    void StartIdleAnimation(IdleAnimationState state, bool ignoreState = false);
    /// A reaction that counts as attention, and so keeps a sleepy flower awake.
    void ActivateAnimation(TriggerAnimationState state, bool withBlock, int indexAnimation = ANY_VARIANT);
    /// Only Additional, TryWakeUp and Weed heed the index; one outside their list plays nothing.
    void StartAnimation(TriggerAnimationState state, bool withBlock, int indexAnimation = ANY_VARIANT);
    void OnClickFlower() { Click(); }
    void Click();
    void PetFlower();
    /// Falls asleep, if it is before eight in the morning or the kind is a sleepy one.
    void ActivateSleepAnimation();
    void ResetSleepTimer() { _currentTimeSleep = 0; }
    void ShowDemoAnimation();
    void CheckIdleState();
    /// The reaction that matches the mood.
    TriggerAnimationState GetAnimationByIdle() const;
    const std::vector<AnimationSettings>& GetListAnimationByType(TriggerAnimationState state) const;
    // What the model's own groups provide now.
    std::vector<AnimationStateInfo> GetActualAnimation() const;
    std::vector<std::string> GetActualListSays() const;

    // Looks

    void UpdateSprite(LooksType type);
    void UpdateFlowerDecoration(LooksType type, Ref<Sprite> sprite, Vec3 position, Vec3 eulerAngle, Vec3 scale,
                                bool isMirror);
    void SetAlphaClothes(float alpha);
    void ChangeColor(Color color);
    void SetTexture(Ref<CharacterSkin> texture);
    /// Makes every layer of the model take the tint and the style.
    void CollectRenderers();
    /// The worn picture for Hat, Mouth and Neck, the anchor for Body, and nothing for other slots.
    Ref<SceneObject> GetPoint(LooksType type) const;
    /// Lays the tap areas over this model, which has just been put on show.
    void SelectFlower();

    // Sound

    void Mute(bool mute);
    void PlaySound(Ref<AudioClip> clip);
    void OnChangeSoundSettings();

private:
    static constexpr std::size_t REACTION_COUNT = static_cast<std::size_t>(TriggerAnimationState::Weed) + 1;

    /// A point that moves, turns and scales with a layer of the model.
    struct Anchor {
        Ref<SceneObject> point;
        Ref<CharacterRenderer> follow;
    };

    void DescribePresentation(Fields& fields);
    void OnCreate() override;
    void OnEnable() override;
    void OnStart() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnLateUpdate() override;

    Routine PlayDemos();
    Routine SleepAfterStart();
    /// Plays a variant, or a random one, and answers which it was and how long it blocks.
    std::pair<int, float> PlayReaction(TriggerAnimationState state, int variant);
    void Block(float seconds);
    /// The reaction to a tap or a stroke; `awake` is the one of a flower that is awake and willing.
    TriggerAnimationState AnswerTouch(TriggerAnimationState awake);

    Ref<SpriteRenderer> Clothes(LooksType type) const;
    void WearStyle();
    void PlaceAnchors();

    Ref<Animator> _animation;
    Ref<AudioSource> _source;
    Ref<FlowerScratchController> _flowerScratchController;
    Ref<FlowerCurls> _flowerCurls;
    Ref<ActivateObjectByAnimation> _activateObjectByAnimation;
    Ref<SceneObject> _loveParticle;
    Ref<SceneObject> _sleepParticle;
    /// By reaction.
    std::array<std::vector<AnimationSettings>, REACTION_COUNT> _variants;
    std::vector<Ref<AudioClip>> _audioPet;
    RandomFlowerSaySettings::List _listFlowerSaySettings;
    bool _clickWhenSad = true;
    int _countForWakeUp = 1;
    float _timeForCheck = 1;
    float _timeForSleep = 120;

    SizeFlower _sizeFlowe = SizeFlower::Little;
    std::vector<Ref<CharacterRenderer>> _listColoring;
    Ref<BoxCollider> _bodyCollider;
    Ref<BoxCollider> _headCollider;
    Ref<SpriteRenderer> _spriteHat;
    Ref<SpriteRenderer> _spriteMouth;
    Ref<SpriteRenderer> _spriteNeck;
    bool _canEquipItem = true;
    Anchor _hat;
    Anchor _mouth;
    Anchor _neck;
    Anchor _body;
    bool _changeDecoratePosition = false;
    Vec3 _scaleNormalSkin{0};

    Ref<FlowerObject> _currentFlower;
    IdleAnimationState _currentState = IdleAnimationState::None;
    bool _canUseAnimation = true;
    int _currentCountForWakeUp = 1;
    float _currentTime = 0;
    float _currentTimeSleep = 0;
    RoutineHandle _demoAnimation;
    Color _currentColor = Color::Clear();
    bool _mute = false;
};
