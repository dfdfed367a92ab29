/*
 * Loads and validates what is authored about one kind of flower, then answers questions about it.
 * The Describe methods name the content fields and state the checks that the running flower relies
 * on, so its arithmetic need not test for zero periods or unordered bands. The growth queries all
 * read the list of levels, either by index or by the first level of a given size. Spoken lines are
 * stored as text keys and become text only when one is picked.
 */
#include "flower/Flower.h"

#include "core/localization/LocalizationManager.h"
#include "platform/device/Random.h"
#include "platform/graphics/Sprite.h"

namespace {

// Looks for a neighbouring pair whose left value is greater than or equal to the right one, and
// passes when there is none. So 10, 20, 30 passes and 10, 20, 20 fails; a list of one record or
// none passes.
template <class Record>
bool RisesStrictly(const std::vector<Record>& records, float Record::*member) {
    return std::ranges::adjacent_find(records, std::greater_equal(), member) == records.end();
}

}  // namespace

void RewardSunlight::Describe(Fields& fields) {
    fields.Required("percent", percent);
    fields.Optional("countSunlight", countSunlight);
}

void GrowupSettings::Describe(Fields& fields) {
    fields.Required("look", look).Names("template");
    fields.Required("size", size);
    fields.Required("sizePot", sizePot);
    fields.Required("timeForGrowup", timeForGrowup);
    // The first level starts at 0, so its progress is divided by this very value.
    fields.Check(timeForGrowup > 0, "timeForGrowup must be positive");
}

void Flower::Describe(Fields& fields) {
    fields.Required("flowerType", flowerType);
    fields.Required("nameFlower", nameFlower);
    fields.Required("deltaTimeByReduceHappiness", deltaTimeByReduceHappiness);
    fields.Required("pointByReduceHappiness", pointByReduceHappiness);
    fields.Required("arrayReward", arrayReward);
    fields.Required("timeForCalculate", timeForCalculate);
    fields.Required("minPercentForGrowup", minPercentForGrowup);
    fields.Required("growupSettings", growupSettings);
    // Income is divided by timeForCalculate, and FlowerObject::CheckTimer cuts long ticks into
    // steps of deltaTimeByReduceHappiness, so neither may be zero.
    fields.Check(deltaTimeByReduceHappiness > 0 && timeForCalculate > 0, "the periods must be positive");
    // FlowerObject::Mood reads the fourth entry, and the income search needs each entry's percent
    // to lie below the next one's.
    fields.Check(arrayReward.size() >= 4 && RisesStrictly(arrayReward, &RewardSunlight::percent),
                 "there must be four or more income bands, by rising percent");
    // The progress within a level is divided by the gap between its time and the one before, so
    // two equal times would divide by zero.
    fields.Check(RisesStrictly(growupSettings, &GrowupSettings::timeForGrowup), "the levels' times must rise");

    fields.Required("baseWaterSettings", baseWaterSettings);
    fields.Required("baseComplimentSettings", baseComplimentSettings);
    fields.Required("baseLoveSettings", baseLoveSettings);
    fields.Required("baseFertilizerSettings", baseFertilizerSettings);
    fields.Required("baseWeedsSettings", baseWeedsSettings);
    fields.Required("baseGoodNightSettings", baseGoodNightSettings);
    fields.Required("baseGoodMorningSettings", baseGoodMorningSettings);
    fields.Required("baseSaySettings", baseSaySettings);
    fields.Required("baseFlashSettings", baseFlashSettings);
    // These two may be missing; a flower of such a kind is then created without the matching need.
    fields.Optional("baseGroundSettings", baseGroundSettings);
    fields.Optional("baseCombingSettings", baseCombingSettings);

    fields.Optional("colorFlower", colorFlower);
    fields.Required("imageLittleFlower", imageLittleFlower);
    fields.Required("imageGlumFlower", imageGlumFlower);
    fields.Optional("isSleepyFlower", isSleepyFlower);

    fields.Optional("listFlowerSaySettings", listFlowerSaySettings);
    fields.Optional("silenceFlower", silenceFlower);
    fields.Optional("sayHello", sayHello).Names("text key");
    fields.Optional("sayHelloFromLongTime", sayHelloFromLongTime).Names("text key");
    fields.Optional("sayOnClick", sayOnClick).Names("text key");
    fields.Optional("sayOnTryWakeUp", sayOnTryWakeUp).Names("text key");
    fields.Optional("sayOnWakeUp", sayOnWakeUp).Names("text key");
}

bool Flower::IsSilenceFlower(SizeFlower size) const {
    return std::ranges::count(silenceFlower, size) > 0;
}

std::vector<std::string> Flower::GetActualListSays(const FlowerObject& flower) const {
    return RandomFlowerSaySettings::ActualSays(listFlowerSaySettings, flower);
}

std::vector<AnimationStateInfo> Flower::GetActualAnimation(const FlowerObject& flower) const {
    return RandomFlowerSaySettings::ActualAnimations(listFlowerSaySettings, flower);
}

std::vector<IdleStateInfo> Flower::GetActualIdleAnimation(const FlowerObject& flower) const {
    return RandomFlowerSaySettings::ActualIdleStates(listFlowerSaySettings, flower);
}

float Flower::GetSumTimeByCurrentLevel(int level) const {
    float sum = 0;
    for (int each = 0; each <= level; ++each) sum += GetTimeByCurrentLevel(each);
    return sum;
}

// Callers ask for level - 1 to learn where a level starts, so -1 has to give 0 for the first one.
// An index past the last level makes at() throw.
float Flower::GetTimeByCurrentLevel(int level) const {
    return level < 0 ? 0 : growupSettings.at(level).timeForGrowup;
}

// A threshold of 300 gives 299. FlowerObject::HardChangeFlower takes the 0 for an unknown size as
// a refusal.
float Flower::GetTimeForGrowUp(SizeFlower size) const {
    const auto level = std::ranges::find(growupSettings, size, &GrowupSettings::size);
    return level == growupSettings.end() ? 0 : level->timeForGrowup - 1;
}

// An unknown size gives 0, the same as the first level, so a caller that must tell them apart
// checks GetTimeForGrowUp first.
int Flower::GetLevelBySize(SizeFlower size) const {
    const auto level = std::ranges::find(growupSettings, size, &GrowupSettings::size);
    return level == growupSettings.end() ? 0 : static_cast<int>(level - growupSettings.begin());
}

// The empty pool is handled before Random::Pick, which needs something to pick from.
std::string Flower::RandomText(const std::vector<std::string>& keys) {
    return keys.empty() ? std::string() : LocalizationManager::Get(Random::Pick(keys));
}

REGISTER_SETTINGS(FlowerSettings);
