// What room objects do while their looks are worn.

#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/room/ILookEquipItem.h"
#include "economy/room/ItemStyleContainer.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/Pot.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/animation/Animator.h"
#include "platform/device/Random.h"
#include "platform/widgets/Image.h"
#include "progression/tasks/Task.h"

namespace {

/// Shows its object only with some sizes of pot.
class ActivateItemByPot : public ILookEquipItem {
    void Describe(Fields& fields) override { fields.Required("sizePot", _sizePot); }
    // The pot's size is read at the moment of equipping, and nothing here listens for a later
    // change. An empty list matches no size, so the object then stays hidden.
    void Equip() override { Object().SetActive(std::ranges::count(_sizePot, Pot::instance->CurrentChoosePot()) > 0); }
    void UnEquip() override { Object().SetActive(false); }

    std::vector<SizePot> _sizePot;
};

/// A reaction that fits itself to the wearer's model, and again whenever the wearer loads another.
class ModelReaction : public ILookEquipItem {
protected:
    void Describe(Fields& fields) override { fields.Required("holder", _holder); }
    SceneObject& Holder() const { return *_holder; }

private:
    // Called only with a loaded model, possibly many times for one flower, so an implementation
    // must set its values outright and not add to earlier ones.
    virtual void FitTo(const FlowerObject& flower, const FlowerAnimation& model) = 0;

    void Equip() override {
        // `Equip` may come twice, or after another flower was shown. Letting go first leaves a
        // single subscription, and leaves it on the current flower.
        UnEquip();
        _flowerObject = FlowerController::Shown();
        if (!_flowerObject) return;
        _flowerObject->OnFlowerModelLoaded.Add(this, &ModelReaction::Fit);
        // The model may already be there, in which case no load event would come for it. If it is
        // not loaded yet, `Fit` does nothing and the event brings it back later.
        Fit();
    }
    void UnEquip() override {
        // The exchange empties the field while it hands over the old flower, so a second `UnEquip`
        // finds nothing to do.
        if (const Ref<FlowerObject> flower = std::exchange(_flowerObject, {})) {
            flower->OnFlowerModelLoaded.RemoveAll(this);
        }
    }
    void Fit() {
        // `_flowerObject` is set whenever this runs: `Equip` calls it after its own null check,
        // and the event is unsubscribed as the field is emptied.
        if (const Ref<FlowerAnimation> model = _flowerObject->CurrentAnimation()) FitTo(*_flowerObject, *model);
    }

    Ref<SceneObject> _holder;
    Ref<FlowerObject> _flowerObject;
};

/// Places and scales an object to suit the wearer's kind and size.
class ChangeItemByFlower : public ModelReaction {
    void Describe(Fields& fields) override {
        ModelReaction::Describe(fields);
        fields.Required("listLooksImage", _listLooksImage);
    }
    void FitTo(const FlowerObject& flower, const FlowerAnimation& model) override {
        const TypeFlowerImage* image = LooksImage::Find(_listLooksImage, flower.Type(), model.SizeFlowe());
        // Without an entry for this kind and size the holder keeps the placement it had.
        if (!image) return;
        Holder().SetLocalPosition(image->position);
        Holder().SetLocalScale(image->scales);
        Holder().SetLocalEuler(image->rotation);
    }

    std::vector<LooksImage> _listLooksImage;
};

/// Keeps an object on one of the wearer's anchors.
class MoveByFlowerPoint : public ModelReaction {
    void Describe(Fields& fields) override {
        ModelReaction::Describe(fields);
        fields.Required("lookType", _lookType);
    }
    // Only the anchor is looked up here. A newly loaded model has its own anchors, so the lookup
    // has to be repeated for each model.
    void FitTo(const FlowerObject&, const FlowerAnimation& model) override { _target = model.GetPoint(_lookType); }
    void OnLateUpdate() override {
        // The position is copied every frame because the anchor can move with the animation. The
        // holder is not made its child, so its own rotation and scale stay untouched.
        if (_target) Holder().SetPosition(_target->Position());
    }

