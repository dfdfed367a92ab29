#pragma once

#include <optional>
#include <string>
#include <vector>

#include "care/CooldownSettings.h"
#include "flower/FlowerTypes.h"
#include "flower/RandomFlowerSaySettings.h"
#include "platform/content/Resources.h"
#include "platform/scene/Math.h"

class Sprite;

/// An income band. It covers happiness above `percent`, up to and including the next band's.
struct RewardSunlight {
    void Describe(Fields& fields);

    float percent = 0;
    int countSunlight = 0;
};

/// One growth level.
struct GrowupSettings {
    void Describe(Fields& fields);

    /// The template of the model.
    std::string look;
    SizeFlower size = SizeFlower::Little;
    SizePot sizePot = SizePot::None;
    /// The total growth time, in seconds, at which the flower leaves this level.
    float timeForGrowup = 0;
};

/// All that is authored about one kind of flower: its pace, income, needs and lines.
struct Flower {
    void Describe(Fields& fields);

    bool IsSilenceFlower(SizeFlower size) const;

    // What the kind's groups provide for a flower now.
    std::vector<std::string> GetActualListSays(const FlowerObject& flower) const;
    std::vector<AnimationStateInfo> GetActualAnimation(const FlowerObject& flower) const;
    std::vector<IdleStateInfo> GetActualIdleAnimation(const FlowerObject& flower) const;

    float GetSumTimeByCurrentLevel(int level) const;
    /// The level's threshold; 0 below the first level.
    float GetTimeByCurrentLevel(int level) const;
    /// One second short of leaving the first level of this size; 0 when no level has it.
    float GetTimeForGrowUp(SizeFlower size) const;
    int GetLevelBySize(SizeFlower size) const;

    // A localized line from one of the pools; empty when the pool is.
    std::string GetRandomTextHello() const { return RandomText(sayHello); }
    std::string GetRandomTextHelloFromLongTime() const { return RandomText(sayHelloFromLongTime); }
    std::string GetRandomTextOnClick() const { return RandomText(sayOnClick); }
    std::string GetRandomTextOnTryWakeUp() const { return RandomText(sayOnTryWakeUp); }
    std::string GetRandomTextOnWakeUp() const { return RandomText(sayOnWakeUp); }
    static std::string RandomText(const std::vector<std::string>& keys);

    FlowerType flowerType = FlowerType::None;
    /// The stem of the flower's storage keys.
    std::string nameFlower;
    float deltaTimeByReduceHappiness = 0;
    float pointByReduceHappiness = 0;
    /// At least four, ascending. The last one only closes the top band.
    std::vector<RewardSunlight> arrayReward;
    /// The income period.
    float timeForCalculate = 0;
    float minPercentForGrowup = 0;
    std::vector<GrowupSettings> growupSettings;

    BaseCooldownSettings baseWaterSettings;
    BaseCooldownSettings baseComplimentSettings;
    BaseCooldownSettings baseLoveSettings;
    CooldownWithItemSettings baseFertilizerSettings;
    CooldownWithItemSettings baseWeedsSettings;
    CooldownByTimeSettings baseGoodNightSettings;
    CooldownByTimeSettings baseGoodMorningSettings;
    CooldownByTimeSettings baseSaySettings;
    CooldownWithItemSettings baseFlashSettings;
    std::optional<CooldownWithItemSettings> baseGroundSettings;
    std::optional<CooldownWithItemSettings> baseCombingSettings;

    /// The tint of an unhappy flower whose style has none of its own.
    Color colorFlower;
    Ref<Sprite> imageLittleFlower;
    /// The same portrait with tears, for a game she has lost.
    Ref<Sprite> imageGlumFlower;
    bool isSleepyFlower = false;

    RandomFlowerSaySettings::List listFlowerSaySettings;
    std::vector<SizeFlower> silenceFlower;
    std::vector<std::string> sayHello;
    std::vector<std::string> sayHelloFromLongTime;
    std::vector<std::string> sayOnClick;
    std::vector<std::string> sayOnTryWakeUp;
    std::vector<std::string> sayOnWakeUp;
};

/// The content file that holds a `Flower`.
class FlowerSettings : public Settings {
public:
    void Describe(Fields& fields) override { flowerSettings.Describe(fields); }

    Flower flowerSettings;
};
