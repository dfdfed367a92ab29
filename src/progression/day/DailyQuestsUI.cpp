/*
 * Shows the daily quests as pooled rows, together with the week's streak and the offer of an extra
 * quest. `DailyQuestController` holds the state: its events lead to `RebuildRows` or
 * `RefreshWeek`, which read it afresh, and presses go back to it or to the row's own `Quest`. A
 * row subscribes to its quest in `Init` and redraws itself in `Refresh`.
 */
#include "progression/day/DailyQuestsUI.h"

#include "core/localization/Numbers.h"
#include "economy/wardrobe/InventoryLookItem.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "progression/day/WeekRewardUI.h"
#include "progression/quests/DailyQuestController.h"
#include "ui/EscapeController.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/sound/SoundsButton.h"
#include "ui/widgets/ProgressBarUI.h"

REGISTER_COMPONENT(RewardButtonUI);
REGISTER_COMPONENT(QuestUI);
REGISTER_COMPONENT(AdsDailyQuestUI);
REGISTER_COMPONENT(DailyQuestsUI);

void RewardButtonUI::Describe(Fields& fields) {
    fields.Required("icon", _icon);
    fields.Required("count", _count);
    fields.Required("avaible", _avaible);
    fields.Required("notAvaible", _notAvaible);
    fields.Required("received", _received);
    fields.Action("Click", &RewardButtonUI::Click);
}

void RewardButtonUI::Init(const Reward& reward) {
    _icon->SetSprite(reward.Item().ProductSprite());
    _count->SetText(Numbers::Count(reward.Count()));
}

// At most one of the three markers is on at a time.
void RewardButtonUI::ChangeStatus(RewardStatus status) {
    _avaible->SetActive(status == RewardStatus::Avaiable);
    _notAvaible->SetActive(status == RewardStatus::NotAvaiable);
    _received->SetActive(status == RewardStatus::Received);
}

void QuestUI::Describe(Fields& fields) {
    fields.Required("listIcon", _listIcon);
    fields.Required("progressWithTextUI", _progressWithTextUI);
    fields.Required("questText", _questText);
    fields.Required("rewardButtonUI", rewardButtonUI);
    fields.Optional("onClaim", _onClaim);
}

void QuestUI::Init(Quest& quest) {
    // A row can be given another quest on a refill, so it leaves the former quest's events before
    // it joins the new one's. When the same quest comes again, this keeps `Refresh` from being
    // registered twice.
    for (const auto change : {&Quest::OnChangeProgress, &Quest::OnComplete, &Quest::OnGiveReward}) {
        if (_quest) ((*_quest).*change).RemoveAll(this);
        (quest.*change).Add(this, &QuestUI::Refresh);
    }
    // Set only after the loop, which needs the former quest to unsubscribe from it.
    _quest = &quest;

    const QuestSettings& settings = quest.GetQuestSettings();
    // Stops at the shorter list: three images and two sprites make two rounds, and the third image
    // is not touched.
    for (std::size_t i = 0; i < std::min(_listIcon.size(), settings.listSprite.size()); ++i) {
        _listIcon[i]->SetSprite(settings.listSprite[i]);
    }
    _questText->SetText(settings.localizationText);
    _progressWithTextUI->ActivateProgress(true);
    // The button shows only the quest's first reward, and `at` throws if the quest has none.
    rewardButtonUI->Init(quest.ListReward().at(0));
    // The events report only later changes, so the present state is drawn by hand.
    Refresh(&quest);
}

void QuestUI::Refresh(Quest* quest) {
    _progressWithTextUI->SetProgress(quest->GetTask().PercentProgress(), quest->GetTask().TextProgress());
    rewardButtonUI->ChangeStatus(quest->Status());
}

void QuestUI::Claim() {
    SoundsButton::instance->RotateCard();
    // The status is read before `GiveReward` can change it, so `_onClaim` is raised only when the
    // reward was there to take. The sound and the call to `GiveReward` follow a press in any
    // state.
    if (_quest->Status() == RewardStatus::Avaiable) _onClaim.Raise();
    _quest->GiveReward();
}

void AdsDailyQuestUI::ActivateBlock(bool value) {
    // Moves the offer to the end on each call, so that rows added by a refill don't end up behind
    // it.
    Object().SetAsLastSibling();
    Object().SetActive(value);
}

void DailyQuestsUI::Describe(Fields& fields) {
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("holder", _holder);
    fields.Required("weekRewardUI", _weekRewardUI);
    fields.Required("adsDailyQuestUI", _adsDailyQuestUI);
}

void DailyQuestsUI::OnCreate() {
    DailyQuestController::OnChangeDailyQuest.Add(this, &DailyQuestsUI::RebuildRows);
    DailyQuestController::OnCompleteDailyQuest.Add(this, &DailyQuestsUI::RefreshWeek);
    // The status that comes with the event is dropped, because `RefreshWeek` asks the controller
    // for it.
    DailyQuestController::CanGiveWeeklyReward.Add(this, [this](RewardStatus) { RefreshWeek(); });
    _adsDailyQuestUI->OnClick.Add(this, [] { DailyQuestController::Instance->TryAddQuest(); });
    _weekRewardUI->OnClickReward.Add(this, [] { DailyQuestController::Instance->GetWeekReward(); });
}

void DailyQuestsUI::ShowDailyQuest() {
    _holder->SetActive(true);
    DailyQuestController::Instance->UpdateNewInfo();
    EscapeController::instance->RegisterOnEscape(this, [this] { HideDailyQuest(); });
    InventoryLookItem::instance->HideInventory();
}

// Undoes `ShowDailyQuest`, except that it doesn't bring the inventory back.
void DailyQuestsUI::HideDailyQuest() {
    _holder->SetActive(false);
    DailyQuestController::Instance->UpdateNewInfo();
    EscapeController::instance->UnregisterOnEscape(this);
}

void DailyQuestsUI::RebuildRows() {
    const DailyQuestController& quests = *DailyQuestController::Instance;
    _miniPoolMono->Refill(_questUI, quests.ListCurrentQuest().size(),
                          [&](QuestUI& row, std::size_t index) { row.Init(*quests.ListCurrentQuest()[index]); });
    // Follows the refill, because the call also puts the offer last among its siblings. The offer
    // is hidden once the extra quest has been added.
    _adsDailyQuestUI->ActivateBlock(!quests.AddedQuestForAds());
    RefreshWeek();
}

void DailyQuestsUI::RefreshWeek() {
    const DailyQuestController& quests = *DailyQuestController::Instance;
    _weekRewardUI->UpdateUI(DailyQuestController::COUNT_DAY_FOR_REWARD, quests.CurrentWeekDay(),
                            quests.CountCompleteDay(), quests.WeeklyRewardStatus(), quests.ListWeeklyReward());
}
