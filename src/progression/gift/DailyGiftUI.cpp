/*
 * Shows the days of the gift's cycle as cards, and the countdown to the next claim. `Show` fills
 * the cards before the container appears and then follows `GiftReward::OnUpdateUI`, so a claim or
 * the end of the countdown refills them until `Hide` unsubscribes. A press on a card goes straight
 * to `GiftReward`, whose event brings the new state back through `Init`.
 */
#include "progression/gift/DailyGiftUI.h"

#include "core/ExtensionMethods.h"
#include "core/localization/LocalizationManager.h"
#include "economy/rewards/RewardViews.h"
#include "platform/widgets/Label.h"
#include "progression/gift/GiftReward.h"
#include "ui/pools/MiniPoolMono.h"

namespace {

// `day` counts from 0. With 2 as the current day, 0 and 1 are `Taken`, 3 and later are `None`, and
// 2 is `Take` or `Time` depending on the countdown. Once the cycle wraps to 0, no day is `Taken`.
StatusReward StatusOf(int day, const GiftReward& gift) {
    if (day < gift.CurrentDay()) return StatusReward::Taken;
    if (day > gift.CurrentDay()) return StatusReward::None;
    return gift.CanGetReward() ? StatusReward::Take : StatusReward::Time;
}

}  // namespace

void DailyReward::Describe(Fields& fields) {
    fields.Required("count", _count);
    fields.Required("rewardPool", _rewardPool);
    fields.Required("getReward", _getReward);
    fields.Required("holderGetReward", _holderGetReward);
    fields.Required("holderNotGetReward", _holderNotGetReward);
    fields.Required("buttonGetReward", _buttonGetReward);
    fields.Required("timeGetNextReward", _timeGetNextReward);
    fields.Action("GetReward", &DailyReward::GetReward);
}

void DailyReward::InitReward(const std::vector<Reward>& rewardInfos, int day, StatusReward status) {
    _count->SetText(LocalizationManager::WithLineBreaks(LocalizationManager::Format("Day_Card", day)));
    _getReward->SetActive(status == StatusReward::Taken);
    _holderGetReward->SetActive(status == StatusReward::Taken);
    _holderNotGetReward->SetActive(status != StatusReward::Taken);
    // `None` passes neither this test nor the next, so a later day has only `_holderNotGetReward`
    // switched on.
    _buttonGetReward->SetActive(status == StatusReward::Take);
    _timeGetNextReward->SetActive(status == StatusReward::Time);
    _rewardPool->Refill(_listRewardUI, rewardInfos.size(),
                        [&](RewardUI& cell, std::size_t index) { cell.SetReward(rewardInfos[index]); });
}

void DailyReward::GetReward() {
    GiftReward::insatnce->GiveReward();
}

void DailyGiftUI::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Required("poolDaily", _poolDaily);
}

void DailyGiftUI::Show() {
    Init();
    GiftReward::OnUpdateUI.Add(this, &DailyGiftUI::Init);
    _container->SetActive(true);
}

void DailyGiftUI::Hide() {
    GiftReward::OnUpdateUI.RemoveAll(this);
    _container->SetActive(false);
}

void DailyGiftUI::Init() {
    const GiftReward& gift = *GiftReward::insatnce;
    _poolDaily->Refill(_listReward, gift.listDays.size(), [&](DailyReward& card, std::size_t index) {
        // The status is worked out from the index, which starts at 0, while the card prints 1 for
        // that first day.
        const int day = static_cast<int>(index);
        card.InitReward(gift.listDays[index].ListReward(), day + 1, StatusOf(day, gift));
    });
}

/// The time left until the next gift.
class TimerReward : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("timer", _timer); }

private:
    void OnEnable() override { OnUpdate(); }
    void OnUpdate() override {
        const float timeLeft = GiftReward::insatnce->TimeLeft();
        // When the time is up, the last text is left as it was.
        if (timeLeft > 0) _timer->SetText(ExtensionMethods::SecondsToTime(timeLeft));
    }

    Ref<Label> _timer;
};

REGISTER_COMPONENT(DailyReward);
REGISTER_COMPONENT(DailyGiftUI);
REGISTER_COMPONENT(TimerReward);
