/*
 * Turns scripted action records into short-lived objects and runs them. `Run` walks the records,
 * `CreateTask` picks a class by the record's kind and hands it a copy of the record through
 * `Init`, and `Activate` does the work from that copy, so `Init` has to come first. `Run` lets go
 * of an object right after `Activate`, so the room action, which may have to wait for its item to
 * load, holds on to itself through its listener.
 */
#include "progression/actions/AdditionalAction.h"

#include "economy/room/BaseItemAction.h"
#include "economy/room/ItemStyleContainer.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "platform/device/Log.h"
#include "progression/actions/TutorialActions.h"

namespace {

/// Changes the shown flower's happiness by the first count.
class AdditionalActionHappines : public AdditionalAction {
    void Activate() override {
        const Ref<FlowerObject> flower = FlowerController::Shown();
        if (flower && !Definition().iCount.empty()) flower->SetHappiness(static_cast<float>(Definition().iCount[0]));
    }
};

/// Has the room object that the first text names do its action, after loading and placing it if need be.
class AdditionalActionActivateItem : public AdditionalAction {
    void Activate() override {
        if (Definition().text.empty()) return;
        // An item that is already in the room is triggered where it stands. `typePoint` counts
        // only for one that had to be loaded first.
        if (Room().ContainsItem(Id())) return Trigger();
        Room().AddItemStyle(Id());
        ItemStyleContainer::OnLoadItem.Add(this, [this, keepAlive = shared_from_this()] { OnLoadItem(); });
    }

    void OnLoadItem() {
        // Other objects may be ahead in the queue, and the item has been spent already.
        if (!Room().ContainsItem(Id())) return;
        ItemStyleContainer::OnLoadItem.RemoveAll(this);
        if (const Ref<BaseItemAction> action = ItemAction())
            Room().SetGOByPoint(action->Object(), Definition().typePoint);
        Trigger();
    }

    void Trigger() const {
        if (const Ref<BaseItemAction> action = ItemAction()) action->Action(Definition().itemActionSettings);
    }

    static ItemStyleContainer& Room() { return *ItemStyleContainer::Instance; }
    // Needs a first text. `Activate` returns early when there is none, before anything else calls
    // this.
    const std::string& Id() const { return Definition().text[0]; }
    // Needs the item to be in the room, which both paths to this call check with `ContainsItem`
    // first. The result is empty when the item has no `BaseItemAction`, and the callers then do
    // nothing.
    Ref<BaseItemAction> ItemAction() const { return Room().TryGetItem(Id())->Get<BaseItemAction>(); }
};

// Gives the kinds creators of one signature, so that the table below can hold them as plain
// function pointers. The object has to be born in a shared pointer, or `shared_from_this()` would
// throw.
template <class Kind>
std::shared_ptr<AdditionalAction> Make() {
    return std::make_shared<Kind>();
}

}  // namespace

void ReadField(const FieldValue& source, ListedBool& flag) {
    ReadField(source, flag.value);
}

void AdditionalActionSettings::Describe(Fields& fields) {
    fields.Required("additionalType", additionalType);
    fields.Optional("tutorialPanel", tutorialPanel);
    const Field texts = fields.Optional("text", text);
    // What the texts mean depends on the kind, so `additionalType` has to be described before this
    // test.
    if (additionalType == AdditionalTypeSettings::ActivateItem) {
        texts.Names("template", ItemStyleContainer::PATH_LOAD_STYLE_ITEM);
    }
    if (additionalType == AdditionalTypeSettings::ActionWithHand) texts.Names("tag");
    fields.Optional("iCount", iCount);
    fields.Optional("bValue", bValue);
    fields.Optional("moneyType", moneyType);
    fields.Optional("arrowPoint", arrowPoint);
    fields.Optional("handState", handState);
    fields.Optional("typePoint", typePoint);
    fields.Optional("itemActionSettings", itemActionSettings);
}

std::shared_ptr<AdditionalAction> AdditionActionStrategy::CreateTask(const AdditionalActionSettings& settings) {
    static const std::map<AdditionalTypeSettings, std::shared_ptr<AdditionalAction> (*)()> KINDS{
        {AdditionalTypeSettings::BlockPanel, Make<AdditionalActionBlockPanel>},
        {AdditionalTypeSettings::AddGold, Make<AdditionalActionAddGold>},
        {AdditionalTypeSettings::ActivateFertilizer, Make<AdditionalActionActivateFertilizer>},
        {AdditionalTypeSettings::ScrollShop, Make<AdditionalActionActivateShopScroll>},
        {AdditionalTypeSettings::ActionWithHand, Make<AdditionalActionHand>},
        {AdditionalTypeSettings::AddHappyFlower, Make<AdditionalActionHappines>},
        {AdditionalTypeSettings::ActivateItem, Make<AdditionalActionActivateItem>},
    };
    // `None` has no entry in the table, so a record of that kind ends in the error below.
    const auto kind = KINDS.find(settings.additionalType);
    if (kind == KINDS.end()) {
        Log::Error("{} нет такого ключа", EnumName(settings.additionalType));
        return nullptr;
    }
    const std::shared_ptr<AdditionalAction> action = kind->second();
    action->Init(settings);
    return action;
}

void AdditionActionStrategy::Run(const std::vector<AdditionalActionSettings>& actions) {
    for (const AdditionalActionSettings& settings : actions) {
        // The subclasses override `Activate` privately, so it can be called only through the base,
        // as here. A record without an action is skipped and the rest still run.
        if (const std::shared_ptr<AdditionalAction> action = CreateTask(settings)) action->Activate();
    }
}