    LooksType _lookType = LooksType::None;
    Ref<SceneObject> _target;
};

/// Turns the hands of a clock to the local time.
class ClockHands : public ILookEquipItem {
    void Describe(Fields& fields) override {
        fields.Required("hourHand", _hourHand);
        fields.Required("minuteHand", _minuteHand);
    }
    void Equip() override {
        UnEquip();
        TimerSystem::deltaTime.Add(this, &ClockHands::SetHands);
        // Sets the hands at once, so the clock does not show an old time until the next tick.
        SetHands();
    }
    void UnEquip() override { TimerSystem::deltaTime.RemoveAll(this); }
    void SetHands() {
        const float hourShare = static_cast<float>(ExtensionMethods::CurrentMinute()) / 60;
        // The remainder puts both 0 and 12 hours at the top of the dial, and the minutes carry the
        // hour hand on between two numbers. At 15:45 `hourShare` is 0.75 and `dialShare` is (3 +
        // 0.75) / 12 = 0.3125, which gives -270 degrees for the minute hand and -112.5 for the
        // hour hand.
        const float dialShare = (static_cast<float>(ExtensionMethods::CurrentHour() % 12) + hourShare) / 12;
        _minuteHand->SetLocalEuler({0, 0, -360 * hourShare});
        _hourHand->SetLocalEuler({0, 0, -360 * dialShare});
    }

    Ref<SceneObject> _hourHand;
    Ref<SceneObject> _minuteHand;
};

/// Hands pieces of a room object over to other points of the scene, the first time that it is shown.
class DropEquipItem : public ILookEquipItem {
    struct DropItemInfo {
        void Describe(Fields& fields) {
            fields.Required("holder", holder);
            fields.Required("typePoint", typePoint);
        }

        Ref<SceneObject> holder;
        TypePoint typePoint = TypePoint::None;
    };

    void Describe(Fields& fields) override { fields.Required("dropItemInfos", _dropItemInfos); }
    void Equip() override {
        // The flag is read and raised in one step, so later calls stop here. The pieces are not
        // taken back when the look comes off, because this class leaves `UnEquip` empty.
        if (std::exchange(_dropItems, true)) return;
        for (const auto& [holder, typePoint] : _dropItemInfos) {
            // `Attach` also sets the piece's local position to zero and its scale to one, so a
            // piece lands exactly on its point whatever its offset was before. The container must
            // have been created by then.
            ItemStyleContainer::Attach(*holder, ItemStyleContainer::Instance->GetParent(typePoint));
        }
    }

    std::vector<DropItemInfo> _dropItemInfos;
    bool _dropItems = false;
};

/// A frog that shares its flower's mood, and blushes at some of its reactions.
class FrogAnimation : public ILookEquipItem {
    // The values of the animator's float.
    static constexpr float CALM = 0, GLAD = 1, GLUM = 2;

