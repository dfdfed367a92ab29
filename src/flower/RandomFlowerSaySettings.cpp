/*
 * Narrows configured groups of text keys, reactions and idle states down to those that fit a
 * flower at this moment. A group contributes only when it declares the wanted type and all its
 * conditions hold. The three static functions walk the groups in their given order, apply that
 * test and gather the contents, leaving any choice among the results to the caller. Nothing is
 * kept between calls, so the hour, the rain and the flower's state are read anew each time.
 */
#include "flower/RandomFlowerSaySettings.h"

#include "economy/catalogue/Item.h"
#include "flower/FlowerObject.h"
#include "flower/view/BlueBackGround.h"
#include "platform/device/Clock.h"

namespace {

FlowerCareType CareTypeOf(SpecialNeedType need) {
    // The two enumerations name the same needs alike, apart from combing.
    if (need == SpecialNeedType::Camp) return FlowerCareType::Combing;
    // A name without a counterpart gives None and no error, so an enumerator renamed on one side
    // only would quietly stop matching.
    return ParseEnum<FlowerCareType>(EnumName(need)).value_or(FlowerCareType::None);
}

bool Wears(const FlowerObject& flower, const std::string& id) {
    return std::ranges::any_of(flower.ListEquipedProduct(), [&](const Ref<Item>& item) { return item->Id() == id; });
}

}  // namespace

void RandomSaySettings::Describe(Fields& fields) {
    fields.Required("saySettingsType", saySettingsType);
    fields.Optional("i1", i1);
    fields.Optional("i2", i2);
    fields.Optional("sizeFlower", sizeFlower);
    fields.Optional("specialNeed", specialNeed);
    fields.Optional("ids", ids).Names("catalogue id");
    fields.Optional("b1", b1);
    fields.Check(saySettingsType != SaySettingsType::None, "a condition needs a kind");
}

bool RandomSaySettings::IsSuitable(const FlowerObject& flower) const {
    // Both ends count and the range does not wrap. As hours, 8 to 11 lasts until 11:59, while 22
    // to 5 matches nothing, so a night across midnight takes two groups.
    const auto within = [this](int value) { return i1 <= value && value <= i2; };
    switch (saySettingsType) {
        case SaySettingsType::Time: return within(Clock::LocalNow().hour);
        case SaySettingsType::FlowerSize: return std::ranges::count(sizeFlower, flower.SizeFlowe()) > 0;
        // The fraction is cut off, so 49.9 counts as 49 and the ranges 0 to 49 and 50 to 100 leave
        // no gap.
        case SaySettingsType::HappyProgress: return within(static_cast<int>(flower.PercentHappyness()));
        case SaySettingsType::SpecialActivateNeed: return flower.IsDue(CareTypeOf(specialNeed));
        case SaySettingsType::Rain: return BlueBackGround::instance && BlueBackGround::instance->IsRain();
        case SaySettingsType::Item:
            // With `b1` set, all the ids must be worn; without it, none may be. An empty list
            // holds either way.
            return std::ranges::all_of(ids, [&](const std::string& id) { return Wears(flower, id) == b1; });
        // Without a model the condition fails for both values of `b1`.
        case SaySettingsType::Sleep: return flower.CurrentAnimation() && flower.IsSleep() == b1;
        case SaySettingsType::None: break;
    }
    return false;
}

void AnimationStateInfo::Describe(Fields& fields) {
    fields.Required("animationTrigger", animationTrigger);
    fields.Optional("animationStates", animationStates);
}

void IdleStateInfo::Describe(Fields& fields) {
    fields.Required("key", key);
    fields.Required("state", state);
}

void RandomFlowerSaySettings::Describe(Fields& fields) {
    fields.Required("randomFlowerSayTypes", _randomFlowerSayTypes);
    fields.Optional("localizeKeys", _localizeKeys).Names("text key");
    fields.Optional("animationStateInfo", _animationStateInfo);
    fields.Optional("idleStateInfo", _idleStateInfo);
    fields.Optional("listSaySettings", _listSaySettings);
}

bool RandomFlowerSaySettings::ContainsType(RandomFlowerSayType type) const {
    return std::ranges::count(_randomFlowerSayTypes, type) > 0;
}

bool RandomFlowerSaySettings::IsSuitable(const FlowerObject& flower) const {
    // A group without conditions suits every flower.
    return std::ranges::all_of(_listSaySettings,
                               [&](const RandomSaySettings& rule) { return rule.IsSuitable(flower); });
}

bool RandomFlowerSaySettings::Provides(RandomFlowerSayType type, const FlowerObject& flower) const {
    return ContainsType(type) && IsSuitable(flower);
}

std::vector<std::string> RandomFlowerSaySettings::ActualSays(const List& groups, const FlowerObject& flower) {
    std::vector<std::string> keys;
    for (const RandomFlowerSaySettings& group : groups) {
        if (!group.Provides(RandomFlowerSayType::Text, flower)) continue;
        // Repeats are kept: a key listed in two suitable groups appears twice in the result.
        keys.insert(keys.end(), group._localizeKeys.begin(), group._localizeKeys.end());
    }
    return keys;
}

std::vector<AnimationStateInfo> RandomFlowerSaySettings::ActualAnimations(const List& groups,
                                                                          const FlowerObject& flower) {
    std::vector<AnimationStateInfo> animations;
    for (const RandomFlowerSaySettings& group : groups) {
        // The reaction is optional in the settings, so a group may declare the type and still have
        // none to offer.
        if (group._animationStateInfo.animationTrigger == TriggerAnimationState::None) continue;
        if (!group.Provides(RandomFlowerSayType::AdditionalAnimation, flower)) continue;
        animations.push_back(group._animationStateInfo);
    }
    return animations;
}

std::vector<IdleStateInfo> RandomFlowerSaySettings::ActualIdleStates(const List& groups, const FlowerObject& flower) {
    std::vector<IdleStateInfo> states;
    for (const RandomFlowerSaySettings& group : groups) {
        if (!group.Provides(RandomFlowerSayType::IdleAnimaation, flower)) continue;
        states.insert(states.end(), group._idleStateInfo.begin(), group._idleStateInfo.end());
    }
    return states;
}
