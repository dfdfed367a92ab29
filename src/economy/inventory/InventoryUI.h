#pragma once

#include <string>
#include <vector>

#include "platform/scene/Component.h"

class Image;
class Item;
class Label;
class MiniPoolMono;

/// One cell of an item strip: a catalogue item and, for a consumable, how many the player holds.
class InventoryItemUI : public Component {
public:
    Event<InventoryItemUI*> OnClick;

    void Describe(Fields& fields) override;
    void Init(Ref<::Item> item);
    void Click() { OnClick.Raise(this); }
    const Ref<::Item>& Item() const { return _item; }

private:
    Ref<::Item> _item;
    Ref<Image> _imageProduct;
    Ref<Label> _count;
};

/// A strip with a cell for each of some ids, owned or not, that follows the inventory.
class InventoryUI : public Component {
public:
    void Describe(Fields& fields) override;
    /// Adds the ids to those that the strip shows.
    void ShowItems(const std::vector<std::string>& ids);
    void UpdateItems();

private:
    Ref<MiniPoolMono> _miniPool;
    std::vector<std::string> _listItemObserved;
    std::vector<Ref<InventoryItemUI>> _listLooks;
};