    void Describe(Fields& fields) override {
        fields.Required("animator", _animator);
        fields.Required("triggerAnimationStates", _triggerAnimationStates);
    }
    void Equip() override {
        // Has to run before `_currentFlower` is overwritten, since it takes the mood listener off
        // the flower held until now.
        UnEquip();
        _currentFlower = FlowerController::Shown();
        if (!_currentFlower) return;
        _currentFlower->changeHappyness.Add(this, &FrogAnimation::FollowMood);
        FlowerAnimation::OnTriggerAnimation.Add(this, &FrogAnimation::FollowReaction);
    }
    void UnEquip() override {
        if (_currentFlower) _currentFlower->changeHappyness.RemoveAll(this);
        FlowerAnimation::OnTriggerAnimation.RemoveAll(this);
    }
    void FollowReaction(FlowerObject* flower, TriggerAnimationState state) {
        // The event is shared by all flowers, so reactions of any flower but the followed one are
        // dropped here.
        if (flower == _currentFlower && std::ranges::count(_triggerAnimationStates, state) > 0) {
            _animator->SetTrigger("Blush");
        }
    }
    void FollowMood() {
        const auto reaches = [this](std::size_t band) {
            // The thresholds are expected to rise with the band, and the settings must hold at
            // least three of them.
            return _currentFlower->PercentHappyness() >= _currentFlower->FlowerSettings().arrayReward[band].percent;
        };
        // With thresholds of 20, 50 and 80, a happiness of 30 is glum, 60 is calm and 90 is glad.
        // Below 20 neither branch applies and the animator keeps its last value, unless a special
        // state is active, which is glum at any happiness.
        if (_currentFlower->IsSpecialActive() || (reaches(0) && !reaches(1))) {
            _animator->SetFloat("Idle", GLUM);
        } else if (reaches(1)) {
            _animator->SetFloat("Idle", reaches(2) ? GLAD : CALM);
        }
    }

    Ref<Animator> _animator;
    std::vector<TriggerAnimationState> _triggerAnimationStates;
    Ref<FlowerObject> _currentFlower;
};

/// Shows one of several objects, picked at random.
class RandomObject : public ILookEquipItem {
    void Describe(Fields& fields) override { fields.Required("randomObject", _randomObject); }
    void Equip() override {
        // Hiding all of them first leaves exactly one visible, also when `Equip` comes again and
        // picks another.
        for (const Ref<SceneObject>& object : _randomObject) object->SetActive(false);
        Random::Pick(_randomObject)->SetActive(true);
    }

    std::vector<Ref<SceneObject>> _randomObject;
};

/// Puts a rectangle, its own by default, back on its anchors.
class UpdateAnchorPosition : public ILookEquipItem {
    void Describe(Fields& fields) override { fields.Optional("rect", _rect); }
    void Equip() override { (_rect ? *_rect : Object()).SetAnchoredPosition(Vec2(0)); }

    Ref<SceneObject> _rect;
};

/// Draws a worn hat, mouth or neck look differently while a condition holds. Each group of tasks has its own images,
/// and of several groups that hold the last one wins.
class ChangePositionEquipItem : public ILookEquipItem {
    struct ListTaskSettings {
        void Describe(Fields& fields) { fields.Required("listTaskSettings", listTaskSettings); }

        std::vector<TaskSettings> listTaskSettings;
    };
    struct ListLookImage {
        void Describe(Fields& fields) { fields.Required("looksImages", looksImages); }

        std::vector<LooksImage> looksImages;
    };
    struct GroupTask {
        std::size_t group;
        // Held by pointer so that the task stays at its address while the vector grows.
        std::unique_ptr<Task> task;
    };

    void Describe(Fields& fields) override {
        fields.Required("subscribeItem", _subscribeItem);
        fields.Required("listTaskSettings", _listTaskSettings);
        fields.Required("listLookImage", _listLookImage);
        // `OnCompleteTask` uses the group's number as an index into the images without a further
        // check, so this condition is what keeps that index in range.
        fields.Check(_listLookImage.size() >= _listTaskSettings.size(), "every group of tasks needs its images");
    }

    void Equip() override {
        // The tasks are built once and then only switched on and off, so each keeps its one
        // completion listener.
        if (_listTasks.empty()) BuildTasks();
        UnEquip();
        _flower = FlowerController::Shown();
        // `UnEquip` has just cleared `_model`, so a task that completes while it is being
        // activated draws nothing yet. The check at the end of this method picks it up.
        for (const GroupTask& each : _listTasks) each.task->ActivateTask();
        _model = _flower->CurrentAnimation();
        // When the model updates its sprites, the conditions are checked again and the special
        // image is put back over the usual one.
        if (_model) _model->UpdateFlowerSprite.Add(this, &ChangePositionEquipItem::OnCheckFlowerEquip);
        OnCheckFlowerEquip();
    }
    void UnEquip() override {
        for (const GroupTask& each : _listTasks) each.task->DeactivateTask();
        if (_model) _model->UpdateFlowerSprite.RemoveAll(this);
        _model = nullptr;
    }

