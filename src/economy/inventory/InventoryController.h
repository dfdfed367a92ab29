#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/inventory/InventoryItem.h"
#include "flower/FlowerTypes.h"
#include "platform/scene/Component.h"

class FlowerObject;
class Item;
class ItemFlower;
class ItemGrowUp;
class Sprite;

/// All that the player owns, flowers included. It loads when it is created and then releases the game clock.
/// A gain is saved at once; a use waits for the next save. The items it hands out stay valid as long as it lives.
class InventoryController : public Component {
public:
    using InventoryItem = ::InventoryItem;
    using InventoryItemType = ::InventoryItemType;

    static constexpr const char* KEY_FOR_SAVE = "BEQHYIVIXKAHEUGYHLUQE";
    static constexpr const char* KEY_UPDATE_MAX_ENERGY = "KEY_UPDATE_MAX_EN22ERGY3332212221122212551772";
    static constexpr const char* KEY_UPDATE_CAMP = "KEY_UPDATE_CAMPDNADJNKISDA";

    static inline Ref<InventoryController> instance;
    /// The contents changed, by a gain or a use.
    static inline Event<> OnAddItem;
    static inline Event<> OnAddFlower;
    /// Raised once, when the model requests of all owned flowers have ended.
    static inline Event<> OnFlowerLoaded;

    InventoryController();
    ~InventoryController() override;

    /// Keeps a copy made from the product's record; the count comes from `product` itself.
    void AddItem(const Item& product);
    /// Uses `strength` of the current unit, or `count` units when `strength` is -1 or the item has none.
    /// False when the item is not held.
    bool UseItem(std::string_view id, int count, int strength = InventoryItem::FULL_STRENGTH);
    /// Removes the first record of the product's id, whatever its count.
    void RemoveItem(const Item& product);
    /// Marks one record of the id as looked at.
    void RemoveNew(std::string_view id);
    void UpdateItem() const { OnAddItem.Raise(); }

    bool ContainsItem(std::string_view id) const { return FindItem(id) != nullptr; }
    /// The first record of the id, or null. Valid until the contents change.
    const InventoryItem* FindItem(std::string_view id) const;
    /// How many of the item are held, a stack's count or a copy for each look.
    int CountOf(std::string_view id) const;
    bool ContainsFlower(FlowerType type) const;
    bool ContainsNewItem() const;

    /// An owned copy of a look that no flower wears, or empty.
    Ref<Item> GetFreeLook(std::string_view id) const;
    /// Some flower wears this very copy.
    bool IsEquipedProduct(const Item* product) const { return WearerOf(product) != nullptr; }
    /// The flower that wears this very copy, or null.
    const FlowerObject* WearerOf(const Item* product) const;
    /// The small picture of the flower that wears this very copy, or empty.
    Ref<Sprite> IsEquppedFlower(const Item* product) const;
    void UnequipItem(Item* product, LooksType lookType);

    /// In order of acquisition.
    std::vector<Ref<FlowerObject>> GetFlowers() const;
    /// One item for each owned copy.
    std::vector<Ref<Item>> GetListLooks() const;
    // One item for each id that is held.
    std::vector<Ref<ItemGrowUp>> GetListGrowUpElixir() const;
    /// Care items and activatables.
    std::vector<Ref<Item>> GetItems() const;
    /// Consumables that the shop does not list.
    std::vector<Ref<Item>> GetHiddenItems() const;

    void Save();
    /// Sends the stored inventory and flowers to the cloud, when the sign-in has asked for it.
    void MergeData() const;

private:
    void OnCreate() override;
    void Load();
    void LoadRecord(const std::string& text);
    void RunMigrations();
    void LoadedFlower();

    void AddFlower(const ItemFlower& product);
    void MarkFirstFlower(FlowerObject& flower);
    void AddRecord(InventoryItem record, const Item& product);
    std::vector<InventoryItem>::iterator RecordOf(std::string_view id);
    std::vector<Ref<Item>> HeldStacks() const;

    std::vector<InventoryItem> _listBuyingItems;
    std::vector<std::unique_ptr<Item>> _listLook;
    /// The private copy of each item that stacks. It outlives its record, so that no screen is left holding nothing.
    std::map<std::string, std::unique_ptr<Item>, std::less<>> _stacks;
    std::vector<std::unique_ptr<FlowerObject>> _listFlower;
    /// The save index of the next flower.
    int _countFlower = 0;
    bool _isFirstFlower = false;
    std::size_t _loadedCountFlower = 0;
    bool _loadedEnd = false;
};
