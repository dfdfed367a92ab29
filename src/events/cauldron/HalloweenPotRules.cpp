/*
 * Decides whether the pot's contents make the chosen recipe, and cooks it if they do. A change in
 * the pot raises an event that makes the checker match again, as a new choice in the book does,
 * and the outcome stays in _recipeComplete until the next match. Cooking reads that outcome,
 * spends and pays, then starts the animation, whose callback shows the prize, unlocks the screen
 * and clears the recipe.
 */
#include "events/cauldron/HalloweenPotRules.h"

#include <set>

#include "core/ExtensionMethods.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "events/cauldron/HalloweenPotBookUI.h"
#include "events/cauldron/HalloweenPotDropUI.h"
#include "events/cauldron/HalloweenPotEvent.h"
#include "ui/windows/WindowsMessageUI.h"

void NeedItem::Describe(Fields& fields) {
    fields.Required("id", id).Names("catalogue id");
    fields.Required("count", count);
    fields.Check(count > 0, "an ingredient's count must be positive");
}

bool NeedItem::IsCovered() const {
    const InventoryItem* record = InventoryController::instance->FindItem(id);
    return record && record->count >= count;
}

void Recipe::Describe(Fields& fields) {
    fields.Optional("needItems", needItems);
    fields.Required("rewardInfo", rewardInfo);
    // Match compares the number of needs with the number of items in the pot, which takes an item
    // once. A recipe listing a, a and b would have three needs for two kinds and could not be
    // matched.
    std::set<std::string> ids;
    for (const NeedItem& need : needItems) ids.insert(need.id);
    fields.Check(ids.size() == needItems.size(), "a recipe names each ingredient once");
}

bool Recipe::IsCovered() const {
    return std::ranges::all_of(needItems, &NeedItem::IsCovered);
}

// Until SetCapacity has run the capacity is 0, so every item is refused. A refusal raises no
// event.
void HalloweenPotDrop::DropItemInPot(Item* item) {
    if (_dropItems.size() >= _capacity || std::ranges::count(_dropItems, item) > 0) return;
    _dropItems.emplace_back(item);
    OnAddItem.Raise(item);
}

void HalloweenPotDrop::RemoveItem(Item* item) {
    if (std::erase(_dropItems, item) > 0) OnRemoveItem.Raise(item);
}

// Goes through RemoveItem so that listeners hear of each item. It takes the front anew each time
// because the erase shifts the list.
void HalloweenPotDrop::ClearPot() {
    while (!_dropItems.empty()) RemoveItem(_dropItems.front().Get());
}

void HalloweenPotCheckRecipe::Describe(Fields& fields) {
    fields.Required("recipe", _listRecipe);
}

void HalloweenPotCheckRecipe::Init(HalloweenPotDrop& pot, HalloweenPotDropAnimate& animation, HalloweenPotEvent& screen,
                                   HalloweenPotBookUI& book) {
    _halloweenPotDrop = &pot;
    _halloweenPotDropAnimate = &animation;
    _halloweenPotEvent = &screen;
    pot.OnAddItem.Add(this, &HalloweenPotCheckRecipe::OnChangeItem);
    pot.OnRemoveItem.Add(this, &HalloweenPotCheckRecipe::OnChangeItem);
    book.OnChooseRecipe.Add(this, &HalloweenPotCheckRecipe::ChooseRecipe);
}

void HalloweenPotCheckRecipe::ChooseRecipe(const Recipe* recipe) {
    _chooseRecipe = recipe;
    Match();
}

// The old match is dropped first, so a changed pot cannot be cooked as the earlier recipe. With
// nothing chosen, neither event is raised.
void HalloweenPotCheckRecipe::Match() {
    _recipeComplete = nullptr;
    if (!_chooseRecipe) return;

    const std::vector<Ref<Item>>& items = _halloweenPotDrop->DropItems();
    const auto isInPot = [&](const NeedItem& need) {
        return std::ranges::any_of(items, [&](const Ref<Item>& item) { return item->Id() == need.id; });
    };
    // Equal sizes rule out extras: a pot of a, b and c holds both needs of the recipe a, b, but 3
    // is not 2. Amounts are left to CanCreate.
    if (items.size() == _chooseRecipe->needItems.size() && std::ranges::all_of(_chooseRecipe->needItems, isInPot)) {
        _recipeComplete = _chooseRecipe;
        FindSuitableRecipe.Raise(_recipeComplete);
    } else {
        NotFindSuitableRecipe.Raise();
    }
}

void HalloweenPotCheckRecipe::Cook() {
    if (!CanCreate()) return;
    const Recipe& recipe = *_recipeComplete;
    std::vector<std::string> spent;
    for (const NeedItem& need : recipe.needItems) {
        InventoryController::instance->UseItem(need.id, need.count);
        spent.push_back(need.id);
    }
    Reward(recipe.rewardInfo).GiveReward();
    // A prize that acts at once leaves no record, so giving it would not save the spent ingredients.
    InventoryController::instance->Save();

    HalloweenPotWitchBegoniya::Instance->ShowWizzard();
    // The callback keeps its own copy of the prize id, so it does not lean on the recipe
    // reference. The screen, locked on the next line, stays locked until ShowReward.
    _halloweenPotDropAnimate->Animate(spent, [this, id = recipe.rewardInfo.id] { ShowReward(id); });
    _halloweenPotEvent->ActivateAnimation(true);
}

void HalloweenPotCheckRecipe::ShowReward(const std::string& id) {
    WindowsMessageUI::instance->ShowReward({ProductConfig::Instance().GetProduct(id)});
    _halloweenPotEvent->ActivateAnimation(false);
    _halloweenPotEvent->ClearRecipe();
}

void HalloweenPotCheckRecipe::ShuffleRecipe() {
    ExtensionMethods::Shuffle(_listRecipe);
}
