/*
 * Runs the daily window: its two tabs, its dots and the main interface that gives way to it.
 * `_currentDayUIType` records what is open, with `None` for a closed window. `SelectChapter` makes
 * each switch, while `Show` and `Hide` wrap it with the steps that concern the whole window. The
 * dots also follow the quest and gift events, so they change while the window is closed, too.
 */
#include "progression/day/DayQuestsUI.h"

#include "core/clock/TimerSystem.h"
#include "platform/widgets/Label.h"
#include "progression/day/DailyQuestsUI.h"
#include "progression/gift/DailyGiftUI.h"
#include "progression/gift/GiftReward.h"
#include "progression/quests/DailyQuestController.h"
#include "ui/EscapeController.h"
#include "ui/SelectableButton.h"
#include "ui/windows/HideMainInterface.h"

namespace {

// The place of the quests' button in the controller's list, counted from zero, so content has to
// keep that button second.
constexpr std::size_t QUESTS_TAB = 1;

}  // namespace

void DayQuestsUI::Describe(Fields& fields) {
    fields.Required("dailyQuestUI", _dailyQuestUI);
    fields.Required("dailyGiftUI", _dailyGiftUI);
    fields.Required("backContainer", _backContainer);
    fields.Required("selectableButtonController", _selectableButtonController);
    fields.Required("mainButtonNotify", _mainButtonNotify);
    fields.Required("dailyQuestNotify", _dailyQuestNotify);
    fields.Required("dailyRewardNotify", _dailyRewardNotify);
    fields.Action("Show", &DayQuestsUI::Show);
    fields.Action("Hide", &DayQuestsUI::Hide);
    fields.Action("SelectChapter", &DayQuestsUI::SelectChapter);
}

void DayQuestsUI::OnCreate() {
    DailyQuestController::OnNewInfo.Add(this, [this](bool) { UpdateAllNotify(); });
    GiftReward::OnUpdateUI.Add(this, &DayQuestsUI::UpdateAllNotify);
}

void DayQuestsUI::Show() {
    // A second call while the window is open would register and mute again, and would throw the
    // player back to the quests.
    if (_currentDayUIType != DayUIType::None) return;
    EscapeController::instance->RegisterOnEscape(this, [this] { Hide(); });
    _flowerMute.Mute();
    HideMainInterface::instance->HideInterface();
    TimerSystem::instance->TrySave();
    SelectChapter(DayUIType::DailyQuest);
    // `SelectChapter` opens the tab itself, and this marks the matching button. `at` throws when
    // the controller has fewer than two buttons.
    _selectableButtonController->SelectButton(_selectableButtonController->AllButtons().at(QUESTS_TAB).Get());
}

void DayQuestsUI::Hide() {
    // Keeps the interface from being shown and the flower from being unmuted without a `Show`
    // before it.
    if (_currentDayUIType == DayUIType::None) return;
    EscapeController::instance->UnregisterOnEscape(this);
    HideMainInterface::instance->ShowInterface();
    _flowerMute.Unmute();
    SelectChapter(DayUIType::None);
}

void DayQuestsUI::SelectChapter(DayUIType type) {
    // The former tab is hidden before the new one is shown. Choosing the open tab again therefore
    // closes and reopens it, where the other order would leave it hidden. `None` only closes.
    const DayUIType previous = std::exchange(_currentDayUIType, type);
    if (previous == DayUIType::DailyQuest) _dailyQuestUI->HideDailyQuest();
    if (previous == DayUIType::DailyReward) _dailyGiftUI->Hide();
    _backContainer->SetActive(type != DayUIType::None);
    if (type == DayUIType::DailyQuest) _dailyQuestUI->ShowDailyQuest();
    if (type == DayUIType::DailyReward) _dailyGiftUI->Show();
    UpdateAllNotify();
}

void DayQuestsUI::UpdateAllNotify() {
    const bool news = DailyQuestController::Instance->NewInfo();
    const bool gift = GiftReward::insatnce->CanGetReward();
    // The main button's dot stands for both tabs: with a gift waiting and no quest news, it lights
    // together with the gift's dot, and the quests' dot stays off.
    _mainButtonNotify->SetActive(news || gift);
    _dailyQuestNotify->SetActive(news);
    _dailyRewardNotify->SetActive(gift);
}

/// The time left until midnight.
class DateEndDayUI : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("text", _text); }

private:
    void OnEnable() override {
        // The event brings only later changes, so the label gets the present time first. It
        // listens only while it is enabled, and catches up here when it is enabled again.
        SetTime(TimerSystem::EndDayTime());
        TimerSystem::OnChangeDayEndTime.Add(this, &DateEndDayUI::SetTime);
    }
    void OnDisable() override { TimerSystem::OnChangeDayEndTime.RemoveAll(this); }
    void SetTime(const std::string& time) { _text->SetText(time); }

    Ref<Label> _text;
};

/// Lets content switch the dot on the day window's button.
class DailyQuestButtonUI : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Required("notifyIcon", _notifyIcon);
        fields.Action("ActivateNotify", &DailyQuestButtonUI::ActivateNotify);
    }
    void ActivateNotify(bool value) { _notifyIcon->SetActive(value); }

private:
    Ref<SceneObject> _notifyIcon;
};

// Registered at the end because the last two classes are defined only in the lines above.
REGISTER_COMPONENT(DayQuestsUI);
REGISTER_COMPONENT(DateEndDayUI);
REGISTER_COMPONENT(DailyQuestButtonUI);
