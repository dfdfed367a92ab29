/*
 * Draws one pack's cell in the bank and handles its purchase. `Init` binds the cell to a pack and
 * sets what stays the same, while `UpdateInapp` writes what depends on the sale or the language.
 * Price and amount come from `Offer`, which swaps in the alternative pack while the sale runs on
 * this cell. `OnUpdate` shows the time left and restores the usual offer when the sale ends.
 */
#include "economy/bank/BankProductUI.h"

#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "economy/bank/BankProduct.h"
#include "economy/catalogue/ProductConfig.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/windows/WindowsMessageUI.h"

REGISTER_COMPONENT(BankProductUI);

namespace {

constexpr Vec2 SUPER_BIG_PICTURE_SIZE{180, 180};

}  // namespace

void BankProductUI::Describe(Fields& fields) {
    fields.Optional("scale", _scale);
    fields.Required("container", _container);
    fields.Required("containerGradient", _containerGradient);
    fields.Required("time", _time);
    fields.Required("energy3", _energy3);
    fields.Required("energy6", _energy6);
    fields.Required("gold", _gold);
    fields.Required("clever", _clever);
    fields.Required("price", _price);
    fields.Required("amount", _amount);
    fields.Required("mainText", _mainText);
    fields.Optional("profit", _profit);
    fields.Optional("popular", _popular);
    fields.Required("goldIcon", _goldIcon);
    fields.Action("Purchase", &BankProductUI::Purchase);
}

void BankProductUI::Init(const BankProduct& pack) {
    // Only a pointer is kept, so the pack must outlive the cell. It has to be set before
    // `UpdateInapp`, which reads it at once.
    _bankProduct = &pack;
    // For any other currency both icons keep the state they already have.
    if (pack.currencyType == MoneyType::Gold || pack.currencyType == MoneyType::Candy2019) {
        _gold->SetActive(pack.currencyType == MoneyType::Gold);
        _clever->SetActive(pack.currencyType == MoneyType::Candy2019);
    }
    if (_profit) _profit->SetActive(pack.profit);
    if (_popular) _popular->SetActive(pack.popular);
    _goldIcon->SetSprite(Resources::Load<Sprite>(fmt::format("NewBank/{}", EnumName(pack.bankProductType))));
    if (pack.bankProductType == BankProduct::BankProductType::SuperBig) {
        _goldIcon->Object().SetSize(SUPER_BIG_PICTURE_SIZE);
    }
    UpdateInapp();
    Object().SetLocalScale(_scale);
    Object().SetActive(true);
}

void BankProductUI::UpdateInapp() {
    // Remembers whether the cell was last drawn as on sale, which is how `OnUpdate` notices the
    // end of the sale.
    _activeFree = IsOnSale();
    _container->SetActive(_activeFree);
    _containerGradient->SetActive(_activeFree);

    // The texts are written at every opening, as the language may have changed since the last one.
    _mainText->SetText(LocalizationManager::Get(fmt::format("BankName_{}", EnumName(_bankProduct->bankProductType))));
    // Many prices have no exact `float`, and the product can land just below the whole number, so
    // it is rounded and not cut off. A price of 5.05 gives 505 cents, split into 5 and "05"; the
    // two-digit format keeps that zero.
    const int cents = ExtensionMethods::ToInt(std::round(Offer().price * 100));
    _price->SetText(LocalizationManager::Format("Price", cents / 100, fmt::format("{:02}", cents % 100)));
    _amount->SetText(
        LocalizationManager::Format("Count_gold", "<size=30>" + Numbers::Count(Offer().currencyAmount) + "</size>"));
    ShowEnergyBadge();
}

void BankProductUI::Purchase() {
    if (_bankProduct->currencyType == MoneyType::Gold) {
        // The offer is worked out at the click, so a gold pack grants what is on offer at that
        // moment, even if the cell was drawn earlier.
        Offer().OnPurchase();
    } else {
        // Packs in other currencies show a message first, and the grant is left to its callback.
        WindowsMessageUI::instance->ShowText(LocalizationManager::Get("sum_event_08"), [this] { PurchaseInApp(); });
    }
}

void BankProductUI::PurchaseInApp() {
    _bankProduct->OnPurchase();
}

void BankProductUI::OnUpdate() {
    // Cells that are not on sale have no countdown and stop here, which also covers a cell that
    // `Init` has not yet given a pack, as long as the flag starts out false.
    if (!_activeFree) return;
    _time->SetText(ExtensionMethods::SecondsToTime(TimerSystem::instance->stopWatch.GetSaleInAppTime()));
    // `UpdateInapp` clears `_activeFree`, so the redraw at the end of the sale happens once and
    // not in each later frame.
    if (!IsOnSale()) UpdateInapp();
}

bool BankProductUI::IsOnSale() const {
    // Both must hold: the sale is running, and this is the one pack that it replaces. Other cells
    // keep their own offer during a sale.
    return _bankProduct->iapId == BankSettings::Instance().alternativeId &&
           TimerSystem::instance->stopWatch.IsActivateSaleInApp();
}

const BankProduct& BankProductUI::Offer() const {
    return IsOnSale() ? BankSettings::Instance().alternative : *_bankProduct;
}

void BankProductUI::ShowEnergyBadge() {
    const std::vector<std::string>& extras = _bankProduct->listExtraReward;
    Ref<ItemMaxEnergy> extra;
    // Only the first extra is looked at, so a pack that raises the maximum energy must list that
    // item first to get a badge. A player already at the greatest maximum sees none.
    if (!extras.empty() && TimerSystem::instance->energy.MaxEnergy() < Energy::MAX_ENERGY) {
        extra = ProductConfig::Instance().GetProduct(extras.front()).As<ItemMaxEnergy>();
    }
    // `extra` stays null when there is nothing to show, and both badges are then hidden. The same
    // happens for an amount other than 3 or 6.
    _energy3->SetActive(extra && extra->CountEnergy() == 3);
    _energy6->SetActive(extra && extra->CountEnergy() == 6);
}
