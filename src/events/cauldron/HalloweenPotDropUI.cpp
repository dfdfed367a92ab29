/*
 * Draws the cauldron: the items in the pot, the panel of needed ingredients, the warning line, the
 * cook button, the falling ingredients and the witch. HalloweenPotDropUI changes nothing in the
 * pot by itself: a tap asks the pot to remove an item, and the pot's events then add or return
 * views. The verdict of the rules comes through FindRecipe or CantCook, which set the counts, the
 * warning and the button. Views are pooled, so each must be stripped of its item, point and
 * listener before it goes back.
 */
#include "events/cauldron/HalloweenPotDropUI.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/InventoryUI.h"
#include "events/cauldron/HalloweenPotBookUI.h"
#include "events/cauldron/HalloweenPotEvent.h"
#include "platform/animation/Animator.h"
#include "platform/device/Log.h"
#include "platform/device/Random.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/animation/UIAnimator.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(HalloweenPotItemUI);
REGISTER_COMPONENT(HalloweenChooseRecipeUI);
REGISTER_COMPONENT(HalloweenPotDropUI);
REGISTER_COMPONENT(HalloweenPotClickItem);
REGISTER_COMPONENT(HalloweenPotDropItem);
REGISTER_COMPONENT(HalloweenPotDropAnimate);
REGISTER_COMPONENT(HalloweenPotWitchBegoniya);

void HalloweenPotItemUI::Describe(Fields& fields) {
    fields.Required("itemImage", _itemImage);
    fields.Required("count", _count);
    fields.Action("Click", &HalloweenPotItemUI::Click);
}

void HalloweenPotItemUI::SetItem(Ref<::Item> item, Color tint) {
    _item = item;
    _itemImage->SetSprite(item->ProductSprite());
    _itemImage->SetColor(tint);
    Object().SetName(item->Id());
    // A reused view may still have its old place among its siblings. Moving it to the end makes
    // the order on screen follow the order of filling.
    Object().SetAsLastSibling();
    Object().SetActive(true);
}

void HalloweenPotItemUI::SetText(std::string_view text, Color color) {
    _count->SetText(text);
    _count->SetColor(color);
}

void HalloweenPotItemUI::SetPoint(Ref<SceneObject> point) {
    // Kept so that ReturnItem knows which point becomes free again. The position itself is copied
    // only once, here.
    _point = point;
    Object().SetPosition(point->Position());
}

void HalloweenPotItemUI::Click() {
    Log::Error("Click Mushroom");
    OnClick.Raise(this);
}

void HalloweenPotItemUI::Clear(const Tracked* listener) {
    _item = nullptr;
    _point = nullptr;
    OnClick.RemoveAll(listener);
}

void HalloweenChooseRecipeUI::Describe(Fields& fields) {
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("holder", _holder);
}

void HalloweenChooseRecipeUI::SetRecipe(const Recipe* recipe) {
    // The views of the last recipe go back first, whether or not a new one follows. A null recipe
    // also hides the panel, but a real one does not show it: that is left to FindRecipe and
    // CantCook.
    _miniPoolMono->ReturnList(std::exchange(_listInventoryItem, {}));
    if (!recipe) return SetActive(false);
    for (const NeedItem& need : recipe->needItems) {
        const Ref<HalloweenPotItemUI> view = _listInventoryItem.emplace_back(_miniPoolMono->Get<HalloweenPotItemUI>());
        view->SetItem(ProductConfig::Instance().GetProduct(need.id));
        view->SetText(Numbers::Count(need.count));
    }
}

void HalloweenPotDropUI::Describe(Fields& fields) {
    fields.Required("listTransform", _listTransform);
    fields.Required("miniPool", _miniPool);
    fields.Required("buttonCook", _buttonCook);
    fields.Required("itemIsAlready", _itemIsAlready);
    fields.Required("warningText", _warningText);
    fields.Action("ClickCook", &HalloweenPotDropUI::ClickCook);
}

