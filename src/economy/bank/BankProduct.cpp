/*
 * Describes the bank's packs and grants them. `OnPurchase` pays out in a fixed order: the sale is
 * ended if this is the sale pack, then come money, items and rewards, then the save, and last the
 * event. `BankSettings` holds the list of packs and, apart from it, the pack that replaces one of
 * them during the sale.
 */
#include "economy/bank/BankProduct.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "economy/bank/BankUI.h"
#include "economy/bank/NewbeePack.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"

REGISTER_SETTINGS(BankSettings);

namespace {

bool IsOfUse(const Ref<Item>& extra) {
    if (extra.As<ItemMaxEnergy>()) return TimerSystem::instance->energy.MaxEnergy() <= Energy::MAX_ENERGY;
    // An item that can be bought repeatedly is always of use; a one-time item only while the
    // inventory lacks it.
    return !extra->OnlyOneBuy() || !InventoryController::instance->ContainsItem(extra->Id());
}

}  // namespace

void BankProduct::Describe(Fields& fields) {
    fields.Required("iapId", iapId).Defines("bank pack");
    fields.Optional("price", price);
    fields.Optional("currencyType", currencyType);
    fields.Optional("currencyAmount", currencyAmount);
    fields.Check(currencyAmount >= 0, "a pack cannot take money away");
    fields.Optional("listExtraReward", listExtraReward).Names("catalogue id");
    fields.Optional("rewardInfos", rewardInfos);
    // The type's name completes both a text key and a picture path, so a new type needs a
    // "BankName_" text and a picture under "NewBank/".
    fields.Optional("bankProductType", bankProductType).Names("text key", "BankName_").Names("picture", "NewBank/");
    fields.Optional("popular", popular);
    fields.Optional("profit", profit);
    fields.Optional("showInBank", showInBank);
    fields.Optional("isNewbeePack", isNewbeePack);
}

void BankProduct::OnPurchase() const {
    // Buying the sale pack uses up the sale. The stopwatch is reset and saved first, and then the
    // bank is told to go back to its usual pack.
    if (iapId == ALTERNATIVE_ID) {
        TimerSystem::instance->stopWatch.ResetSaleInApp();
        TimerSystem::instance->stopWatch.Save();
        BankUI::instance->ResetBankProduct();
    }
    MoneyController::AddMoney(currencyType, currencyAmount);
    for (const std::string& id : listExtraReward) {
        const Ref<Item> extra = ProductConfig::Instance().GetProduct(id);
        if (IsOfUse(extra)) MarketController::BuyProduct(*extra, true);
    }
    // The starter offer may not be present when its pack is granted, so its instance is checked
    // first.
    if (isNewbeePack && NewbeePack::Instance) NewbeePack::Instance->BuyNewbeePack();
    for (const RewardInfo& info : rewardInfos) Reward(info).GiveReward();

    // The end of a one-time offer must reach the disk together with what it paid.
    Storage::SaveAll();
    // Listeners run after the payout and the save, so they see the new balance and items. Whatever
    // they change themselves is not covered by the save above.
    OnBuyProduct.Raise(*this);
}

const BankSettings& BankSettings::Instance() {
    return *Resources::Load<BankSettings>("NewBank/Packs");
}

void BankSettings::Describe(Fields& fields) {
    fields.Required("bankProducts", bankProducts);
    fields.Required("alternative", alternative);
    // `OnPurchase` knows the sale pack by this id alone. Under another id, buying it would not end
    // the sale.
    fields.Check(alternative.iapId == BankProduct::ALTERNATIVE_ID, "the sale pack's id must be alternativepack");
    fields.Required("alternativeId", alternativeId).Names("bank pack");
}

// Searches only the regular list, so the sale pack is not found here unless it is listed there
// too. The pointer leads into `bankProducts` and does not survive a change to that list.
const BankProduct* BankSettings::Find(std::string_view id) const {
    const auto pack = std::ranges::find(bankProducts, id, &BankProduct::iapId);
    return pack == bankProducts.end() ? nullptr : &*pack;
}
