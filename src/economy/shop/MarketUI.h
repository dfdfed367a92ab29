#pragma once

#include <string>
#include <vector>

#include "economy/catalogue/ItemTypes.h"
#include "economy/shop/FlowerMute.h"
#include "platform/scene/Component.h"

class MarketProduct;
class ScrollView;

/// The shop's page. Each tab lists the available items of one category, heaviest and then dearest first, in cells that
/// are made on demand and kept.
class MarketUI : public Component {
public:
    static inline Ref<MarketUI> instance;
    /// Raised before a tab other than the open one is shown.
    static inline Event<ShopCategory> OnOpenCategory;
    static inline Event<> OnExitFromShop;

    void Describe(Fields& fields) override;

    /// Opens the items, which is also a save point.
    void ShowDefaultCategory();
    /// Also takes the new-items badges away for good.
    void ShowSpecial();
    void ShowFlower() { ShowShopByCategory(ShopCategory::Flowers); }
    void ShowDecoration() { ShowShopByCategory(ShopCategory::Decoration); }
    void ShowShopByCategory(ShopCategory category);
    void HideShop();

    void ShowRules();
    void HideRules();
    void ActivateScroll(bool value);

    /// `None` while the shop is closed.
    ShopCategory CurrentCategory() const { return _currentCategory; }

private:
    struct Tab {
        void Describe(Fields& fields);

        ShopCategory category = ShopCategory::None;
        Ref<SceneObject> select;
        Ref<SceneObject> notSelect;
    };

    void OnCreate() override;
    void ShowNewItems(bool shown);
    void SelectTab(ShopCategory category);
    void ListProducts(ShopCategory category);
    void HideProductButtons();

    Ref<MarketProduct> _exampleButtonItem;
    Ref<MarketProduct> _exampleButtonFlower;
    Ref<SceneObject> _content;
    Ref<SceneObject> _mainContent;
    Ref<ScrollView> _scrollRect;
    std::vector<Tab> _tabs;
    Ref<SceneObject> _rules;
    std::vector<Ref<SceneObject>> _newItems;
    /// Another key brings the badges back for every player.
    std::string KEY_NEW_ITEMS = "KEY_NEW_ITEMSSPRING2021";

    std::vector<Ref<MarketProduct>> _listProductButtons;
    ShopCategory _currentCategory = ShopCategory::None;
    FlowerMute _flowerMute;
};