void HalloweenPotDropUI::Init(HalloweenPotDrop& pot, HalloweenPotCheckRecipe& rules, HalloweenPotBookUI& book,
                              HalloweenChooseRecipeUI& panel) {
    // At the start every point is free. The pot's capacity is set to the same number, so that each
    // item can have a point of its own.
    _listFreePoint = _listTransform;
    _halloweenPot = &pot;
    _halloweenPotCheckRecipe = &rules;
    _halloweenChooseRecipeUI = &panel;
    pot.SetCapacity(_listTransform.size());
    pot.OnAddItem.Add(this, &HalloweenPotDropUI::AddItem);
    pot.OnRemoveItem.Add(this, &HalloweenPotDropUI::ReturnItem);
    rules.FindSuitableRecipe.Add(this, &HalloweenPotDropUI::FindRecipe);
    rules.NotFindSuitableRecipe.Add(this, &HalloweenPotDropUI::CantCook);
    book.OnChooseRecipe.Add(this, &HalloweenPotDropUI::ChooseRecipe);
    // Puts the panel, the warning and the button into their state for no choice. It needs the
    // panel stored above.
    ChooseRecipe(nullptr);
}

void HalloweenPotDropUI::ClickCook() {
    // Cooking comes first, while the pot still holds its items.
    _halloweenPotCheckRecipe->Cook();
    _halloweenPot->ClearPot();
}

void HalloweenPotDropUI::AddItem(Item* item) {
    const Ref<SceneObject> point = Random::Pick(_listFreePoint);
    // A taken point leaves the list, so two items never float at the same place. With 4 points and
    // 3 items one point is left to pick, so at least one must be free on entry.
    std::erase(_listFreePoint, point.Get());
    const Ref<HalloweenPotItemUI> view = _listHalloweenPotItemUI.emplace_back(_miniPool->Get<HalloweenPotItemUI>());
    view->SetPoint(point);
    view->SetItem(item);
    view->SetText(NOT_COUNT_ITEM);
    view->OnClick.Add(this, &HalloweenPotDropUI::TakeOut);
}

void HalloweenPotDropUI::ReturnItem(Item* item) {
    const auto found =
        std::ranges::find_if(_listHalloweenPotItemUI, [item](const auto& view) { return view->Item() == item; });
    // A copy, because the erase below destroys the element that `found` refers to. The item must
    // have come in through AddItem, as the search is expected to succeed.
    const Ref<HalloweenPotItemUI> view = *found;
    _listHalloweenPotItemUI.erase(found);
    // Must be read before Clear, which sets the point to null.
    _listFreePoint.push_back(view->Point());
    view->Clear(this);
    _miniPool->Return(view);
}

void HalloweenPotDropUI::ChooseRecipe(const Recipe* recipe) {
    _halloweenChooseRecipeUI->SetRecipe(recipe);
    // With a recipe, the rules' verdict follows at once.
    if (recipe) return;
    Warn("ChooseRecipe");
    _buttonCook->SetInteractable(false);
}

void HalloweenPotDropUI::CantCook() {
    _halloweenChooseRecipeUI->SetActive(true);
    _itemIsAlready->SetActive(false);
    _buttonCook->SetInteractable(false);
    // An earlier match may have left real counts on the views, so they turn back into question
    // marks.
    for (const Ref<HalloweenPotItemUI>& view : _listHalloweenPotItemUI) view->SetText(NOT_COUNT_ITEM);
}

void HalloweenPotDropUI::FindRecipe(const Recipe* recipe) {
    for (const Ref<HalloweenPotItemUI>& view : _listHalloweenPotItemUI) {
        // The rules must report only a recipe that names every item in the pot, since each view
        // looks up its own need by id.
        const NeedItem& need = *std::ranges::find(recipe->needItems, view->Item()->Id(), &NeedItem::id);
        view->SetText(Numbers::Count(need.count), need.IsCovered() ? Color::White() : HalloweenPotItemUI::LACKING);
    }
    const bool enough = recipe->IsCovered();
    // The entry can be missing or have a count of 0, and neither counts as owning the prize.
    // Owning it brings up a warning but does not block cooking: the button depends on `enough`
    // alone.
    const InventoryItem* prize = InventoryController::instance->FindItem(recipe->rewardInfo.id);
    if (!enough) {
        Warn("ChooseRecipe");
    } else if (prize && prize->count > 0) {
        Warn("HaveItem");
    } else {
        _itemIsAlready->SetActive(false);
    }
    _buttonCook->SetInteractable(enough);
    _halloweenChooseRecipeUI->SetActive(!enough);
}

void HalloweenPotDropUI::Warn(const std::string& textKey) {
    _itemIsAlready->SetActive(true);
    _warningText->SetText(LocalizationManager::Get(textKey));
}

