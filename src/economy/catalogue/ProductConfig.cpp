/*
 * Builds one shared item for each distinct id among the product entries stored under the catalogue
 * path. The constructor passes the entries to Add, which keeps the owning pointer in a map by id
 * and a plain reference in a list for the item's category; the lookups read these two. Clone is
 * the step that turns a record into an item of the right class, for the catalogue itself and for
 * callers that want a copy of their own. Apart from this, a content check walks the same files and
 * reports ids and names that do not fit together.
 */
#include "economy/catalogue/ProductConfig.h"

#include "flower/Flower.h"
#include "platform/content/ContentCheck.h"
#include "platform/content/ContentNode.h"
#include "platform/scene/PerRun.h"

namespace {

constexpr std::string_view PATH_TO_PRODUCT = "Catalogue";

/// One file of the catalogue.
class Products : public Settings {
public:
    void Describe(Fields& fields) override { fields.Required("product", products); }

    std::vector<ItemSettings> products;
};

REGISTER_SETTINGS(Products);

// The plain base class serves Item, None and a value outside the enum, so the result is never
// null.
std::unique_ptr<Item> MakeItem(ItemTypeSettings type) {
    switch (type) {
        case ItemTypeSettings::ItemActivate: return std::make_unique<ItemActivate>();
        case ItemTypeSettings::ItemActivateBuyMoney: return std::make_unique<ItemActivateBuyMoney>();
        case ItemTypeSettings::ItemBoostActivator: return std::make_unique<ItemBoostActivator>();
        case ItemTypeSettings::ItemEnergy: return std::make_unique<ItemEnergy>();
        case ItemTypeSettings::ItemFlower: return std::make_unique<ItemFlower>();
        case ItemTypeSettings::ItemGrowUp: return std::make_unique<ItemGrowUp>();
        case ItemTypeSettings::ItemLook: return std::make_unique<ItemLook>();
        case ItemTypeSettings::ItemLookBackGround: return std::make_unique<ItemLookBackground>();
        case ItemTypeSettings::ItemMaxEnergy: return std::make_unique<ItemMaxEnergy>();
        case ItemTypeSettings::ItemShopActivator: return std::make_unique<ItemShopActivator>();
        case ItemTypeSettings::ItemTransactionActivator: return std::make_unique<ItemTransactionActivator>();
        case ItemTypeSettings::ItemFlowerStyle: return std::make_unique<ItemFlowerStyle>();
        case ItemTypeSettings::ItemConsumable: return std::make_unique<ItemConsumable>();
        case ItemTypeSettings::ItemConsumableActiovate: return std::make_unique<ItemConsumableActivate>();
        case ItemTypeSettings::Item:
        case ItemTypeSettings::None: break;
    }
    return std::make_unique<Item>();
}

/// What no single entry can tell: ids are unique, and the texts and entries named after others exist.
void CheckCatalogue() {
    // Declared outside both loops, so an id repeated in another file is found as well as one
    // repeated in the same file.
    std::set<std::string> ids;
    for (const Ref<Products>& file : Resources::LoadAll<Products>(PATH_TO_PRODUCT)) {
        const ContentLocation& location = ContentNode::Source(file->Path()).location;
        for (const ItemSettings& product : file->products) {
            if (!ids.insert(product.id).second) {
                ContentCheck::Report(location.file, location.line, "the catalogue already has " + product.id);
            }
            // An entry without a class is a mere picture, whose name nobody sees.
            if (product.itemTypeSettings == ItemTypeSettings::None) continue;
            ContentCheck::Use("text key", product.id, location);
            ContentCheck::Use("text key", product.id + "_description", location);
            // The inventory grants a flower's default style along with the flower, so that style
            // must be in the catalogue too.
            if (!product.flowerSettings) continue;
            const FlowerType type = product.flowerSettings->flowerSettings.flowerType;
            ContentCheck::Use("catalogue id", ItemFlowerStyle::DefaultId(type), location);
        }
    }
}

REGISTER_CONTENT_CHECK(CheckCatalogue);

}  // namespace

ProductConfig& ProductConfig::Instance() {
    static PerRun<ProductConfig> instance;
    return *instance;
}

std::unique_ptr<Item> ProductConfig::Clone(std::shared_ptr<ItemSettings> settings) {
    // The type is read before the pointer is moved into the item, because a moved-from shared_ptr
    // is null.
    std::unique_ptr<Item> item = MakeItem(settings->itemTypeSettings);
    item->ConvertProductToItem(std::move(settings));
    return item;
}

ProductConfig::ProductConfig() {
    for (const Ref<Products>& file : Resources::LoadAll<Products>(PATH_TO_PRODUCT)) {
        // The order of files and entries matters: it decides which record of a repeated id is kept
        // and in which order the categories appear.
        for (const ItemSettings& product : file->products) Add(product);
    }
}

void ProductConfig::Add(const ItemSettings& settings) {
    // Replacing the item instead would destroy the old one while its category list still refers to
    // it.
    if (_allItems.contains(settings.id)) return;
    // The item gets a clone of the record, not the file's own entry. The raw pointer stays good as
    // the map grows, since only the unique_ptr belongs to the map node.
    Item* item = (_allItems[settings.id] = Clone(ItemSettings::Clone(settings))).get();
    for (std::vector<Ref<Item>>& items : _categoryItems) {
        // A list is created with its first item and never shrinks, so front() exists. Items of
        // categories A, B, A end up as two lists, the first with two items.
        if (items.front()->Category() != item->Category()) continue;
        items.emplace_back(item);
        return;
    }
    _categoryItems.push_back({item});
}

Ref<Item> ProductConfig::GetProduct(std::string_view id) const {
    // The transparent comparator of the map lets a string_view be looked up without building a
    // string.
    const auto item = _allItems.find(id);
    return item == _allItems.end() ? nullptr : item->second.get();
}

std::vector<Ref<Item>> ProductConfig::GetListProductByShopCategory(ShopCategory category) const {
    for (const std::vector<Ref<Item>>& items : _categoryItems) {
        if (items.front()->Category() == category) return items;
    }
    return {};
}

std::vector<Ref<Item>> ProductConfig::GetActualProductList() const {
    std::vector<Ref<Item>> all;
    for (const std::vector<Ref<Item>>& items : _categoryItems) all.insert(all.end(), items.begin(), items.end());
    return all;
}
