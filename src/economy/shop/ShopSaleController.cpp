/*
 * Switches sale prices on and off in the catalogue and lets the interface follow. SetTimerEnd()
 * starts the sale and SetSaleItems() sets its prices, each on its own, while OnUpdate() watches
 * the clock and calls EndSale(). ActivateOnSale and SaleWindowUI react to SaleStart; SaleTimerUI
 * reads the time left at each update.
 */
#include "economy/shop/ShopSaleController.h"

#include "core/ExtensionMethods.h"
#include "core/Storage.h"
#include "economy/catalogue/ProductConfig.h"
#include "platform/widgets/Label.h"

ShopSaleController& ShopSaleController::Instance() {
    if (!_instance) {
        const Ref<SceneObject> object = SceneObject::Create("ShopSaleController");
        object->KeepAcrossScenes();
        _instance = object->Add<ShopSaleController>();
    }
    return *_instance;
}

void ShopSaleController::SetTimerEnd(int unixTime) {
    _timerEnd = unixTime;
    _isActivateSale = true;
    // Raised last, because SaleWindowUI reads the end time and the active state in its handler.
    SaleStart.Raise(true);
}

void ShopSaleController::SetSaleItems(const std::map<std::string, int>& prices) {
    // Items left out of the new prices must leave the sale: after prices for a and b, a call with
    // b alone restores a.
    RestorePrices();
    for (const auto& [id, price] : prices) {
        const Ref<Item> product = ProductConfig::Instance().GetProduct(id);
        // An unknown id is skipped before it is recorded, so RestorePrices() goes only through ids
        // that had a product.
        if (!product) continue;
        product->SetIsSale(true);
        product->SetNewPrice(price);
        _listSaleItems.push_back(id);
    }
}

void ShopSaleController::EndSale() {
    _isActivateSale = false;
    RestorePrices();
    SaleStart.Raise(false);
}

void ShopSaleController::OnUpdate() {
    if (!_isActivateSale) return;
    // An end that has passed counts as 0: end 1000 at time 1005 gives -5, raised to 0, which ends
    // the sale.
    const int remaining = std::max(_timerEnd - ExtensionMethods::GetCurrentUnixTime(), 0);
    if (remaining == 0) EndSale();
    _endTime = ExtensionMethods::SecondsToTime(static_cast<float>(remaining));
}

void ShopSaleController::RestorePrices() {
    for (const std::string& id : _listSaleItems) ProductConfig::Instance().GetProduct(id)->SetIsSale(false);
    _listSaleItems.clear();
}

/// Shows an object for as long as a sale runs.
class ActivateOnSale : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("container", _container); }

private:
    void OnCreate() override { ShopSaleController::SaleStart.Add(this, &ActivateOnSale::ShowWindow); }
    // Catches up with a sale that began before this component subscribed.
    void OnStart() override { ShowWindow(ShopSaleController::Instance().IsActiveSale()); }
    void ShowWindow(bool activate) { _container->SetActive(activate); }

    Ref<SceneObject> _container;
};

/// Announces each sale once, knowing it by its end time.
class SaleWindowUI : public Component {
public:
    static constexpr const char* SHOW_WINDOW_SALE = "SHOW_WINDOW_SALE";

    void Describe(Fields& fields) override { fields.Required("container", _container); }

private:
    void OnCreate() override { ShopSaleController::SaleStart.Add(this, &SaleWindowUI::ShowWindow); }
    void OnStart() override { ShowWindow(true); }

    void ShowWindow(bool activate) {
        const ShopSaleController& sale = ShopSaleController::Instance();
        if (!activate || !sale.IsActiveSale()) return;
        // An end time of 1000 gives SHOW_WINDOW_SALE1000, so a sale whose end is moved is
        // announced again.
        const std::string key = SHOW_WINDOW_SALE + std::to_string(sale.TimerEnd());
        if (Storage::Get<int>(key) == 1) return;
        Storage::Set(key, 1, false, false);
        _container->SetActive(true);
    }

    Ref<SceneObject> _container;
};

/// The time that the sale has left.
class SaleTimerUI : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("timer", _timer); }

private:
    void OnUpdate() override {
        const ShopSaleController& sale = ShopSaleController::Instance();
        if (sale.IsActiveSale()) _timer->SetText(sale.EndTime());
    }

    Ref<Label> _timer;
};

REGISTER_COMPONENT(ActivateOnSale);
REGISTER_COMPONENT(SaleWindowUI);
REGISTER_COMPONENT(SaleTimerUI);
