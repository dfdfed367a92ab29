#pragma once

#include <memory>
#include <string>
#include <vector>

#include "economy/catalogue/ItemSettings.h"

struct Flower;

/// A catalogue entry while the game runs: the catalogue's shared one, or somebody's private copy. What can be set
/// belongs to this object alone; the rest is read from the record it was made from.
class Item : public Tracked {
public:
    virtual void ConvertProductToItem(std::shared_ptr<ItemSettings> settings);
    const std::shared_ptr<ItemSettings>& Settings() const { return _settings; }

    const std::string& Id() const { return _settings->id; }
    std::string ShopName() const;
    virtual std::string Description() const;
    const Ref<Sprite>& ProductSprite() const { return _settings->productSprite; }
    const Ref<Sprite>& ProductDisableSprite() const { return _settings->productDisableSprite; }

    int Price() const { return _settings->price; }
    /// What a purchase costs now, a sale included.
    int EffectivePrice() const { return _isSale ? _newPrice : Price(); }
    ::MoneyType MoneyType() const { return _settings->moneyType; }
    ShopCategory Category() const { return _settings->category; }
    bool OnlyOneBuy() const { return _settings->onlyOneBuy; }
    bool ComingSoon() const { return _settings->comingSoon; }
    float Weight() const { return _settings->weight; }
    bool New() const { return _settings->isNew; }
    int PercentSale() const { return _settings->percentSale; }
    const std::vector<std::string>& ListProductForActivate() const { return _settings->listProductForActivate; }
    const std::vector<ItemIcons>& ListIcons() const { return _settings->listIcons; }

    bool AvaibleForBuy() const { return _avaibleForBuy; }
    void SetAvaibleForBuy(bool available) { _avaibleForBuy = available; }
    int CountForOneBuy() const { return _countForOneBuy; }
    void SetCountForOneBuy(int count) { _countForOneBuy = count; }
    bool IsSale() const { return _isSale; }
    void SetIsSale(bool sale) { _isSale = sale; }
    int NewPrice() const { return _newPrice; }
    void SetNewPrice(int price) { _newPrice = price; }

    /// An owned copy that the player has not looked at yet.
    bool isNewItem = false;

private:
    std::shared_ptr<ItemSettings> _settings;
    bool _avaibleForBuy = false;
    int _countForOneBuy = 0;
    bool _isSale = false;
    int _newPrice = 0;
};

/// An item with an effect. It acts when it is granted, or is kept until the player uses it.
class ItemActivate : public Item {
public:
    bool ActivateByBuy() const { return Settings()->activateByBuy; }
    /// Applies the effect and uses up one owned unit.
    void ActivateProduct();

private:
    virtual void ApplyEffect() {}
};

/// Pays an amount of a currency into the wallet.
class ItemActivateBuyMoney : public ItemActivate {
public:
    void ConvertProductToItem(std::shared_ptr<ItemSettings> settings) override;

    ::MoneyType TransactionMoneyType() const { return Settings()->transactionMoneyType; }
    int CountTransaction() const { return _countTransaction; }
    void SetCountTransaction(int count) { _countTransaction = count; }

private:
    void ApplyEffect() override;

    int _countTransaction = 0;
};

/// Extends the time for which flowers earn double.
class ItemBoostActivator : public ItemActivate {
    void ApplyEffect() override;
};

/// Extends the bank's pack offer.
class ItemShopActivator : public ItemActivate {
    void ApplyEffect() override;
};

/// Extends the better exchange rate.
class ItemTransactionActivator : public ItemActivate {
    void ApplyEffect() override;
};

/// Adds mini-game energy.
class ItemEnergy : public ItemActivate {
public:
    int CountEnergy() const { return Settings()->countEnergy; }

private:
    void ApplyEffect() override;
};

/// Raises the most mini-game energy that refills.
class ItemMaxEnergy : public ItemActivate {
public:
    int CountEnergy() const { return Settings()->countEnergy; }

private:
    void ApplyEffect() override;
};

/// An elixir. It ends the shown flower's growth for good, and may first give it a size.
class ItemGrowUp : public ItemActivate {
public:
    bool Grow() const { return Settings()->grow; }
    SizeFlower Size() const { return Settings()->size; }

private:
    void ApplyEffect() override;
};

/// A care item or a tool; each unit lasts for its strength.
class ItemConsumable : public Item {
public:
    void ConvertProductToItem(std::shared_ptr<ItemSettings> settings) override;

    int Strength() const { return _strength; }
    void SetStrength(int strength) { _strength = strength; }

private:
    int _strength = 0;
};

/// A consumable that runs scripted actions when it is used.
class ItemConsumableActivate : public ItemConsumable {
public:
    void ActivateProduct();
};

/// A flower to own, and the items that come with it.
class ItemFlower : public Item {
public:
    const Flower& FlowerSettings() const;
    const std::vector<std::string>& AdditionalItems() const { return Settings()->additionalFlowerItems; }
};

/// Something that a flower wears or has around it.
class ItemLook : public Item {
public:
    LooksType LookType() const { return Settings()->lookType; }
    LooksType LookTypeForMerge() const { return Settings()->lookTypeForMerge; }
    const std::vector<LooksImage>& ListLooksImage() const { return Settings()->listLooksImage; }
    const std::vector<SizePot>& ListSizePots() const { return Settings()->listSizePots; }
    const std::string& AdditionalEffect() const { return Settings()->additionalEffect; }
};

/// A backdrop. One made for the water pot says so in its description.
class ItemLookBackground : public ItemLook {
public:
    std::string Description() const override;
};

/// Other pictures, or another model, for one kind of flower.
class ItemFlowerStyle : public ItemLook {
public:
    /// The id of the style that a kind wears from the start.
    static std::string DefaultId(::FlowerType type);

    ::FlowerType FlowerType() const { return Settings()->flowerType; }
    FlowerStyleType StyleType() const { return Settings()->styleFlower; }
    Color ColorFlower() const { return Settings()->colorFlower; }
    // Empty when the style has none for this size.
    std::string Path(SizeFlower size) const;
    std::string GetPathForModel(SizeFlower size) const;
};
