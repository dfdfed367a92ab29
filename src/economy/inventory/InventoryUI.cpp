/*
 * Shows a strip of cells for chosen catalogue ids and refills it whenever the inventory reports a
 * change.
 */
#include "economy/inventory/InventoryUI.h"

#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(InventoryItemUI);
REGISTER_COMPONENT(InventoryUI);

void InventoryItemUI::Describe(Fields& fields) {
    fields.Required("imageProduct", _imageProduct);
    fields.Required("count", _count);
    fields.Action("Click", &InventoryItemUI::Click);
}

void InventoryItemUI::Init(Ref<::Item> item) {
    _item = item;
    Object().SetName(item->Id() + "Cell");
    _imageProduct->SetSprite(item->ProductSprite());
    const InventoryItem* record = InventoryController::instance->FindItem(item->Id());
    // An item not held has no record and counts as 0. The text is set for every item, but the
    // label is shown only for consumables.
    _count->SetText(Numbers::Count(record ? record->count : 0));
    _count->Object().SetActive(static_cast<bool>(item.As<ItemConsumable>()));
}

void InventoryUI::Describe(Fields& fields) {
    fields.Required("miniPool", _miniPool);
}

void InventoryUI::ShowItems(const std::vector<std::string>& ids) {
    // Ids pile up over repeated calls, and an id given twice gets two cells.
    _listItemObserved.insert(_listItemObserved.end(), ids.begin(), ids.end());
    UpdateItems();
    // Removing first keeps a second call from subscribing the strip twice.
    InventoryController::OnAddItem.RemoveAll(this);
    InventoryController::OnAddItem.Add(this, &InventoryUI::UpdateItems);
}

void InventoryUI::UpdateItems() {
    _miniPool->Refill(_listLooks, _listItemObserved.size(), [this](InventoryItemUI& cell, std::size_t index) {
        // The cell's index is also the id's position in the observed list.
        cell.Init(ProductConfig::Instance().GetProduct(_listItemObserved[index]));
    });
}
