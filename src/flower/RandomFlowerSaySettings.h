#pragma once

#include <string>
#include <vector>

#include "flower/FlowerTypes.h"

class Fields;
class FlowerObject;

/// What a group provides.
enum class RandomFlowerSayType { None, Text, AdditionalAnimation, IdleAnimaation };

enum class SaySettingsType { None, Time, FlowerSize, HappyProgress, SpecialActivateNeed, Rain, Item, Sleep };

/// A need as conditions name it; `Camp` is the combing need.
enum class SpecialNeedType {
    None,
    Water,
    Compliment,
    Love,
    Fertilizer,
    Weed,
    GoodMorning,
    GoodNight,
    Say,
    Flash,
    Ground,
    Camp
};

/// One condition on a flower. Each kind reads only the fields it needs.
struct RandomSaySettings {
    void Describe(Fields& fields);
    bool IsSuitable(const FlowerObject& flower) const;

    SaySettingsType saySettingsType = SaySettingsType::None;
    /// The lowest and highest hour or happiness, both included.
    int i1 = 0;
    int i2 = 0;
    std::vector<SizeFlower> sizeFlower;
    SpecialNeedType specialNeed = SpecialNeedType::None;
    std::vector<std::string> ids;
    /// Whether the items must be worn, or the flower asleep.
    bool b1 = false;
};

/// A reaction, and those of its variants that a flower may play unprompted.
struct AnimationStateInfo {
    void Describe(Fields& fields);

    TriggerAnimationState animationTrigger = TriggerAnimationState::None;
    std::vector<int> animationStates;
};

/// A value for one of the animator's floats.
struct IdleStateInfo {
    void Describe(Fields& fields);

    std::string key;
    int state = 0;
};

/// Lines, idle reactions and animator values that apply only while all of the group's conditions hold.
class RandomFlowerSaySettings {
public:
    using List = std::vector<RandomFlowerSaySettings>;

    void Describe(Fields& fields);

    bool ContainsType(RandomFlowerSayType type) const;
    bool IsSuitable(const FlowerObject& flower) const;

    // What the groups that suit the flower now provide, in list order.
    static std::vector<std::string> ActualSays(const List& groups, const FlowerObject& flower);
    static std::vector<AnimationStateInfo> ActualAnimations(const List& groups, const FlowerObject& flower);
    static std::vector<IdleStateInfo> ActualIdleStates(const List& groups, const FlowerObject& flower);

private:
    bool Provides(RandomFlowerSayType type, const FlowerObject& flower) const;

    std::vector<RandomFlowerSayType> _randomFlowerSayTypes;
    std::vector<std::string> _localizeKeys;
    AnimationStateInfo _animationStateInfo;
    std::vector<IdleStateInfo> _idleStateInfo;
    std::vector<RandomSaySettings> _listSaySettings;
};
