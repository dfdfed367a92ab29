#pragma once

#include "flower/FlowerTypes.h"
#include "platform/animation/Tween.h"
#include "platform/scene/Component.h"

class InventoryChoosePlaceItemUI;
class InventoryLooks;
class InventoryUISubcategory;
class Item;
class Label;
class ScrollView;

/// The wardrobe: the owned looks, decorations and care items, tab by tab, around the shown flower. It saves nothing
/// itself; the flower stores what it wears.
class InventoryLookItem : public Component {
public:
    enum class InventoryTab { None, Item, Style, AdditionalItem, Decoration };

    static inline Ref<InventoryLookItem> instance;

    void Describe(Fields& fields) override;

    void ShowHideInventory();
    void OpenInventory();
    /// Opens on the kind of look that was chosen last.
    void ShowInventoryByTab(InventoryTab tab);
    void ShowInventory() { ShowInventoryByTab(InventoryTab::Item); }
    void HideInventory();

    /// Fills the cells for the chosen kind of look.
    void UpdateButtons();
    /// Asks where a pot or back decoration is to stand.
    void ShowChoosePoint(LooksType kind, Item* item);

private:
    void OnCreate() override { instance = this; }
    void OnStart() override;

    void UpdateButton();
    void CheckNewItem();
    void Open();
    void ChooseSubcategory(LooksType kind);
    std::vector<Ref<Item>> ItemsOfTab() const;
    void HideProductButtons();
    void ChoosePointForItem(LooksType slot);
    void HideChoosePoint();
    void ShowLeftAndBottomPanel();
    void HideLeftAndBottomPanel();
    Vec2 BelowTheScreen() const { return {0, -_bottomPanel->SizeDelta().y}; }

    Ref<SceneObject> _button;
    Ref<SceneObject> _stars;
    Ref<SceneObject> _mainContent;
    Ref<ScrollView> _scroll;
    Ref<SceneObject> _content;
    Ref<InventoryLooks> _exampleButton;
    Ref<SceneObject> _activateOnStyle;
    Ref<SceneObject> _activateOnEmpty;
    /// The name of the chosen tab, since the tabs show only icons.
    Ref<Label> _tabName;
    Ref<InventoryUISubcategory> _inventoryUISubcategory;
    Ref<InventoryChoosePlaceItemUI> _inventoryChoosePlaceItemUI;
    Ref<SceneObject> _bottomPanel;
    Ref<SceneObject> _blockPanel;

    InventoryTab _currentTab = InventoryTab::None;
    bool _isOpen = false;
    std::vector<Ref<InventoryLooks>> _listItems;
    LooksType _subCategory = LooksType::None;
    Ref<Item> _chooseItem;
    Tween _slide;
};
