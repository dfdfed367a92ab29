#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "economy/catalogue/Item.h"

/// The catalogue: one shared item for each entry of the files in content/Catalogue, read on first use.
class ProductConfig {
public:
    using ShopCategory = ::ShopCategory;

    static ProductConfig& Instance();
    /// A private item of the record's class, which refers to that same record.
    static std::unique_ptr<Item> Clone(std::shared_ptr<ItemSettings> settings);

    ProductConfig();

    /// The first record of an id wins.
    void Add(const ItemSettings& settings);

    /// Empty for an unknown id.
    Ref<Item> GetProduct(std::string_view id) const;
    std::vector<Ref<Item>> GetListProductByShopCategory(ShopCategory category) const;
    /// Every item, category by category in the order in which the categories first appear.
    std::vector<Ref<Item>> GetActualProductList() const;

private:
    std::map<std::string, std::unique_ptr<Item>, std::less<>> _allItems;
    std::vector<std::vector<Ref<Item>>> _categoryItems;
};
