/*
 * Turns catalogue records into running items and carries out what using them does. An item shares
 * its record and copies out only the values that can be set. ItemActivate applies the effect of
 * its class through a virtual call and then takes one unit from the inventory. Effects on
 * countdowns and energy pass through two helpers that also save the clock, while money goes to the
 * wallet and an elixir acts on the shown flower.
 */
#include "economy/catalogue/Item.h"

#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "progression/actions/AdditionalAction.h"

namespace {

// The wallet saves a price at once, so what was bought for it is saved at once too. Countdowns and energy run on game
// time, so they are saved by the clock, together with the stamp from which the next start catches up.

void ExtendCountdown(void (StopWatch::*add)(float), float seconds) {
    // The caller picks the countdown by naming its StopWatch method, so no effect can change one
    // without the save that follows.
    TimerSystem& clock = *TimerSystem::instance;
    (clock.stopWatch.*add)(seconds);
    clock.Save();
}

void ChangeEnergy(void (Energy::*add)(int), int count) {
    TimerSystem& clock = *TimerSystem::instance;
    (clock.energy.*add)(count);
    clock.Save();
}

std::string PathForSize(const std::vector<FlowerStyleSettings>& paths, SizeFlower size) {
    // The first entry for a size wins, and a size without an entry gives an empty path.
    const auto entry = std::ranges::find(paths, size, &FlowerStyleSettings::sizeFlower);
    return entry == paths.end() ? std::string() : entry->path;
}

}  // namespace

void Item::ConvertProductToItem(std::shared_ptr<ItemSettings> settings) {
    _settings = std::move(settings);
    // Converting an item again overwrites whatever its setters have changed.
    _avaibleForBuy = _settings->avaibleForBuy;
    _countForOneBuy = _settings->countForOneBuy;
    _isSale = _settings->isSale;
    _newPrice = _settings->newPrice;
}

std::string Item::ShopName() const {
    return LocalizationManager::Get(Id());
}

std::string Item::Description() const {
    return LocalizationManager::Get(Id() + "_description");
}

// Not virtual: a class supplies only ApplyEffect, so the unit is used up in the same way for each.
void ItemActivate::ActivateProduct() {
    ApplyEffect();
    // The effect may already be on disk; a unit that is not would come back after a crash.
    if (InventoryController::instance->UseItem(Id(), 1)) InventoryController::instance->Save();
}

void ItemActivateBuyMoney::ConvertProductToItem(std::shared_ptr<ItemSettings> settings) {
    // The base stores the record and has to run first. The parameter is empty once moved from, so
    // the amount is read through Settings().
    ItemActivate::ConvertProductToItem(std::move(settings));
    _countTransaction = Settings()->countTransaction;
}

void ItemActivateBuyMoney::ApplyEffect() {
    // Pays this object's own amount, which SetCountTransaction may have made different from the
    // record's.
    MoneyController::AddMoney(TransactionMoneyType(), _countTransaction);
}

void ItemBoostActivator::ApplyEffect() {
    ExtendCountdown(&StopWatch::SetBoost, Settings()->timeAction);
}

void ItemShopActivator::ApplyEffect() {
    ExtendCountdown(&StopWatch::SetSaleInApp, Settings()->timeAction);
}

void ItemTransactionActivator::ApplyEffect() {
    ExtendCountdown(&StopWatch::SetSaleTransaction, Settings()->timeAction);
}

void ItemEnergy::ApplyEffect() {
    ChangeEnergy(&Energy::AddEnergy, CountEnergy());
}

void ItemMaxEnergy::ApplyEffect() {
    // Reads the same countEnergy field as ItemEnergy; the class alone decides whether the number
    // is added to the energy or to its limit.
    ChangeEnergy(&Energy::AddMaxEnergy, CountEnergy());
}

void ItemGrowUp::ApplyEffect() {
    const Ref<FlowerObject> flower = FlowerController::Shown();
    flower->StopGrow();
    if (Grow()) flower->HardChangeFlower(Size());
    // A stored elixir is saved by ActivateProduct when its unit is used up. One that acts on being
    // granted was never stored and has no unit to use up, so the save is made here.
    if (ActivateByBuy()) InventoryController::instance->Save();
}

void ItemConsumable::ConvertProductToItem(std::shared_ptr<ItemSettings> settings) {
    Item::ConvertProductToItem(std::move(settings));
    // Copied so that SetStrength on one item leaves the shared record as it is.
    _strength = Settings()->strength;
}

void ItemConsumableActivate::ActivateProduct() {
    AdditionActionStrategy::Run(Settings()->additionalActionSettings);
    InventoryController::instance->UseItem(Id(), 1);
}

const Flower& ItemFlower::FlowerSettings() const {
    return Settings()->flowerSettings->flowerSettings;
}

std::string ItemLookBackground::Description() const {
    const bool forWaterPot = std::ranges::count(ListIcons(), ItemIcons::WaterPot) > 0;
    return forWaterPot ? Item::Description() + " " + LocalizationManager::Get("LiliOnly") : Item::Description();
}

std::string ItemFlowerStyle::DefaultId(::FlowerType type) {
    // Built from the enumerator's name, so the catalogue's id has to follow it: an enumerator
    // called Rose would give RoseDefault.
    return std::string(EnumName(type)) + "Default";
}

std::string ItemFlowerStyle::Path(SizeFlower size) const {
    return PathForSize(Settings()->flowerSettingsStyle, size);
}

std::string ItemFlowerStyle::GetPathForModel(SizeFlower size) const {
    return PathForSize(Settings()->flowerModelSettings, size);
}