    void BuildTasks() {
        for (std::size_t group = 0; group < _listTaskSettings.size(); ++group) {
            for (const TaskSettings& settings : _listTaskSettings[group].listTaskSettings) {
                // The tasks are stored in rising order of group, which is what lets the last group
                // win in `OnCheckFlowerEquip`.
                _listTasks.push_back({group, std::make_unique<Task>(settings)});
                _listTasks.back().task->OnComplete.Add(this, [this, group] { OnCompleteTask(group); });
            }
        }
    }
    void OnCheckFlowerEquip() {
        for (const GroupTask& each : _listTasks) {
            // One task that can be completed is enough for its group. If groups 0 and 1 both hold,
            // the image of 0 is applied first and that of 1 replaces it.
            if (each.task->CanCompleteTask()) OnCompleteTask(each.group);
        }
    }
    void OnCompleteTask(std::size_t group) {
        const auto look = ProductConfig::Instance().GetProduct(_subscribeItem->GetId()).As<ItemLook>();
        // Completion may be reported while no model is present, and the subscribed id may belong
        // to a product that is not a look. Neither can be drawn.
        if (!_model || !look) return;
        if (const auto* image =
                LooksImage::Find(_listLookImage[group].looksImages, _flower->Type(), _flower->SizeFlowe())) {
            _model->UpdateFlowerDecoration(look->LookType(), image->sprite, image->position, image->rotation,
                                           image->scales, image->mirror);
        }
    }

    Ref<SubscribeEquipUnequipBackground> _subscribeItem;
    std::vector<ListTaskSettings> _listTaskSettings;
    std::vector<ListLookImage> _listLookImage;
    std::vector<GroupTask> _listTasks;
    Ref<FlowerObject> _flower;
    Ref<FlowerAnimation> _model;
};

/// Shows another picture for the lily, whose water is changed rather than poured.
class ChangeImageOnChangePot : public Component {
    void Describe(Fields& fields) override {
        fields.Required("image", _image);
        fields.Required("spriteWater", _spriteWater);
        fields.Required("spriteChangeWater", _spriteChangeWater);
    }
    void OnCreate() override {
        FlowerController::OnChangeFlower.Add(this, &ChangeImageOnChangePot::OnChangeFlower);
        // A flower that was shown before this component existed raises no change event for it, so
        // the picture is set from that flower here.
        if (const Ref<FlowerObject> shown = FlowerController::Shown()) OnChangeFlower(shown, nullptr);
    }
    void OnChangeFlower(FlowerObject* newFlower, FlowerObject* /*oldFlower*/) {
        _image->SetOverrideSprite(newFlower->Type() == FlowerType::Lily ? _spriteChangeWater : _spriteWater);
    }

    Ref<Image> _image;
    Ref<Sprite> _spriteWater;
    Ref<Sprite> _spriteChangeWater;
};

REGISTER_COMPONENT(ChangeImageOnChangePot);
REGISTER_COMPONENT(ActivateItemByPot);
REGISTER_COMPONENT(ChangeItemByFlower);
REGISTER_COMPONENT(MoveByFlowerPoint);
// The plain name is the device clock's.
[[maybe_unused]] const bool registeredClock = Registry::Add<ClockHands>("Clock");
REGISTER_COMPONENT(DropEquipItem);
REGISTER_COMPONENT(FrogAnimation);
REGISTER_COMPONENT(RandomObject);
REGISTER_COMPONENT(UpdateAnchorPosition);
REGISTER_COMPONENT(ChangePositionEquipItem);

}  // namespace
