/*
 * Holds the conditions behind the task types and the factory that picks one. A condition
 * subscribes to a game event, compares what it hears with the task's definition, and then reports
 * a step through OnIncrement or the end through OnComplete; Task does the counting. Most use
 * Listen on a class-wide event and inherit Unsubscribe, while the timer and the sleeping flower
 * have no such event and undo their own subscription. The definition must be set by Init before
 * Subscribe, because the handlers read it through a pointer.
 */
#include "progression/tasks/TaskCondition.h"

#include "care/BaseCooldownObject.h"
#include "core/clock/StopWatchTime.h"
#include "economy/shop/MarketUI.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/choice/ChooseNewFlowerController.h"
#include "flower/view/FlowerAnimation.h"
#include "minigames/MiniGameController.h"
#include "minigames/ants/AntFlowerUI.h"
#include "minigames/ants/AntSpider.h"
#include "platform/device/Log.h"
#include "ui/tags/UiEvents.h"

namespace {

// For a filter with a single value, None lets everything through; otherwise the value must be
// equal.
template <class Kind>
bool Admits(Kind filter, Kind value) {
    return filter == Kind::None || filter == value;
}

// For a filter with a list, one match is enough: an empty list admits every value, and a list of
// two admits just those two.
template <class Kind>
bool Admits(const std::vector<Kind>& filter, Kind value) {
    return filter.empty() || std::ranges::count(filter, value) > 0;
}

class TaskConditionWaitTime : public TaskCondition {
    void Subscribe() override {
        // Waits fMaxProgress seconds and completes directly, so maxProgress plays no part. The
        // callback holds a reference beside the plain pointer, because the timer could otherwise
        // call into a condition that has been destroyed.
        _index = StopWatchTime::Instance()->ActivateTime(Definition().fMaxProgress, [this, alive = Ref(this)] {
            if (alive) OnComplete();
        });
    }
    // The index is what ties this condition to its timer, so it must be the one from the latest
    // ActivateTime; a second Subscribe without this call would lose the first timer's index.
    void Unsubscribe() override { StopWatchTime::Instance()->StopTimer(_index); }

    int _index = 0;
};

/// Completes at the first raise of a class-wide event.
template <Event<>& Watched>
class TaskConditionOnEvent : public TaskCondition {
    // The event is a template argument, so each alias below is a type of its own, bound to one
    // event when compiled. The event carries no data, hence there is nothing to filter.
    void Subscribe() override { Listen(Watched, &TaskConditionOnEvent::Heard); }
    void Heard() { OnComplete(); }
};

using TaskConditionPlantFlower = TaskConditionOnEvent<ChooseNewFlowerController::OnPlantFlower>;
using TaskConditionMoveOnPental = TaskConditionOnEvent<AntPetal::OnChangePetalWeight>;
using TaskConditionCompletePetal = TaskConditionOnEvent<AntPetalUI::OnCorretWeigh>;
using TaskConditionShowSpider = TaskConditionOnEvent<AntSpider::OnShowSpider>;
using TaskConditionAttackSpider = TaskConditionOnEvent<AntSpider::AttackSpider>;
using TaskConditionSpiderDropWater = TaskConditionOnEvent<AntSpider::SpiderDropWater>;

class TaskConditionClickButton : public TaskCondition {
    void Subscribe() override { Listen(UiEvents::onClick, &TaskConditionClickButton::OnClick); }
    void OnClick(const std::vector<std::string>& tags, SceneObject*) {
        // One shared tag is enough: a button tagged a and b completes a task that lists b and c. A
        // button without tags matches nothing.
        if (std::ranges::find_first_of(tags, Definition().listString) != tags.end()) OnComplete();
    }
};

class TaskConditionOpenShop : public TaskCondition {
    void Subscribe() override { Listen(MarketUI::OnOpenCategory, &TaskConditionOpenShop::OnOpenShop); }
    // The category is ignored, so opening any of them is one step, and opening the same one again
    // is another.
    void OnOpenShop(ShopCategory) { OnIncrement(1); }
};

/// Watches the flower that was shown when it subscribed, whichever is shown later.
class TaskConditionIsSleepFlower : public TaskCondition {
    void Subscribe() override {
        if (!Definition().listBools) Log::Error("TaskConditionIsSleepFlower Нету булевого аргумента");
        // The event belongs to a single flower and not to the class, so Listen does not fit.
        // Leaving the former flower first keeps a second Subscribe from listening to two flowers,
        // or twice to one.
        Unsubscribe();
        _flowerObject = FlowerController::Shown();
        if (_flowerObject) _flowerObject->OnFlowerSleep.Add(this, &TaskConditionIsSleepFlower::OnSleepyFlower);
    }
    void Unsubscribe() override {
        // The flower may be gone by now, which empties the reference. It is not cleared here, so
        // CanCompleteTask can still answer after the task has stopped listening.
        if (_flowerObject) _flowerObject->OnFlowerSleep.RemoveAll(this);
    }
    bool CanCompleteTask() const override {
        // Subscribe does not look at the present state, so a flower that already sleeps, or is
        // already awake, completes nothing by itself; the caller has to ask here. Before the first
        // Subscribe, or without a flower, the answer is false.
        return _flowerObject && _flowerObject->IsSleep() == Definition().listBools;
    }
    void OnSleepyFlower(bool isSleep) {
        // An empty listBools equals neither true nor false, so a definition without it never
        // completes.
        if (isSleep == Definition().listBools) OnComplete();
    }

