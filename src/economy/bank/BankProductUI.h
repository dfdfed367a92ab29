#pragma once

#include "platform/scene/Component.h"

class Image;
class Label;
struct BankProduct;

/// The cell of one pack. While the bank's sale runs, one cell offers the sale pack in place of its own.
class BankProductUI : public Component {
public:
    void Describe(Fields& fields) override;

    void Init(const BankProduct& pack);
    /// Shows the sale pack or the cell's own, whichever is on offer now.
    void UpdateInapp();
    /// Grants the pack. One of an event's currency first warns that the currency does not last.
    void Purchase();

private:
    void OnUpdate() override;
    bool IsOnSale() const;
    const BankProduct& Offer() const;
    void ShowEnergyBadge();
    void PurchaseInApp();

    float _scale = 0.9f;
    Ref<SceneObject> _container;
    Ref<SceneObject> _containerGradient;
    Ref<Label> _time;
    Ref<SceneObject> _energy3;
    Ref<SceneObject> _energy6;
    Ref<SceneObject> _gold;
    Ref<SceneObject> _clever;
    Ref<Label> _price;
    Ref<Label> _amount;
    Ref<Label> _mainText;
    Ref<SceneObject> _profit;
    Ref<SceneObject> _popular;
    Ref<Image> _goldIcon;

    /// One of the bank's settings, which last for the run.
    const BankProduct* _bankProduct = nullptr;
    /// The cell shows the sale.
    bool _activeFree = false;
};
