/*
 * Draws the week's streak as one pooled cell for each day, the last of which is the chest.
 * `UpdateUI` fills the cells from the values its caller passes, and a press travels from the
 * cell's event to the widget's own.
 */
#include "progression/day/WeekRewardUI.h"

#include "core/localization/LocalizationManager.h"
#include "economy/rewards/RewardViews.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/animation/UIAnimator.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(DailyStatusUI);
REGISTER_COMPONENT(WeekRewardUI);

void DailyStatusUI::Describe(Fields& fields) {
    fields.Required("complete", _complete);
    fields.Required("currentDay", _currentDay);
    fields.Required("progressDay", _progressDay);
    fields.Required("listDay", _listDay);
    fields.Required("lastDayHolder", _lastDayHolder);
    fields.Required("completeHolder", _completeHolder);
    fields.Required("chestClose", _chestClose);
    fields.Required("chestOpen", _chestOpen);
    fields.Required("updateUIAnimator", _updateUIAnimator);
    fields.Required("poolReward", _poolReward);
    fields.Action("ClickReward", &DailyStatusUI::ClickReward);
}

void DailyStatusUI::SetDay(int day) {
    for (const Ref<Label>& label : _listDay) label->SetText(LocalizationManager::Format("Day_Number", day));
}

void DailyStatusUI::LastDay(bool value) {
    // Kept for `CurrentDay`, so this has to be called before it.
    _isLastDay = value;
    _lastDayHolder->SetActive(value);
    _progressDay->Object().SetActive(!value);
    _completeHolder->SetActive(!value);
}

void DailyStatusUI::CurrentDay(bool value) {
    // The last day doesn't show this marker, even when it has been reached.
    _currentDay->Object().SetActive(value && !_isLastDay);
}

void DailyStatusUI::CompleteDay(bool value) {
    _complete->Object().SetActive(value);
}

// The chest stays closed until the reward is received, and the animator runs only while the reward
// waits to be taken.
void DailyStatusUI::WeekStatus(RewardStatus status) {
    _chestClose->SetActive(status != RewardStatus::Received);
    _chestOpen->SetActive(status == RewardStatus::Received);
    _updateUIAnimator->SetEnabled(status == RewardStatus::Avaiable);
}

void DailyStatusUI::ShowReward(const std::vector<Reward>& rewards) {
    _poolReward->Refill(_listRewardUI, rewards.size(),
                        [&](RewardUI& cell, std::size_t index) { cell.SetReward(rewards[index]); });
}

void WeekRewardUI::UpdateUI(int countDay, int currenDay, int completeDay, RewardStatus weekRewardStatus,
                            const std::vector<Reward>& rewards) {
    _poolDailyComplete->Refill(_listDailyStatusUI, countDay, [&](DailyStatusUI& cell, std::size_t index) {
        // Days count from one. With `countDay` 7, `currenDay` 3 and `completeDay` 2, days 1 to 3
        // are marked as current, days 1 and 2 as complete, and day 7 gets the status and the
        // rewards.
        const int day = static_cast<int>(index) + 1;
        cell.SetDay(day);
        cell.LastDay(day == countDay);
        if (day == countDay) {
            cell.WeekStatus(weekRewardStatus);
            cell.ShowReward(rewards);
        }
        cell.CurrentDay(day <= currenDay);
        cell.CompleteDay(day <= completeDay);
        // Cells are reused between updates. Without this removal, one press after three updates
        // could raise the event three times.
        cell.OnClickReward.RemoveAll(this);
        cell.OnClickReward.Add(this, &WeekRewardUI::ClickReward);
    });
}
