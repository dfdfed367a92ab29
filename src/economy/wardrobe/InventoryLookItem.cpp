/*
 * Runs the wardrobe panel: opening and closing it, filling its cells for the chosen kind of look,
 * and asking for a place when a decoration is put on. The subcategory tabs raise a choice,
 * ChooseSubcategory stores it in _subCategory, and UpdateButtons refills the cells from the
 * inventory by it. For a decoration, ShowChoosePoint keeps the item in _chooseItem until
 * ChoosePointForItem equips or drops it. Open and HideInventory mirror each other on the main
 * interface and the escape handler.
 */
#include "economy/wardrobe/InventoryLookItem.h"

#include "care/hud/FlowerMainUI.h"
#include "core/localization/LocalizationManager.h"
#include "economy/catalogue/Item.h"
#include "economy/inventory/InventoryController.h"
#include "economy/wardrobe/InventoryLooks.h"
#include "economy/wardrobe/WardrobeControls.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "platform/content/EnumNames.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "ui/EscapeController.h"

namespace {

constexpr float SLIDE_SECONDS = 0.3f;
constexpr std::array LEFT_TABS{LooksType::CareProduct, LooksType::BackDecoration, LooksType::PotDecaration,
                               LooksType::BackGround, LooksType::Pot};
constexpr std::array RIGHT_TABS{LooksType::Hat, LooksType::Mouth, LooksType::Neck, LooksType::Body, LooksType::Style};

bool BelongsOnTab(const Ref<Item>& item, LooksType tab) {
    if (tab == LooksType::CareProduct) {
        // A care item needs a record with a count above 0, so one that is used up drops off the
        // tab.
        const InventoryItem* record = InventoryController::instance->FindItem(item->Id());
        return record && record->count > 0;
    }
    // Style has a case of its own because a style must match the shown flower's type; with no
    // flower shown the tab is empty.
    if (tab == LooksType::Style) {
        const Ref<FlowerObject> flower = FlowerController::Shown();
        const Ref<ItemFlowerStyle> style = item.As<ItemFlowerStyle>();
        return flower && style && style->FlowerType() == flower->Type();
    }
    const Ref<ItemLook> look = item.As<ItemLook>();
    return look && look->LookType() == tab;
}

}  // namespace

void InventoryLookItem::Describe(Fields& fields) {
    fields.Required("button", _button);
    fields.Required("stars", _stars);
    fields.Required("mainContent", _mainContent);
    fields.Required("scroll", _scroll);
    fields.Required("content", _content);
    fields.Required("exampleButton", _exampleButton);
    fields.Required("activateOnStyle", _activateOnStyle);
    fields.Required("activateOnEmpty", _activateOnEmpty);
    fields.Required("tabName", _tabName);
    fields.Required("inventoryUISubcategory", _inventoryUISubcategory);
    fields.Required("inventoryChoosePlaceItemUI", _inventoryChoosePlaceItemUI);
    fields.Required("bottomPanel", _bottomPanel);
    fields.Required("blockPanel", _blockPanel);
    fields.Action("ShowHideInventory", &InventoryLookItem::ShowHideInventory);
    fields.Action("ShowInventoryByTab", &InventoryLookItem::ShowInventoryByTab);
    fields.Action("HideInventory", &InventoryLookItem::HideInventory);
}

void InventoryLookItem::OnStart() {
    InventoryController::OnAddItem.Add(this, &InventoryLookItem::UpdateButton);
    _inventoryUISubcategory->OnChooseSubcategory.Add(this, &InventoryLookItem::ChooseSubcategory);
    _inventoryChoosePlaceItemUI->OnChooseLookType.Add(this, &InventoryLookItem::ChoosePointForItem);
    UpdateButton();
}

void InventoryLookItem::UpdateButton() {
    const InventoryController& inventory = *InventoryController::instance;
    // Any owned look, item or elixir brings the button up. This method does not hide it again when
    // the last one is gone.
    if (!inventory.GetListLooks().empty() || !inventory.GetItems().empty() ||
        !inventory.GetListGrowUpElixir().empty()) {
        _button->SetActive(true);
    }
    CheckNewItem();
}

void InventoryLookItem::CheckNewItem() {
    _stars->SetActive(InventoryController::instance->ContainsNewItem());
}

void InventoryLookItem::ShowHideInventory() {
    _blockPanel->SetActive(false);
    _isOpen ? HideInventory() : OpenInventory();
}

void InventoryLookItem::OpenInventory() {
    _inventoryUISubcategory->InitSubcategory({LEFT_TABS, RIGHT_TABS});
    Open();
}

void InventoryLookItem::ShowInventoryByTab(InventoryTab tab) {
    // Asking for the current tab again does nothing. The value serves only to spot that repeat:
    // the cells are picked by _subCategory.
    if (std::exchange(_currentTab, tab) == tab) return;
    if (_isOpen) return UpdateButtons();
    // While no kind has been chosen the full opening is needed, as it also builds the tabs; later
    // the tabs and the choice are kept.
    _subCategory == LooksType::None ? OpenInventory() : Open();
}

