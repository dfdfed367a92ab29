#pragma once

#include "economy/shop/FlowerMute.h"
#include "platform/scene/Component.h"

class DailyGiftUI;
class DailyQuestsUI;
class SelectableButtonController;

/// `DailyReward` is the gift's tab.
enum class DayUIType { None, DailyQuest, DailyReward };

/// The window for what renews every day, with its two tabs and the dots that say when something is waiting.
class DayQuestsUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Always opens on the quests.
    void Show();
    void Hide();
    void SelectChapter(DayUIType type);

private:
    void OnCreate() override;
    void OnStart() override { UpdateAllNotify(); }
    void UpdateAllNotify();

    Ref<DailyQuestsUI> _dailyQuestUI;
    Ref<DailyGiftUI> _dailyGiftUI;
    Ref<SceneObject> _backContainer;
    Ref<SelectableButtonController> _selectableButtonController;
    Ref<SceneObject> _mainButtonNotify;
    Ref<SceneObject> _dailyQuestNotify;
    Ref<SceneObject> _dailyRewardNotify;
    DayUIType _currentDayUIType = DayUIType::None;
    FlowerMute _flowerMute;
};
