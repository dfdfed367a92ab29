/*
 * Names the fields of the catalogue's records and checks the rules that the item classes rely on.
 * One record type serves every class of item, so ItemSettings::Describe goes through all the
 * fields whatever the class, and its checks tie a class to the fields it cannot do without. Each
 * check stands after the fields it reads. Two helpers find a look's picture and copy a record.
 */
#include "economy/catalogue/ItemSettings.h"

#include "flower/Flower.h"
#include "platform/graphics/Sprite.h"

void TypeFlowerImage::Describe(Fields& fields) {
    // Despite its name this holds a size, and Find compares it with the size asked for; the kind
    // of flower is in LooksImage.
    fields.Required("flowerType", flowerType);
    fields.Required("sprite", sprite);
    fields.Optional("position", position);
    fields.Optional("rotation", rotation);
    fields.Optional("scales", scales);
    fields.Optional("mirror", mirror);
}

void LooksImage::Describe(Fields& fields) {
    fields.Required("flowerType", flowerType);
    fields.Required("sprite", sprite);
}

const TypeFlowerImage* LooksImage::Find(const std::vector<LooksImage>& list, FlowerType type, SizeFlower size) {
    // The result points into the caller's list, so it is good only while that list lives
    // unchanged.
    const TypeFlowerImage* found = nullptr;
    for (const LooksImage& images : list) {
        for (const TypeFlowerImage& image : images.sprite) {
            // There is no early exit, so a later match replaces an earlier one: if the first and
            // third entries both have a picture for the kind and size, the third's is returned.
            if (images.flowerType == type && image.flowerType == size) found = &image;
        }
    }
    return found;
}

void FlowerStyleSettings::Describe(Fields& fields) {
    fields.Required("sizeFlower", sizeFlower);
    fields.Required("path", path);
}

void ItemActionSettings::Describe(Fields& fields) {
    fields.Optional("listFloats", listFloats);
    fields.Optional("listInts", listInts);
}

void ItemSettings::Describe(Fields& fields) {
    // Other entries refer to this id through the fields marked with the same kind below,
    // listProductForActivate and additionalFlowerItems.
    fields.Required("id", id).Defines("catalogue id");
    // One of the three characters is enough to fail: rose@2 is refused, rose_2 passes.
    fields.Check(id.find_first_of("*$@") == std::string::npos, "an id cannot hold a separator of the saved records");
    fields.Required("itemTypeSettings", itemTypeSettings);
    fields.Optional("price", price);
    fields.Optional("moneyType", moneyType);
    fields.Optional("category", category);
    fields.Optional("avaibleForBuy", avaibleForBuy);
    fields.Optional("onlyOneBuy", onlyOneBuy);
    fields.Optional("countForOneBuy", countForOneBuy);
    fields.Required("productSprite", productSprite);
    fields.Optional("productDisableSprite", productDisableSprite);
    fields.Optional("comingSoon", comingSoon);
    fields.Optional("weight", weight);
    fields.Optional("isNew", isNew);
    fields.Optional("listProductForActivate", listProductForActivate).Names("catalogue id");
    fields.Optional("isSale", isSale);
    fields.Optional("newPrice", newPrice);
    fields.Optional("percentSale", percentSale);
    fields.Optional("listIcons", listIcons);
    // A price of 0 is allowed but a count of 0 is not. The members' own defaults, 0, 0 and 1,
    // pass.
    fields.Check(price >= 0 && newPrice >= 0 && countForOneBuy > 0, "an item cannot cost less than 0 or give nothing");

    fields.Optional("activateByBuy", activateByBuy);
    fields.Optional("timeAction", timeAction);
    fields.Optional("transactionMoneyType", transactionMoneyType);
    fields.Optional("countTransaction", countTransaction);
    fields.Optional("countEnergy", countEnergy);
    fields.Optional("grow", grow);
    fields.Optional("size", size);

    fields.Optional("strength", strength);
    fields.Optional("additionalActionSettings", additionalActionSettings);

    fields.Optional("flowerSettings", flowerSettings);
    // Class None is accepted only together with category None: an entry of class None in
    // Decoration fails, while the same entry outside the shop passes.
    fields.Check(itemTypeSettings != ItemTypeSettings::None || category == ShopCategory::None,
                 "an item in the shop needs a class");
    // ItemFlower::FlowerSettings follows this reference without a test of its own, so a flower
    // that lacks it has to be caught here.
    fields.Check(itemTypeSettings != ItemTypeSettings::ItemFlower || flowerSettings, "a flower needs flowerSettings");
    fields.Optional("additionalFlowerItems", additionalFlowerItems).Names("catalogue id");

    fields.Optional("lookType", lookType);
    fields.Optional("lookTypeForMerge", lookTypeForMerge);
    fields.Optional("listLooksImage", listLooksImage);
    fields.Optional("listSizePots", listSizePots);
    fields.Optional("additionalEffect", additionalEffect).Names("template", "PotItems/");

    fields.Optional("flowerType", flowerType);
    fields.Optional("styleFlower", styleFlower);
    fields.Optional("colorFlower", colorFlower);
    // ItemFlowerStyle::Path searches this list and GetPathForModel the next one. A size may be
    // left out of either, and its path is then empty.
    fields.Optional("flowerSettingsStyle", flowerSettingsStyle);
    fields.Optional("flowerModelSettings", flowerModelSettings);
}

std::shared_ptr<ItemSettings> ItemSettings::Clone(const ItemSettings& settings) {
    // Strings and lists are copied, so changing them leaves the source alone. Sprites and
    // flowerSettings are references, and the copy leads to the same objects.
    return std::make_shared<ItemSettings>(settings);
}