void InventoryLookItem::Open() {
    // The exchange lets only the step from closed to open hide the main interface, so calling Open
    // while open does not hide it twice.
    if (!std::exchange(_isOpen, true) && FlowerMainUI::instance) FlowerMainUI::instance->HideInterface();
    EscapeController::instance->RegisterOnEscape(this, [this] { HideInventory(); });
    UpdateButtons();
    _mainContent->SetActive(true);
    ShowLeftAndBottomPanel();
}

void InventoryLookItem::HideInventory() {
    // Forgetting the tab lets ShowInventoryByTab open the same one again; otherwise its repeat
    // check would return at once.
    _currentTab = InventoryTab::None;
    if (std::exchange(_isOpen, false) && FlowerMainUI::instance) FlowerMainUI::instance->ShowInterface();
    EscapeController::instance->UnregisterOnEscape(this);
    _mainContent->SetActive(false);
    HideProductButtons();
    HideChoosePoint();
}

void InventoryLookItem::ChooseSubcategory(LooksType kind) {
    // Must be set before UpdateButtons, which filters by it.
    _subCategory = kind;
    // The key is built from the enum name: Hat looks up Wardrobe_TabHat, so renaming a value
    // changes its key.
    _tabName->SetText(LocalizationManager::Get("Wardrobe_Tab" + std::string(EnumName(kind))));
    UpdateButtons();
    _scroll->ScrollToStart();
}

std::vector<Ref<Item>> InventoryLookItem::ItemsOfTab() const {
    const InventoryController& inventory = *InventoryController::instance;
    // The `auto` makes a list of its own, so the filter below leaves the inventory's list alone.
    auto items = _subCategory == LooksType::CareProduct ? inventory.GetItems() : inventory.GetListLooks();
    std::erase_if(items, [this](const Ref<Item>& item) { return !BelongsOnTab(item, _subCategory); });
    return items;
}

void InventoryLookItem::UpdateButtons() {
    HideProductButtons();
    const std::vector<Ref<Item>> items = ItemsOfTab();
    while (_listItems.size() < items.size()) _listItems.push_back(Clone(_exampleButton, _content));
    // Cells are reused, and more are cloned only when they run short. All were hidden above, so
    // going from 8 items to 3 refills and shows the first 3 and leaves the other 5 hidden.
    for (std::size_t i = 0; i < items.size(); ++i) {
        _listItems[i]->Init(items[i], InventoryController::instance->IsEquppedFlower(items[i]));
        _listItems[i]->Object().SetActive(true);
    }

    // A flower always wears a style of its own, so its tab points to the shop until there is a second one to choose.
    const bool onStyle = _subCategory == LooksType::Style;
    // With 1 item the Style tab counts as bare, while the other tabs do so only with 0.
    const bool bare = items.size() <= (onStyle ? 1u : 0u);
    _activateOnStyle->SetActive(bare && onStyle);
    _activateOnStyle->SetAsLastSibling();
    _activateOnEmpty->SetActive(bare && !onStyle);
    CheckNewItem();
}

void InventoryLookItem::HideProductButtons() {
    for (const Ref<InventoryLooks>& cell : _listItems) cell->Object().SetActive(false);
}

void InventoryLookItem::ShowChoosePoint(LooksType kind, Item* item) {
    // Kept here because the slot arrives later, through ChoosePointForItem.
    _chooseItem = item;
    _inventoryChoosePlaceItemUI->ShowChoosePoint(kind);
    HideLeftAndBottomPanel();
}

void InventoryLookItem::ChoosePointForItem(LooksType slot) {
    // With None nothing is equipped, but the panels below come back all the same.
    if (slot != LooksType::None && _chooseItem) {
        FlowerController::Shown()->EquipItem(_chooseItem, slot);
        UpdateButtons();
    }
    ShowLeftAndBottomPanel();
    // Comes after the equipping, which still needs the _chooseItem that this clears.
    HideChoosePoint();
}

void InventoryLookItem::HideChoosePoint() {
    _inventoryChoosePlaceItemUI->HideChoosePoint();
    _chooseItem = nullptr;
}

void InventoryLookItem::ShowLeftAndBottomPanel() {
    _slide.Kill();
    // A panel 400 high starts at y = -400 and rises to 0, wherever a stopped slide had left it.
    _bottomPanel->SetAnchoredPosition(BelowTheScreen());
    _slide = Tween::MoveAnchored(_bottomPanel, Vec2(0), SLIDE_SECONDS);
    _inventoryUISubcategory->ShowSubcategory();
}

void InventoryLookItem::HideLeftAndBottomPanel() {
    _slide.Kill();
    // Raised for the length of the slide and lowered when it ends.
    _blockPanel->SetActive(true);
    _slide = Tween::MoveAnchored(_bottomPanel, BelowTheScreen(), SLIDE_SECONDS).OnEnd([this] {
        _blockPanel->SetActive(false);
    });
    _inventoryUISubcategory->HideSubcategory();
}

/// The action of a control that closes the wardrobe.
class HideLooksOnClick : public Component {
    void Describe(Fields& fields) override { fields.Action("OnClick", &HideLooksOnClick::OnClick); }
    void OnClick() { InventoryLookItem::instance->HideInventory(); }
};

REGISTER_COMPONENT(InventoryLookItem);
REGISTER_COMPONENT(HideLooksOnClick);
