#pragma once

#include "platform/scene/Component.h"

class Image;
class Item;
class Label;
class MiniPoolMono;

/// A cell of an item strip: a catalogue item and, for a consumable, how many the player holds.
class InventoryItemUI : public Component {
public:
    Event<InventoryItemUI*> OnClick;

    void Describe(Fields& fields) override;
    void Init(const Ref<::Item>& item);
    const Ref<::Item>& Item() const { return _item; }
    void Click() { OnClick.Raise(this); }

private:
    Ref<::Item> _item;
    Ref<Image> _imageProduct;
    Ref<Label> _count;
};

/// A strip of cells for a list of catalogue ids, kept up to date with the inventory.
class InventoryUI : public Component {
public:
    void Describe(Fields& fields) override;

    /// Adds the ids to those that are shown already.
    void ShowItems(const std::vector<std::string>& ids);
    void UpdateItems();
    const std::vector<Ref<InventoryItemUI>>& ListLooks() const { return _listLooks; }

private:
    Ref<MiniPoolMono> _miniPool;
    std::vector<std::string> _listItemObserved;
    std::vector<Ref<InventoryItemUI>> _listLooks;
};
