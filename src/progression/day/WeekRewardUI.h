#pragma once

#include "economy/rewards/Reward.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class MiniPoolMono;
class RewardUI;
class UpdateUIAnimator;

/// One day of the streak; the last one is the chest.
class DailyStatusUI : public Component {
public:
    Event<> OnClickReward;

    void Describe(Fields& fields) override;

    void SetDay(int day);
    void LastDay(bool value);
    /// Marks a day that has passed.
    void CurrentDay(bool value);
    void CompleteDay(bool value);
    void WeekStatus(RewardStatus status);
    void ShowReward(const std::vector<Reward>& rewards);
    void ClickReward() { OnClickReward.Raise(); }

private:
    Ref<Image> _complete;
    Ref<Image> _currentDay;
    Ref<Image> _progressDay;
    std::vector<Ref<Label>> _listDay;
    Ref<SceneObject> _lastDayHolder;
    Ref<SceneObject> _completeHolder;
    Ref<SceneObject> _chestClose;
    Ref<SceneObject> _chestOpen;
    Ref<UpdateUIAnimator> _updateUIAnimator;
    Ref<MiniPoolMono> _poolReward;
    std::vector<Ref<RewardUI>> _listRewardUI;
    bool _isLastDay = false;
};

/// The days of the streak. A press on any of them is a press on the chest.
class WeekRewardUI : public Component {
public:
    Event<> OnClickReward;

    void Describe(Fields& fields) override { fields.Required("poolDailyComplete", _poolDailyComplete); }

    void UpdateUI(int countDay, int currenDay, int completeDay, RewardStatus weekRewardStatus,
                  const std::vector<Reward>& rewards);
    void ClickReward() { OnClickReward.Raise(); }

private:
    Ref<MiniPoolMono> _poolDailyComplete;
    std::vector<Ref<DailyStatusUI>> _listDailyStatusUI;
};