    Ref<FlowerObject> _flowerObject;
};

class TaskConditionEndMiniGame : public TaskCondition {
    void Subscribe() override { Listen(MiniGameController::OnEndGame, &TaskConditionEndMiniGame::Increment); }
    void Increment(TypeMiniGame game, TypeEndGame result, TypeComplexity complexity) {
        Log::Error("Increment");
        const TaskSettings& wanted = Definition();
        // None is no wildcard here, unlike in the filters below: a task whose game was left open
        // matches no named game until one is drawn or loaded into its definition.
        if (wanted.typeMiniGame != TypeMiniGame::All && wanted.typeMiniGame != game) return;
        // With typeEndGame at None a lost game counts as well as a won one, so a task that is
        // about winning has to name the result.
        if (!Admits(wanted.typeEndGame, result) || !Admits(wanted.typeComplexity, complexity)) return;
        Log::Error("Increment 2");
        OnIncrement(1);
    }
};

class TaskConditionActionWithFlower : public TaskCondition {
    void Subscribe() override {
        Listen(FlowerAnimation::OnTriggerAnimation, &TaskConditionActionWithFlower::Increment);
    }
    void Increment(FlowerObject* flower, TriggerAnimationState animation) {
        // An animation raised without a flower does not count, even where the definition accepts
        // every flower type.
        if (!flower || !Admits(Definition().flowerType, flower->Type())) return;
        if (Admits(Definition().listTriggerAnimationStat, animation)) OnIncrement(1);
    }
};

class TaskConditionFlowerCare : public TaskCondition {
    void Subscribe() override { Listen(BaseCooldownObject::CompleteCare, &TaskConditionFlowerCare::Increment); }
    void Increment(FlowerObject* flower, BaseCooldownObject* need) {
        if (!Admits(Definition().flowerType, flower->Type())) return;
        if (Admits(Definition().listFlowerCareType, need->CareType())) OnIncrement(1);
    }
};

class TaskConditionHappyness : public TaskCondition {
    void Subscribe() override { Listen(FlowerObject::OnChangeHappyness, &TaskConditionHappyness::Increment); }
    void Increment(FlowerObject* flower, float happiness) {
        // Two limits work together: fMaxProgress is the least happiness, itself included, and
        // maxProgress is how many such changes are needed. With a least happiness of 50, changes
        // to 40, 50 and 60 make two steps, since each raise at or above the limit counts and not
        // just the crossing.
        if (Admits(Definition().flowerType, flower->Type()) && happiness >= Definition().fMaxProgress) OnIncrement(1);
    }
};

std::unique_ptr<TaskCondition> MakeCondition(TaskType type) {
    switch (type) {
        case TaskType::Time: return std::make_unique<TaskConditionWaitTime>();
        case TaskType::Shop: return std::make_unique<TaskConditionOpenShop>();
        case TaskType::Plant: return std::make_unique<TaskConditionPlantFlower>();
        case TaskType::ClickButton: return std::make_unique<TaskConditionClickButton>();
        case TaskType::MoveOnPental: return std::make_unique<TaskConditionMoveOnPental>();
        case TaskType::CompletePetal: return std::make_unique<TaskConditionCompletePetal>();
        case TaskType::ShowSpider: return std::make_unique<TaskConditionShowSpider>();
        case TaskType::AttackSpider: return std::make_unique<TaskConditionAttackSpider>();
        case TaskType::SpiderDropWater: return std::make_unique<TaskConditionSpiderDropWater>();
        case TaskType::IsSleepyFlower: return std::make_unique<TaskConditionIsSleepFlower>();
        case TaskType::WinMiniGame: return std::make_unique<TaskConditionEndMiniGame>();
        case TaskType::ActionWithFlower: return std::make_unique<TaskConditionActionWithFlower>();
        case TaskType::CareFlower: return std::make_unique<TaskConditionFlowerCare>();
        case TaskType::Happyness: return std::make_unique<TaskConditionHappyness>();
        // A new TaskType without a case lands here, and its tasks are then never activated.
        default: return nullptr;
    }
}

}  // namespace

void TaskCondition::Unsubscribe() {
    if (_event) _event->RemoveAll(this);
}

std::unique_ptr<TaskCondition> TaskConditionStrategy::CreateTask(const TaskSettings& settings) {
    std::unique_ptr<TaskCondition> condition = MakeCondition(settings.type);
    if (condition) {
        // Must come before the condition is handed out, since Definition dereferences the pointer
        // that Init sets. The settings have to stay at the same address from here on.
        condition->Init(settings);
    } else {
        Log::Error("{}нету такого типа у TaskConditionStrategy", EnumName(settings.type));
    }
    return condition;
}
