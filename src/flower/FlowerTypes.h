#pragma once

/// The kinds of flower. Their names form catalogue ids and resource paths.
enum class FlowerType { None, Begoniya, Rose, Violet, Pion, Lily, Sleepy };

/// To the player: sprout, young, in bloom and seed.
enum class SizeFlower { Little, Loli, Big, Seed };

enum class SizePot { None, Big, Little, Water, BigWater };

/// The kind of a look, which is also the slot it is worn in. The numbers are stored.
enum class LooksType {
    None,
    Hat,
    Mouth,
    Neck,
    BackGround,
    Pot,
    LeftPot,
    RightPot,
    Style,
    Body,
    BackLeft,
    BackRight,
    PotDecaration,
    BackDecoration,
    CareProduct
};

/// The kinds of care that quests count.
enum class FlowerCareType {
    None,
    Combing,
    Compliment,
    Fertilizer,
    Flash,
    GoodMorning,
    GoodNight,
    Ground,
    Love,
    Say,
    Water,
    Weed
};

/// The looping moods of a model.
enum class IdleAnimationState { None, Idle, Happy, Sad, Sleep, Weed };

/// The one-shot reactions of a model.
enum class TriggerAnimationState {
    None,
    Happy,
    Sad,
    Click,
    Blush,
    Water,
    WakeUp,
    Simple,
    Sleep,
    Pet,
    Additional,
    TryWakeUp,
    Weed
};
