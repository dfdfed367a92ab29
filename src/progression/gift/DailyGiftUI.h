#pragma once

#include "economy/rewards/Reward.h"
#include "platform/scene/Component.h"

class Label;
class MiniPoolMono;
class RewardUI;

/// The next day is `Time` while the countdown runs and `Take` after it; later days are `None`.
enum class StatusReward { None, Taken, Time, Take };

/// The card of one gift day.
class DailyReward : public Component {
public:
    void Describe(Fields& fields) override;

    void InitReward(const std::vector<Reward>& rewardInfos, int day, StatusReward status);
    void GetReward();

private:
    Ref<Label> _count;
    Ref<MiniPoolMono> _rewardPool;
    Ref<SceneObject> _getReward;
    Ref<SceneObject> _holderGetReward;
    Ref<SceneObject> _holderNotGetReward;
    Ref<SceneObject> _buttonGetReward;
    Ref<SceneObject> _timeGetNextReward;
    std::vector<Ref<RewardUI>> _listRewardUI;
};

/// The day window's tab of the gift: a card for each day of the cycle.
class DailyGiftUI : public Component {
public:
    static inline Ref<DailyGiftUI> Instance;

    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void Init();

private:
    void OnCreate() override { Instance = this; }

    Ref<SceneObject> _container;
    Ref<MiniPoolMono> _poolDaily;
    std::vector<Ref<DailyReward>> _listReward;
};
