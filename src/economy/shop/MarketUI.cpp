/*
 * Runs the shop page from opening to closing. Every tab goes through ShowShopByCategory(), which
 * lists the category's items in pooled cells, and HideShop() undoes what opening did to the escape
 * key, the flower's sound and the main interface. The current category tells whether a tab is a
 * new one; the visibility of the main content tells an opening from a mere change of tab.
 */
#include "economy/shop/MarketUI.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/shop/MarketProduct.h"
#include "platform/widgets/ScrollView.h"
#include "ui/EscapeController.h"
#include "ui/tags/MultiTag.h"
#include "ui/windows/HideMainInterface.h"

REGISTER_COMPONENT(MarketUI);

namespace {

std::vector<Ref<Item>> ProductsOnOffer(ShopCategory category) {
    std::vector<Ref<Item>> products = ProductConfig::Instance().GetListProductByShopCategory(category);
    std::erase_if(products, [](const Ref<Item>& product) { return !product->AvaibleForBuy(); });
    // Weight decides first and price only breaks ties: weight 2 at 50 comes before weight 1 at
    // 900. Equal pairs keep the order of the catalogue's list. Price() is the regular price, not
    // the EffectivePrice() that the cells show as the cost.
    std::ranges::stable_sort(products, std::greater(),
                             [](const Ref<Item>& product) { return std::pair(product->Weight(), product->Price()); });
    return products;
}

}  // namespace

void MarketUI::Tab::Describe(Fields& fields) {
    fields.Required("category", category);
    fields.Required("select", select);
    fields.Required("notSelect", notSelect);
}

void MarketUI::Describe(Fields& fields) {
    fields.Required("exampleButtonItem", _exampleButtonItem);
    fields.Required("exampleButtonFlower", _exampleButtonFlower);
    fields.Required("content", _content);
    fields.Required("mainContent", _mainContent);
    fields.Required("scrollRect", _scrollRect);
    fields.Required("tab", _tabs);
    fields.Required("rules", _rules);
    fields.Optional("newItems", _newItems);
    fields.Optional("keyNewItems", KEY_NEW_ITEMS);
    fields.Action("ShowDefaultCategory", &MarketUI::ShowDefaultCategory);
    fields.Action("ShowSpecial", &MarketUI::ShowSpecial);
    fields.Action("ShowFlower", &MarketUI::ShowFlower);
    fields.Action("ShowDecoration", &MarketUI::ShowDecoration);
    fields.Action("HideShop", &MarketUI::HideShop);
    fields.Action("ShowRules", &MarketUI::ShowRules);
    fields.Action("HideRules", &MarketUI::HideRules);
}

void MarketUI::OnCreate() {
    instance = this;
    ShowNewItems(Storage::Get<int>(KEY_NEW_ITEMS) != 1);
}

void MarketUI::ShowDefaultCategory() {
    // Saves even when the items tab is already open, since the check for that comes later.
    if (TimerSystem::instance) TimerSystem::instance->TrySave();
    ShowShopByCategory(ShopCategory::Items);
}

void MarketUI::ShowSpecial() {
    if (Storage::Get<int>(KEY_NEW_ITEMS) != 1) {
        Storage::Set(KEY_NEW_ITEMS, 1, false, false);
        ShowNewItems(false);
    }
    ShowShopByCategory(ShopCategory::Special);
}

void MarketUI::ShowShopByCategory(ShopCategory category) {
    if (category == _currentCategory) return;
    // Listeners still read the former tab from CurrentCategory() here, or `None` when the shop is
    // opening.
    OnOpenCategory.Raise(category);
    EscapeController::instance->RegisterOnEscape(this, [this] { HideShop(); });
    // Runs at a change of tab too, so a flower that has come on show since then is muted and the
    // former one released.
    _flowerMute.Mute();

    HideProductButtons();
    _currentCategory = category;
    SelectTab(category);
    ListProducts(category);

    // Only an opening hides the main interface, to match the single ShowInterface() in HideShop().
    if (!_mainContent->ActiveSelf()) HideMainInterface::instance->HideInterface();
    _scrollRect->ScrollToStart();
    _mainContent->SetActive(true);
}

void MarketUI::HideShop() {
    // A repeated call must not show the interface or raise the exit event again.
    if (!_mainContent->ActiveSelf()) return;
    if (_rules->ActiveSelf()) HideRules();
    EscapeController::instance->UnregisterOnEscape(this);
    // Without this reset, opening the same tab again would return early in ShowShopByCategory().
    _currentCategory = ShopCategory::None;
    HideProductButtons();
    _mainContent->SetActive(false);
    _flowerMute.Unmute();
    HideMainInterface::instance->ShowInterface();
    OnExitFromShop.Raise();
}

void MarketUI::ShowRules() {
    // Registered under the rules' own object, so that HideRules() withdraws this action and not
    // the page's.
    EscapeController::instance->RegisterOnEscape(_rules.Get(), [this] { HideRules(); });
    _rules->SetActive(true);
}

void MarketUI::HideRules() {
    EscapeController::instance->UnregisterOnEscape(_rules.Get());
    _rules->SetActive(false);
}

void MarketUI::ActivateScroll(bool value) {
    _scrollRect->SetScrollable(value);
}

void MarketUI::ShowNewItems(bool shown) {
    for (const Ref<SceneObject>& badge : _newItems) badge->SetActive(shown);
}

void MarketUI::SelectTab(ShopCategory category) {
    for (const Tab& tab : _tabs) {
        tab.select->SetActive(tab.category == category);
        tab.notSelect->SetActive(tab.category != category);
    }
}

// Reuses cells of the right kind in list order and clones one when they run out. With the cells
// item, flower, item, a list of three items takes the first and the third, then adds a fourth. The
// caller hides all cells beforehand, so those left over stay hidden.
void MarketUI::ListProducts(ShopCategory category) {
    const bool flowers = category == ShopCategory::Flowers;
    const ShopCategory kind = flowers ? ShopCategory::Flowers : ShopCategory::None;
    std::size_t next = 0;
    for (const Ref<Item>& product : ProductsOnOffer(category)) {
        while (next < _listProductButtons.size() && _listProductButtons[next]->typebutton != kind) ++next;
        if (next == _listProductButtons.size()) {
            _listProductButtons.push_back(Clone(flowers ? _exampleButtonFlower : _exampleButtonItem, _content.Get()));
            _listProductButtons.back()->typebutton = kind;
        }
        MarketProduct& cell = *_listProductButtons[next++];
        // The item goes in before the cell is activated, because the handlers that its OnEnable()
        // adds read it.
        cell.SetButtonByProduct(product);
        cell.Object().SetActive(true);
    }
    // The cells have just changed their tags; one refresh after the loop covers them all.
    MultiTagManager::instance->UpdateTags();
}

void MarketUI::HideProductButtons() {
    for (const Ref<MarketProduct>& cell : _listProductButtons) cell->Object().SetActive(false);
}
