/*
 * Fills one wardrobe cell from an item and carries out a tap on it. Init decides what the cell
 * shows and whether it can be tapped, from the shown flower, the item's wearer and the inventory
 * record. OnClick then goes by the item's type: looks are toggled, activatable items activated and
 * other consumables offered to the flower's needs. Each tap ends in the controller's
 * UpdateButtons, which calls Init again on the cells in use.
 */
#include "economy/wardrobe/InventoryLooks.h"

#include "care/Needs.h"
#include "core/localization/LocalizationManager.h"
#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wardrobe/InventoryLookItem.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "platform/content/ContentCheck.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/tags/MultiTag.h"

namespace {

std::string TagOf(const Item& item) {
    return "InventoryLookItem" + item.Id();
}

// Defines a tag for each product of the current list through the same TagOf that Init uses, so the
// two cannot drift apart.
void DefineWardrobeTags() {
    for (const Ref<Item>& item : ProductConfig::Instance().GetActualProductList()) {
        ContentCheck::Define("tag", TagOf(*item));
    }
}

bool Fits(const Ref<Item>& item, const FlowerObject& flower) {
    if (const auto background = item.As<ItemLookBackground>()) {
        const std::vector<SizePot>& pots = background->ListSizePots();
        // An empty list means that the background suits any pot.
        return pots.empty() || std::ranges::count(pots, flower.SizePot()) > 0;
    }
    if (const auto look = item.As<ItemLook>(); look && !item.As<ItemFlowerStyle>()) {
        // A look fits when it has a picture for this flower's type and size. Styles skip this test
        // and pass at the end.
        return LooksImage::Find(look->ListLooksImage(), flower.Type(), flower.SizeFlowe()) != nullptr;
    }
    const auto elixir = item.As<ItemGrowUp>();
    // An elixir does not fit a flower that is already at the elixir's size; items that are no
    // elixir pass.
    return !elixir || elixir->Size() != flower.SizeFlowe();
}

/// Looks and elixirs act on the shown flower.
bool NeedsAFlower(const Ref<Item>& item) {
    return item.As<ItemLook>() || item.As<ItemGrowUp>();
}

/// The last of the flower's needs that takes this item, or null.
CooldownWithItem* NeedFor(const FlowerObject& flower, const std::string& id) {
    const std::array<CooldownWithItem*, 5> needs{flower.Weeds(), flower.Fertilizer(), flower.Flash(), flower.Ground(),
                                                 flower.Combing()};
    CooldownWithItem* found = nullptr;
    for (CooldownWithItem* need : needs) {
        if (need && std::ranges::count(need->KeyItems(), id) > 0) found = need;
    }
    return found;
}

}  // namespace

void InventoryLooks::Describe(Fields& fields) {
    fields.Required("controller", _controller);
    fields.Required("imageProduct", _imageProduct);
    fields.Required("equipedProduct", _equipedProduct);
    fields.Required("equippedFlower", _equippedFlower);
    fields.Required("button", _button);
    fields.Required("newItem", _newItem);
    fields.Required("disableItem", _disableItem);
    fields.Required("count", _count);
    fields.Required("multiTag", _multiTag);
    fields.Action("OnClick", &InventoryLooks::OnClick);
}

void InventoryLooks::Init(Item* product, const Ref<Sprite>& equipFlower) {
    _product = product;
    // A null picture is the sign that the item is not worn.
    _equiped = equipFlower != nullptr;
    _imageProduct->SetOverrideSprite(product->ProductSprite());
    _equipedProduct->SetActive(_equiped);
    _equippedFlower->Object().SetActive(_equiped);
    _equippedFlower->SetOverrideSprite(equipFlower);
    _newItem->SetActive(product->isNewItem);

    // A look is put on and taken off the shown flower, which can take off one that it has outgrown. One that another
    // flower wears stays with that flower.
    const Ref<FlowerObject> flower = FlowerController::Shown();
    const FlowerObject* wearer = InventoryController::instance->WearerOf(product);
    // Fits is asked only when nobody wears the item. With no flower shown, looks and elixirs are
    // disabled and other items stay usable.
    const bool usable = flower ? (wearer ? wearer == flower.Get() : Fits(_product, *flower)) : !NeedsAFlower(_product);
    _disableItem->SetActive(!usable);
    _button->SetInteractable(usable);

    const InventoryItem* record = InventoryController::instance->FindItem(product->Id());
    // A count of 1 is left unsaid: 3 shows a number, 1 does not, and 0 does.
    const bool counted = (_product.As<ItemConsumable>() || _product.As<ItemActivate>()) && record && record->count != 1;
    _count->Object().SetActive(counted);
    if (counted) _count->SetText(Numbers::Count(record->count));

    // Cells are refilled with other items, so the former item's tag must go first.
    _multiTag->ClearTags();
    _multiTag->AddTag(TagOf(*product));
}

void InventoryLooks::OnClick() {
    // Using the item may refill this cell with another.
    const Ref<Item> product = _product;
    if (const auto look = product.As<ItemLook>()) {
        ToggleLook(*look);
    } else if (const auto activatable = product.As<ItemActivate>()) {
        activatable->ActivateProduct();
    } else if (const auto scripted = product.As<ItemConsumableActivate>()) {
        scripted->ActivateProduct();
    } else if (product.As<ItemConsumable>()) {
        CheckItem();
    }
    // The exchange clears the mark, so RemoveNew is called on the first tap of a new item and not
    // on later ones.
    if (std::exchange(product->isNewItem, false)) InventoryController::instance->RemoveNew(product->Id());
    _controller->UpdateButtons();
}

void InventoryLooks::ToggleLook(ItemLook& look) {
    const LooksType kind = look.LookType();
    // A worn look comes off, but a worn style is not taken off here and goes on to EquipItem.
    if (_equiped && !_product.As<ItemFlowerStyle>()) {
        InventoryController::instance->UnequipItem(&look, kind);
    } else if (kind == LooksType::PotDecaration || kind == LooksType::BackDecoration) {
        // Nothing is equipped yet; the controller does that once a place is chosen.
        _controller->ShowChoosePoint(kind, &look);
    } else {
        // This relies on Init, which disables the button of a look while no flower is shown.
        FlowerController::Shown()->EquipItem(&look, kind);
    }
}

void InventoryLooks::CheckItem() const {
    const Ref<FlowerObject> flower = FlowerController::Shown();
    if (!flower) return;
    CooldownWithItem* need = NeedFor(*flower, _product->Id());
    // The item goes to a need only if that need takes it, is due and can show. Otherwise the
    // flower says that it needs nothing, unless it sleeps.
    if (need && need->IsDue() && need->CanShow()) {
        need->ClickButton();
        InventoryController::instance->UpdateItem();
    } else if (!flower->IsSleep()) {
        flower->Speak(LocalizationManager::Get("Dont_need"), false);
    }
}

REGISTER_COMPONENT(InventoryLooks);
REGISTER_CONTENT_CHECK(DefineWardrobeTags);
