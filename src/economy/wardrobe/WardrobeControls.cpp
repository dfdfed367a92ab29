/*
 * Drives the wardrobe's tabs and its choice of place. InitSubcategory takes tab buttons from a
 * pool, spreads them over the grids and passes each tab's choice on through its own
 * OnChooseSubcategory, so a listener subscribes once although the tabs change. ShowSubcategory and
 * HideSubcategory play opposite sets of animations, and ShowChoosePoint brings up the points for
 * one kind of decoration.
 */
#include "economy/wardrobe/WardrobeControls.h"

#include "platform/widgets/Image.h"
#include "ui/SelectableButton.h"
#include "ui/animation/UIAnimator.h"
#include "ui/pools/MiniPoolMono.h"

namespace {

// One set is stopped before the other starts, so an animator that is in both lists ends up
// playing.
void SwitchAnimations(const std::vector<Ref<UIAnimator>>& from, const std::vector<Ref<UIAnimator>>& to) {
    for (const Ref<UIAnimator>& animator : from) animator->Stop();
    for (const Ref<UIAnimator>& animator : to) animator->Play();
}

}  // namespace

void InventoryUISubcategoryButton::Describe(Fields& fields) {
    fields.Required("listIconSubcategory", _listIconSubcategory);
    fields.Required("selectableButton", _selectableButton);
    fields.Action("SelectSubcategory", &InventoryUISubcategoryButton::SelectSubcategory);
}

void InventoryUISubcategoryButton::Init(LooksType subcategory) {
    _subcategory = subcategory;
    const std::string name(EnumName(subcategory));
    // Without a picture for the kind, the images are left as they are.
    if (const Ref<Sprite> icon = Resources::Find<Sprite>(PATH + name)) {
        for (const Ref<Image>& image : _listIconSubcategory) image->SetSprite(icon);
    }
    // Hat gives an object named HatTab.
    Object().SetName(name + "Tab");
    Object().SetActive(true);
}

void InventoryUISubcategory::Describe(Fields& fields) {
    fields.Required("poolSubcategory", _poolSubcategory);
    fields.Required("selectableButtonController", _selectableButtonController);
    fields.Required("listGrids", _listGrids);
    fields.Optional("showAnimations", _showAnimations);
    fields.Optional("hideAnimations", _hideAnimations);
}

void InventoryUISubcategory::InitSubcategory(std::initializer_list<std::span<const LooksType>> lists) {
    // The member is emptied as the loop takes over the old tabs. Their handler must go before they
    // return to the pool: a tab reused with it would raise each choice twice.
    for (const auto& tab : std::exchange(_listInventoryUISubcategoryButton, {})) {
        tab->OnChooseSubcategory.RemoveAll(this);
        tab->SelectableButton()->Unselect();
        _poolSubcategory->Return(tab);
    }
    _selectableButtonController->RemoveAllButton();

    // Lists and grids are paired by position up to the shorter of the two: with 2 lists and 1
    // grid, the second list gets no tabs.
    for (std::size_t i = 0; i < std::min(lists.size(), _listGrids.size()); ++i) {
        for (const LooksType kind : std::data(lists)[i]) AddTab(kind, _listGrids[i]);
    }
    // Runs after the loop, when the controller has been given all the new buttons.
    _selectableButtonController->Init();
}

void InventoryUISubcategory::AddTab(LooksType kind, SceneObject* container) {
    const auto tab = _poolSubcategory->Get<InventoryUISubcategoryButton>();
    tab->Object().SetParent(container, false);
    // Puts the tab after those added before it, so the grid keeps the order of the list.
    tab->Object().SetAsLastSibling();
    tab->OnChooseSubcategory.Add(this, [this](LooksType chosen) { OnChooseSubcategory.Raise(chosen); });
    tab->Init(kind);
    _selectableButtonController->AddButton(tab->SelectableButton());
    _listInventoryUISubcategoryButton.push_back(tab);
}

void InventoryUISubcategory::ShowSubcategory() {
    SwitchAnimations(_hideAnimations, _showAnimations);
}

void InventoryUISubcategory::HideSubcategory() {
    SwitchAnimations(_showAnimations, _hideAnimations);
}

void InventoryChoosePlaceItemUI::Describe(Fields& fields) {
    fields.Required("potPoints", _potPoints);
    fields.Required("backPoints", _backPoints);
    fields.Action("ClickButton", &InventoryChoosePlaceItemUI::ClickButton);
    fields.Action("ClickHide", &InventoryChoosePlaceItemUI::ClickHide);
}

void InventoryChoosePlaceItemUI::ShowChoosePoint(LooksType kind) {
    // Both sets are switched on each call, so the points of the former kind go away; for any other
    // kind both are hidden.
    _potPoints->SetActive(kind == LooksType::PotDecaration);
    _backPoints->SetActive(kind == LooksType::BackDecoration);
    Object().SetActive(true);
}

REGISTER_COMPONENT(InventoryUISubcategoryButton);
REGISTER_COMPONENT(InventoryUISubcategory);
REGISTER_COMPONENT(InventoryChoosePlaceItemUI);
