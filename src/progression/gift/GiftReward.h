#pragma once

#include "platform/scene/Component.h"
#include "progression/wheel/RewardWeight.h"

/// One day of the gift's cycle. What its card shows is listed apart from what can be drawn.
struct GiftDays {
    void Describe(Fields& fields);

    void InitReward() { _listReward = std::vector<Reward>(listRewardInfo.begin(), listRewardInfo.end()); }
    const std::vector<Reward>& ListReward() const { return _listReward; }

    std::vector<RewardWeight> listReward;
    std::vector<RewardInfo> listRewardInfo;

private:
    std::vector<Reward> _listReward;
};

/// One free item every 24 hours, from a cycle of days that only a claim moves on. The clock's `StopWatch` keeps the
/// countdown and the day.
class GiftReward : public Component {
public:
    static inline Ref<GiftReward> insatnce;
    /// Raised after a claim, and when the countdown has run out.
    static inline Event<> OnUpdateUI;
    /// Raised last by a claim, with what it gave.
    static inline Event<const Item&> OnGiveReward;

    std::vector<GiftDays> listDays;

    void Describe(Fields& fields) override;

    bool CanGetReward() const { return TimeLeft() <= 0; }
    float TimeLeft() const;
    /// The index of the day that is claimed next. A stored day beyond the list starts the cycle again.
    int CurrentDay() const;
    void GiveReward();
    /// A catalogue id drawn by weight; empty when there is no such day.
    std::string GetRandomRewardByDay(int day) const;

private:
    void OnCreate() override;
    void OnUpdate() override;

    float _timeCooldown = 86400;
    /// The views have been told that this countdown is over.
    bool _endCooldown = false;
};
