#pragma once

#include "platform/scene/Component.h"

class Button;
class Image;
class InventoryLookItem;
class Item;
class ItemLook;
class Label;
class MultiTag;
class Sprite;

/// A cell of the wardrobe. A tap puts its item on, takes it off or uses it; one that does not fit the shown flower is
/// greyed.
class InventoryLooks : public Component {
public:
    void Describe(Fields& fields) override;
    /// `equipFlower` is the picture of the flower that wears this copy, if any does.
    void Init(Item* product, const Ref<Sprite>& equipFlower);

private:
    void OnClick();
    void ToggleLook(ItemLook& look);
    void CheckItem() const;

    Ref<InventoryLookItem> _controller;
    Ref<Image> _imageProduct;
    Ref<SceneObject> _equipedProduct;
    Ref<Image> _equippedFlower;
    Ref<Button> _button;
    Ref<SceneObject> _newItem;
    Ref<SceneObject> _disableItem;
    Ref<Label> _count;
    Ref<MultiTag> _multiTag;

    Ref<Item> _product;
    bool _equiped = false;
};
