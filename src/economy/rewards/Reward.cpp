/*
 * Builds an item from a catalogue id with the reward's own count and hands it straight to the
 * inventory.
 */
#include "economy/rewards/Reward.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"

void RewardInfo::Describe(Fields& fields) {
    fields.Required("id", id).Names("catalogue id");
    fields.Optional("count", count);
    fields.Check(count > 0, "a reward's count must be positive");
}

Reward::Reward(const RewardInfo& info) : _count(info.count) {
    // The counts are written into a clone, because the record itself belongs to the catalogue's
    // shared item.
    auto settings = ItemSettings::Clone(*ProductConfig::Instance().GetProduct(info.id)->Settings());
    if (settings->itemTypeSettings == ItemTypeSettings::ItemActivateBuyMoney) settings->countTransaction = _count;
    settings->countForOneBuy = _count;
    _item = ProductConfig::Clone(std::move(settings));
}

void Reward::GiveReward() const {
    Log::Error("Give Reward In Inventory");
    InventoryController::instance->AddItem(*_item);
    Log::Error("End Give Reward In Inventory");
}
