/*
 * Fills a shop cell from a catalogue item and carries a tap through to a purchase.
 * SetButtonByProduct() must come first, because the methods that work out the cell's state and buy
 * the item read what it stores. UpdateButton() then sets whatever depends on purchases, money and
 * events, and runs again when one of those changes. A tap only opens the question; Accept() buys
 * once the player has agreed.
 */
#include "economy/shop/MarketProduct.h"

#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "events/EventController.h"
#include "events/crabs/BeetleController.h"
#include "platform/content/ContentCheck.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/sound/SoundsButton.h"
#include "ui/tags/MultiTag.h"
#include "ui/widgets/TextureLoad.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(MarketProduct);
REGISTER_COMPONENT(BuyItem);

namespace {

// The cells and the content check both build the tag here, so that they agree: the id "rose" gives
// "roseShopProduct".
std::string CellTag(const Item& product) {
    return product.Id() + "ShopProduct";
}

// The currency's picture is looked up by the name of its enum value, so renaming a value needs a
// sprite of the new name.
void ShowPrice(const Item& product, Label& price, Image& currency) {
    price.SetText(Numbers::Count(product.EffectivePrice()));
    currency.SetOverrideSprite(TextureLoad::Instance()->GetSprite(EnumName(product.MoneyType())));
}

/// Tutorials and quests may name the cell of anything that the shop lists.
void DefineShopCellTags() {
    for (const Ref<Item>& product : ProductConfig::Instance().GetActualProductList()) {
        if (product->Category() != ShopCategory::None) ContentCheck::Define("tag", CellTag(*product));
    }
}

REGISTER_CONTENT_CHECK(DefineShopCellTags);

}  // namespace

void MarketProduct::Describe(Fields& fields) {
    fields.Required("mainText", _mainText);
    fields.Required("description", _description);
    fields.Required("price", _price);
    fields.Required("saleLable", _saleLable);
    fields.Required("icon", _icon);
    fields.Required("currency", _currency);
    fields.Required("animation", _animation);
    fields.Required("sound", _sound);
    fields.Required("water", _water);
    fields.Required("saleContainers", _saleContainers);
    fields.Required("buttonBy", _buttonBy);
    fields.Required("disable", _disable);
    fields.Optional("comingSoon", _comingSoon);
    fields.Required("new", _new);
    fields.Required("owned", _owned);
    fields.Required("held", _held);
    fields.Required("heldCount", _heldCount);
    fields.Required("multiTag", _multiTag);
    fields.Required("beetleInfo", _beetleInfo);
    fields.Action("ClickButton", &MarketProduct::ClickButton);
}

// Only an enabled cell listens. One that was hidden catches up when SetButtonByProduct() fills it
// again.
void MarketProduct::OnEnable() {
    MarketController::buyItem.Add(this, &MarketProduct::UpdateButton);
    MoneyController::ChangeAmount.Add(this, &MarketProduct::CheckChangeMoney);
    EventController::OnEndEvent.Add(this, [this](const EventSettings&) { UpdateButton(); });
}

void MarketProduct::OnDisable() {
    MarketController::buyItem.RemoveAll(this);
    MoneyController::ChangeAmount.RemoveAll(this);
    EventController::OnEndEvent.RemoveAll(this);
}

void MarketProduct::SetButtonByProduct(Ref<Item> product) {
    _refOnProduct = product;
    _mainText->SetText(product->ShopName());
    _description->SetText(LocalizationManager::WithLineBreaks(product->Description()));
    _icon->SetSprite(product->ProductSprite());

    ShowPrice(*product, *_price, *_currency);
    for (const Ref<SceneObject>& container : _saleContainers) container->SetActive(product->IsSale());
    // During a sale the regular price is shown as well: an item cut from 100 to 60 has 60 as its
    // price and 100 here.
    if (product->IsSale()) _saleLable->SetText(Numbers::Count(product->Price()));

    const auto hasBadge = [&](ItemIcons badge) { return std::ranges::count(product->ListIcons(), badge) > 0; };
    _new->SetActive(product->New());
    _animation->SetActive(hasBadge(ItemIcons::Animation));
    _sound->SetActive(hasBadge(ItemIcons::Sound));
    _water->SetActive(hasBadge(ItemIcons::WaterPot));

    _beetleInfo->nameBeetle = product->Id();
    // Cells are reused, so the tag of the former item has to go, or a tutorial that names that
    // item would find this cell.
    _multiTag->ClearTags();
    _multiTag->AddTag(CellTag(*product));
    UpdateButton();
}

// Holding an item that may be bought again does not count as owning it, so its cell stays open for
// another purchase.
bool MarketProduct::IsOwned() const {
    return _refOnProduct->OnlyOneBuy() && InventoryController::instance->ContainsItem(_refOnProduct->Id());
}

bool MarketProduct::CanBuy() const {
    // An event's wares are withdrawn when it ends, even from a cell that is already on show.
    const Item& product = *_refOnProduct;
    return product.AvaibleForBuy() && !IsOwned() && !product.ComingSoon() && MarketController::CanBuyItem(product);
}

void MarketProduct::UpdateButton() {
    const bool owned = IsOwned();
    const bool canBuy = CanBuy();
    _buttonBy->SetInteractable(canBuy);
    _disable->SetActive(!canBuy);
    _owned->SetActive(owned);
    // Taking 0 for what is sold once keeps the tick and the count from showing together. A
    // repeatable item held 3 times shows the count alone.
    const int held = _refOnProduct->OnlyOneBuy() ? 0 : InventoryController::instance->CountOf(_refOnProduct->Id());
    _held->SetActive(held > 0);
    if (held > 0) _heldCount->SetText(LocalizationManager::Format("Shop_Held", held));
    if (_comingSoon) _comingSoon->SetActive(_refOnProduct->ComingSoon());
}

// Money in another currency cannot change whether this item is affordable, so the cell ignores it.
void MarketProduct::CheckChangeMoney(MoneyType type, int /*change*/) {
    if (type == _refOnProduct->MoneyType()) UpdateButton();
}

void MarketProduct::ClickButton() {
    WindowsMessageUI::instance->ShowProduct(
        *_refOnProduct, [this] { Accept(); }, [] {});
}

// Checks again because the event may have ended, or the money been spent, while the question was
// open. BuyProduct() is reached only if the check passes, and the coin sounds only if the purchase
// succeeds.
void MarketProduct::Accept() {
    if (CanBuy() && MarketController::BuyProduct(*_refOnProduct, false)) SoundsButton::instance->CoinSound();
}

void BuyItem::Describe(Fields& fields) {
    fields.Required("texture", _texture);
    fields.Required("question", _question);
    fields.Required("price", _price);
    fields.Required("currency", _currency);
}

// Shares ShowPrice() with the cell, so the card and the cell quote a price in the same way.
void BuyItem::ShowProduct(const Item& product) {
    _texture->SetOverrideSprite(product.ProductSprite());
    _question->SetText(LocalizationManager::Format("Shop_ConfirmItem", product.ShopName()));
    ShowPrice(product, *_price, *_currency);
}
