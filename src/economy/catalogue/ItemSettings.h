#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/catalogue/ItemTypes.h"
#include "economy/wallet/MoneyType.h"
#include "progression/actions/AdditionalActionSettings.h"

class FlowerSettings;

/// The class of item that a record makes.
enum class ItemTypeSettings {
    None,
    Item,
    ItemActivate,
    ItemActivateBuyMoney,
    ItemBoostActivator,
    ItemEnergy,
    ItemFlower,
    ItemGrowUp,
    ItemLook,
    ItemLookBackGround,
    ItemMaxEnergy,
    ItemShopActivator,
    ItemTransactionActivator,
    ItemFlowerStyle,
    ItemConsumable,
    ItemConsumableActiovate
};

/// One catalogue entry as it is authored. It has the fields of every class of item, and each class reads its own.
struct ItemSettings {
    void Describe(Fields& fields);
    /// A record that can be changed without touching the catalogue.
    static std::shared_ptr<ItemSettings> Clone(const ItemSettings& settings);

    /// Also the text key of the name and, followed by "_description", of the description.
    std::string id;
    ItemTypeSettings itemTypeSettings = ItemTypeSettings::Item;
    int price = 0;
    MoneyType moneyType = MoneyType::Sunlight;
    ShopCategory category = ShopCategory::None;
    bool avaibleForBuy = false;
    bool onlyOneBuy = false;
    int countForOneBuy = 1;
    Ref<Sprite> productSprite;
    Ref<Sprite> productDisableSprite;
    bool comingSoon = false;
    /// Heavier items come first in the shop.
    float weight = 0;
    bool isNew = false;
    /// The members of the collection set that this item rewards.
    std::vector<std::string> listProductForActivate;
    bool isSale = false;
    int newPrice = 0;
    int percentSale = 0;
    std::vector<ItemIcons> listIcons;

    // Activatables
    /// The item acts the moment it is granted and is never stored.
    bool activateByBuy = false;
    float timeAction = 0;
    MoneyType transactionMoneyType = MoneyType::Sunlight;
    int countTransaction = 0;
    int countEnergy = 0;
    bool grow = false;
    SizeFlower size = SizeFlower::Little;

    // Consumables
    /// Uses in one unit.
    int strength = 0;
    std::vector<AdditionalActionSettings> additionalActionSettings;

    // Flowers
    Ref<FlowerSettings> flowerSettings;
    std::vector<std::string> additionalFlowerItems;

    // Looks
    LooksType lookType = LooksType::None;
    /// The slot of a decoration that was stored before decorations had slots.
    LooksType lookTypeForMerge = LooksType::None;
    std::vector<LooksImage> listLooksImage;
    std::vector<SizePot> listSizePots;
    /// A room object that is shown while the look is worn.
    std::string additionalEffect;

    // Styles
    FlowerType flowerType = FlowerType::None;
    FlowerStyleType styleFlower = FlowerStyleType::None;
    Color colorFlower;
    std::vector<FlowerStyleSettings> flowerSettingsStyle;
    std::vector<FlowerStyleSettings> flowerModelSettings;
};
