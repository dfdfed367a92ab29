#pragma once

#include <string>
#include <vector>

#include "economy/rewards/Reward.h"
#include "platform/scene/Event.h"

class HalloweenPotBookUI;
class HalloweenPotDropAnimate;
class HalloweenPotEvent;

/// An ingredient of a recipe, and the units that cooking uses.
struct NeedItem {
    void Describe(Fields& fields);
    /// The inventory holds enough.
    bool IsCovered() const;

    std::string id;
    int count = 1;
};

/// What the cauldron takes, and what it gives for it.
struct Recipe {
    void Describe(Fields& fields);
    bool IsCovered() const;

    std::vector<NeedItem> needItems;
    RewardInfo rewardInfo;
};

/// The kinds of ingredient that lie in the pot. Nothing leaves the inventory until they are cooked.
class HalloweenPotDrop : public Tracked {
public:
    Event<Item*> OnAddItem;
    Event<Item*> OnRemoveItem;

    void SetCapacity(std::size_t capacity) { _capacity = capacity; }
    /// Refused when the item is in the pot already, or the pot is full.
    void DropItemInPot(Item* item);
    void RemoveItem(Item* item);
    void ClearPot();
    const std::vector<Ref<Item>>& DropItems() const { return _dropItems; }

private:
    std::vector<Ref<Item>> _dropItems;
    std::size_t _capacity = 0;
};

/// Holds the pot against the recipe chosen in the book, and cooks it.
class HalloweenPotCheckRecipe : public Tracked {
public:
    /// The pot holds exactly the chosen recipe's kinds, however few the player owns.
    Event<const Recipe*> FindSuitableRecipe;
    /// A recipe is chosen, and the pot holds something else.
    Event<> NotFindSuitableRecipe;

    void Describe(Fields& fields);
    void Init(HalloweenPotDrop& pot, HalloweenPotDropAnimate& animation, HalloweenPotEvent& screen,
              HalloweenPotBookUI& book);

    void ChooseRecipe(const Recipe* recipe);
    bool CanCreate() const { return _recipeComplete && _recipeComplete->IsCovered(); }
    /// Spends and pays at once; the animation and the reward window only show it.
    void Cook();
    void ShuffleRecipe();
    const std::vector<Recipe>& Recipes() const { return _listRecipe; }

private:
    void OnChangeItem(Item*) { Match(); }
    void Match();
    void ShowReward(const std::string& id);

    std::vector<Recipe> _listRecipe;
    // These point into the book's copy of the list, which never changes.
    const Recipe* _chooseRecipe = nullptr;
    const Recipe* _recipeComplete = nullptr;
    Ref<HalloweenPotDrop> _halloweenPotDrop;
    Ref<HalloweenPotDropAnimate> _halloweenPotDropAnimate;
    Ref<HalloweenPotEvent> _halloweenPotEvent;
};
