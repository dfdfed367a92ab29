#pragma once

#include <vector>

#include "economy/catalogue/ItemTypes.h"
#include "economy/wallet/MoneyType.h"
#include "platform/scene/Component.h"

class BeetleInfo;
class Button;
class Image;
class Item;
class Label;
class MultiTag;

/// One cell of the shop. It can be tapped while its item is on sale and the wallet can pay, unless the item is sold
/// once and already owned. What is owned is marked alike in every tab: a tick in place of the price for what is sold
/// once, and the count held beside a price that stays for what may be bought again, as a look for another flower.
class MarketProduct : public Component {
public:
    /// `Flowers` for a flower's cell, `None` for any other.
    ShopCategory typebutton = ShopCategory::None;

    void Describe(Fields& fields) override;

    /// Also tags the cell with the id followed by "ShopProduct". The caller refreshes the registry of tags.
    void SetButtonByProduct(Ref<Item> product);
    void UpdateButton();
    /// Asks whether to buy.
    void ClickButton();

    const Ref<Item>& Product() const { return _refOnProduct; }

private:
    void OnEnable() override;
    void OnDisable() override;
    void CheckChangeMoney(MoneyType type, int change);
    bool IsOwned() const;
    bool CanBuy() const;
    void Accept();

    Ref<Label> _mainText;
    Ref<Label> _description;
    Ref<Label> _price;
    Ref<Label> _saleLable;
    Ref<Image> _icon;
    Ref<Image> _currency;
    Ref<SceneObject> _animation;
    Ref<SceneObject> _sound;
    Ref<SceneObject> _water;
    std::vector<Ref<SceneObject>> _saleContainers;
    Ref<Button> _buttonBy;
    Ref<SceneObject> _disable;
    Ref<SceneObject> _comingSoon;
    Ref<SceneObject> _new;
    Ref<SceneObject> _owned;
    Ref<SceneObject> _held;
    Ref<Label> _heldCount;
    Ref<MultiTag> _multiTag;
    Ref<BeetleInfo> _beetleInfo;

    Ref<Item> _refOnProduct;
};

/// The product card of the message box: a picture and what it costs now.
class BuyItem : public Component {
public:
    void Describe(Fields& fields) override;

    void ShowProduct(const Item& product);

private:
    Ref<Image> _texture;
    /// Asks whether to buy the product, by its name.
    Ref<Label> _question;
    Ref<Label> _price;
    Ref<Image> _currency;
};