void HalloweenPotClickItem::Describe(Fields& fields) {
    fields.Required("inventoryItemUI", _inventoryItemUI);
    fields.Required("halloweenPotEvent", _halloweenPotEvent);
}

void HalloweenPotClickItem::OnEnable() {
    _inventoryItemUI->OnClick.Add(this, &HalloweenPotClickItem::Drop);
}

void HalloweenPotClickItem::OnDisable() {
    // The cell may already be gone when this component is switched off during teardown.
    if (_inventoryItemUI) _inventoryItemUI->OnClick.RemoveAll(this);
}

void HalloweenPotClickItem::Drop(InventoryItemUI* cell) {
    // The item is read at the time of the tap, so a cell that has been given another item drops
    // the new one.
    _halloweenPotEvent->HalloweenPotDrop().DropItemInPot(cell->Item().Get());
}

void HalloweenPotDropItem::Describe(Fields& fields) {
    fields.Required("uiAnimator", _uiAnimator);
    fields.Required("image", _image);
}

void HalloweenPotDropItem::SetSprite(Ref<Sprite> sprite) {
    _image->SetSprite(sprite);
}

void HalloweenPotDropItem::Animate() {
    Object().SetActive(true);
    _uiAnimator->Play();
}

void HalloweenPotDropAnimate::Describe(Fields& fields) {
    fields.Required("halloweenPotDropItems", _halloweenPotDropItems);
    fields.Optional("timeBetween", _timeBetween);
    fields.Optional("timeWait", _timeWait);
}

void HalloweenPotDropAnimate::Animate(const std::vector<std::string>& ids, Action callback) {
    // Works on a copy, so the full set of paths stays for next time. With 6 paths and 4 ids, two
    // random paths are removed and the rest take the ids in order. With more ids than paths, the
    // extra ids are not shown.
    std::vector<Ref<HalloweenPotDropItem>> slots = _halloweenPotDropItems;
    while (slots.size() > ids.size()) slots.erase(slots.begin() + Random::Range(0, static_cast<int>(slots.size())));
    for (std::size_t i = 0; i < slots.size(); ++i) {
        slots[i]->SetSprite(ProductConfig::Instance().GetProduct(ids[i])->ProductSprite());
    }
    StartRoutine(AnimateItems(std::move(slots), std::move(callback)));
}

// Both parameters are taken by value, because the routine goes on after Animate has returned. With
// the default times, 3 items start at about 0.2, 0.4 and 0.6 seconds, and the callback runs at
// about 3.6.
Routine HalloweenPotDropAnimate::AnimateItems(std::vector<Ref<HalloweenPotDropItem>> slots, Action callback) {
    for (const Ref<HalloweenPotDropItem>& slot : slots) {
        co_await Seconds(_timeBetween);
        slot->Animate();
    }
    co_await Seconds(_timeWait);
    HideSlots();
    if (callback) callback();
}

void HalloweenPotDropAnimate::HideSlots() {
    // Goes through all paths, not just the chosen ones, because OnDisable does not know which were
    // in use.
    for (const Ref<HalloweenPotDropItem>& slot : _halloweenPotDropItems) {
        if (slot) slot->Object().SetActive(false);
    }
}

void HalloweenPotWitchBegoniya::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Required("particleSystem", _particleSystem);
    fields.Optional("spellTime", _spellTime);
}

void HalloweenPotWitchBegoniya::Activate(bool value) {
    _animator->Object().SetActive(value);
    if (value) {
        ShowDemoAnimation();
    } else {
        StopParticleEffect();
    }
}

void HalloweenPotWitchBegoniya::ShowWizzard() {
    _animator->SetTrigger("AdditionalAnimationTrigger");
    _animator->SetFloat("Idle", 0);
    _particleSystem->Play();
    // The timer of an earlier spell would cut this one short. With 3.5 seconds a spell, casting at
    // 0 and again at 2 lets the particles run until 5.5.
    _hideEffct.Stop();
    _hideEffct = After(_spellTime, [this] { _particleSystem->Stop(); });
}

void HalloweenPotWitchBegoniya::ShowDemoAnimation() {
    _animator->SetFloat("Idle", 1);
}

void HalloweenPotWitchBegoniya::StopParticleEffect() {
    // Without this the pending timer would outlive the effect and could stop a later one.
    _hideEffct.Stop();
    _particleSystem->Stop();
}
