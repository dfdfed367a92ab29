/*
 * Decides when the gift can be claimed, draws it by weight and moves the cycle on. The countdown
 * and the day live in the stopwatch of `TimerSystem`, and the component adds the settings and one
 * flag. `GiveReward` changes the clock, hands over the item and saves before it tells the views.
 */
#include "progression/gift/GiftReward.h"

#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "platform/device/Random.h"

REGISTER_COMPONENT(GiftReward);

void GiftDays::Describe(Fields& fields) {
    fields.Required("listReward", listReward);
    fields.Check(std::ranges::count(listReward, "", &RewardWeight::product) == 0, "a gift's candidate needs a product");
    fields.Required("listRewardInfo", listRewardInfo);
}

void GiftReward::Describe(Fields& fields) {
    fields.Required("listDays", listDays);
    fields.Optional("timeCooldown", _timeCooldown);
    fields.Check(_timeCooldown > 0, "timeCooldown must be positive");
}

void GiftReward::OnCreate() {
    insatnce = this;
    for (GiftDays& day : listDays) day.InitReward();
}

void GiftReward::OnUpdate() {
    // The flag is set only once the countdown is over, so the event does not repeat on each
    // update.
    if (CanGetReward() && !std::exchange(_endCooldown, true)) OnUpdateUI.Raise();
}

float GiftReward::TimeLeft() const {
    return TimerSystem::instance->stopWatch.GetTimeReward();
}

int GiftReward::CurrentDay() const {
    const int day = TimerSystem::instance->stopWatch.GetCurrentRewardDay();
    return day >= 0 && day < std::ssize(listDays) ? day : 0;
}

std::string GiftReward::GetRandomRewardByDay(int day) const {
    if (day < 0 || day >= std::ssize(listDays)) return {};
    const std::vector<RewardWeight>& candidates = listDays[day].listReward;
    const std::size_t drawn = IndexOfRoll(candidates, Random::Range(0.f, static_cast<float>(TotalWeight(candidates))));
    return drawn < candidates.size() ? candidates[drawn].product : std::string();
}

void GiftReward::GiveReward() {
    if (!CanGetReward()) return;
    _endCooldown = false;
    const int day = CurrentDay();
    const Ref<Item> item = ProductConfig::Instance().GetProduct(GetRandomRewardByDay(day));
    // Nothing has been written to the clock yet, so without an item the gift stays claimable on
    // the same day.
    if (!item) return;

    TimerSystem& clock = *TimerSystem::instance;
    clock.stopWatch.SetTimeReward(_timeCooldown);
    // With 7 days, day 6 is followed by day 0.
    clock.stopWatch.SetCurrentRewardDay((day + 1) % static_cast<int>(listDays.size()));
    MarketController::BuyProduct(*item, true);
    // The claim must reach the disk together with the item, and with the time stamp that the countdown counts from.
    clock.Save();
    OnUpdateUI.Raise();
    // The day must have moved on by now, because `DaylyGiftUI` finds the received day by counting
    // one back from it.
    OnGiveReward.Raise(*item);
}
