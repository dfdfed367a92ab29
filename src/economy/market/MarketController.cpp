/*
 * Charges the wallet unless the item is free, hands the item to the inventory and then announces
 * it.
 */
#include "economy/market/MarketController.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wallet/MoneyController.h"

bool MarketController::CanBuyItem(const Item& product) {
    return MoneyController::CanBuy(product.MoneyType(), product.EffectivePrice());
}

bool MarketController::BuyProduct(const Item& product, bool isFree) {
    InventoryController& inventory = *InventoryController::instance;
    // Payment comes first, so a refusal leaves the inventory untouched.
    if (!isFree && !MoneyController::GetMoney(product.MoneyType(), product.EffectivePrice())) return false;
    inventory.AddItem(product);

    // Handlers run after the item is added, so they see the new contents.
    buyItem.Raise();
    buyItemId.Raise(&product);
    buyItemStringId.Raise(std::string(EnumName(product.MoneyType())), &product);
    return true;
}

bool MarketController::Grant(std::string_view id) {
    const Ref<Item> product = ProductConfig::Instance().GetProduct(id);
    if (!product) Log::Error("The catalogue has no {} to grant", id);
    // An empty product ends the expression before it is dereferenced.
    return product && BuyProduct(*product, true);
}
