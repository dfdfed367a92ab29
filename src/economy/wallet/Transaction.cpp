/*
 * Looks the stored id up in the catalogue again on each call and reads the price, the currency and
 * the payout from the product found there, keeping no copy of them.
 */
#include "economy/wallet/Transaction.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"

namespace {

/// Shown for a product that pays out no currency.
constexpr int DEFAULT_GOLD = 100;

}  // namespace

void Transaction::Describe(Fields& fields) {
    fields.Required("refProduct", _refProduct).Names("catalogue id");
}

bool Transaction::TransactionSunlightToGold() const {
    const Ref<Item> product = ProductConfig::Instance().GetProduct(_refProduct);
    // The wallet check comes first and short-circuits, so a purchase it cannot cover is not
    // attempted.
    return MoneyController::CanBuy(product->MoneyType(), product->Price()) &&
           MarketController::BuyProduct(*product, false);
}

int Transaction::GetPrice() const {
    return ProductConfig::Instance().GetProduct(_refProduct)->Price();
}

int Transaction::GetConvectorGold() const {
    const auto money = ProductConfig::Instance().GetProduct(_refProduct).As<ItemActivateBuyMoney>();
    return money ? money->CountTransaction() : DEFAULT_GOLD;
}
