#pragma once

#include "economy/rewards/Reward.h"
#include "platform/scene/Component.h"

class Image;
class Label;
class MiniPoolMono;
class ProgressWithTextUI;
class Quest;
class WeekRewardUI;

/// A reward to press, with a marker for each of its states.
class RewardButtonUI : public Component {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override;

    void Init(const Reward& reward);
    void ChangeStatus(RewardStatus status);
    void Click() { OnClick.Raise(); }

private:
    Ref<Image> _icon;
    Ref<Label> _count;
    Ref<SceneObject> _avaible;
    Ref<SceneObject> _notAvaible;
    Ref<SceneObject> _received;
};

/// The row of one quest, which follows that quest's progress.
class QuestUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(Quest& quest);

private:
    void OnCreate() override { rewardButtonUI->OnClick.Add(this, &QuestUI::Claim); }
    void Refresh(Quest* quest);
    void Claim();

    std::vector<Ref<Image>> _listIcon;
    Ref<ProgressWithTextUI> _progressWithTextUI;
    Ref<Label> _questText;
    Ref<RewardButtonUI> rewardButtonUI;
    Event<> _onClaim;
    Ref<Quest> _quest;
};

/// The offer of one more quest for a video, which stands after the rows.
class AdsDailyQuestUI : public Component {
public:
    Event<> OnClick;

    void Describe(Fields& fields) override { fields.Action("Click", &AdsDailyQuestUI::Click); }

    void ActivateBlock(bool value);
    void Click() { OnClick.Raise(); }
};

/// The day window's tab of quests. It keeps up with the controller while it is closed, too.
class DailyQuestsUI : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowDailyQuest();
    void HideDailyQuest();

private:
    void OnCreate() override;
    void OnStart() override { RebuildRows(); }
    void RebuildRows();
    void RefreshWeek();

    Ref<MiniPoolMono> _miniPoolMono;
    Ref<SceneObject> _holder;
    Ref<WeekRewardUI> _weekRewardUI;
    Ref<AdsDailyQuestUI> _adsDailyQuestUI;
    std::vector<Ref<QuestUI>> _questUI;
};
