/*
 * Shows the recipes page by page, in lines built from three pools, and reports the chosen one
 * through OnChooseRecipe. ShowPage hands the old lines back and builds new ones, so a line lives
 * only as long as its page. The choice is therefore kept twice: `_chooseRecipe` outlasts page
 * turns and HideBook, while `_chooseLine` is set only while that recipe is on screen. Lines and
 * choice point into `_listRecipes`, so the list must not be replaced while either is in use.
 */
#include "events/cauldron/HalloweenPotBookUI.h"

#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/EscapeController.h"
#include "ui/SelectableButton.h"
#include "ui/pools/MiniPoolMono.h"

REGISTER_COMPONENT(HalloweenPotBookText);
REGISTER_COMPONENT(HalloweenPotBookLine);
REGISTER_COMPONENT(HalloweenPotBookUI);

namespace {

void Append(SceneObject& object, SceneObject& parent) {
    object.SetParent(&parent, false);
    object.SetActive(true);
}

}  // namespace

void HalloweenPotBookText::Describe(Fields& fields) {
    fields.Required("text", _text);
}

void HalloweenPotBookText::SetText(std::string_view sign) {
    _text->SetText(sign);
}

void HalloweenPotBookLine::Describe(Fields& fields) {
    fields.Required("background", _background);
    fields.Required("button", _button);
    fields.Action("Click", &HalloweenPotBookLine::Click);
}

// The row keeps the view in its list as well as under its object, because the list is what goes
// back to the pool later.
void HalloweenPotBookLine::SetItemUI(Ref<HalloweenPotItemUI> view) {
    Append(_listHalloweenPotItem.emplace_back(view)->Object(), Object());
}

void HalloweenPotBookLine::SetText(Ref<HalloweenPotBookText> sign) {
    Append(_halloweenPotBookTexts.emplace_back(sign)->Object(), Object());
}

// The exchange leaves the member empty, so a second call has no views to return twice.
void HalloweenPotBookLine::ReturnItemUIToPool(MiniPoolMono& pool) {
    pool.ReturnList(std::exchange(_listHalloweenPotItem, {}));
}

void HalloweenPotBookLine::ReturnTextToPool(MiniPoolMono& pool) {
    pool.ReturnList(std::exchange(_halloweenPotBookTexts, {}));
}

void HalloweenPotBookLine::ChangeColor(Color color) {
    _background->SetColor(color);
}

void HalloweenPotBookLine::ActivateButton(bool value) {
    _button->SetInteractable(value);
}

void HalloweenPotBookUI::Describe(Fields& fields) {
    fields.Required("miniPoolLine", _miniPoolLine);
    fields.Required("miniPoolItems", _miniPoolItems);
    fields.Required("miniPoolText", _miniPoolText);
    fields.Required("grids", _grids);
    fields.Required("tableOfContents", _tableOfContents);
    fields.Required("selectableButtonController", _selectableButtonController);
    fields.Required("previousButton", _previousButton);
    fields.Required("nextButton", _nextButton);
    fields.Required("selectColor", _selectColor);
    fields.Required("notEnoughColor", _notEnoughColor);
    fields.Required("notEnoughMushroomColor", _notEnoughMushroomColor);
    fields.Action("ShowBook", &HalloweenPotBookUI::ShowBook);
    fields.Action("HideBook", &HalloweenPotBookUI::HideBook);
    fields.Action("NextPage", &HalloweenPotBookUI::NextPage);
    fields.Action("PreviousPage", &HalloweenPotBookUI::PreviousPage);
    fields.Action("ShowTabelOfContecst", &HalloweenPotBookUI::ShowTabelOfContecst);
}

void HalloweenPotBookUI::ShowBook() {
    Object().SetActive(true);
    // The book opens at the first page even if the chosen recipe is on a later one. The choice
    // shows again when its page is reached.
    ShowPage(0);
    _selectableButtonController->SelectButton(_selectableButtonController->AllButtons().at(0).Get());
    ShowTabelOfContecst(0);
    EscapeController::instance->RegisterOnEscape(this, [this] { HideBook(); });
}

void HalloweenPotBookUI::HideBook() {
    Object().SetActive(false);
    ClearPage();
    EscapeController::instance->UnregisterOnEscape(this);
}

void HalloweenPotBookUI::HidePot() {
    // Forgotten before listeners hear of it. The event is raised even if nothing was chosen, and
    // HalloweenPotEvent counts on that to have the warning line written afresh.
    _chooseRecipe = nullptr;
    ClearPage();
    OnChooseRecipe.Raise(nullptr);
}

void HalloweenPotBookUI::NextPage() {
    if (!_isLastPage) ShowPage(_currentPage + 1);
}

void HalloweenPotBookUI::PreviousPage() {
    if (_currentPage > 0) ShowPage(_currentPage - 1);
}

void HalloweenPotBookUI::ShowPage(std::size_t page) {
    _currentPage = page;
    ClearPage();
    const std::size_t perPage = RECIPE_IN_PAGE * _grids.size();
    // With two grids a page holds 10 recipes. Page 1 of 13 recipes runs from 10 to 12, and recipe
    // 7 goes to grid 7 % 10 / 5 = 1. With exactly 10 recipes, page 0 ends at 10 and is already the
    // last, so no empty page follows.
    const std::size_t end = std::min((page + 1) * perPage, _listRecipes.size());
    for (std::size_t i = page * perPage; i < end; ++i) AddLine(_listRecipes[i], *_grids[i % perPage / RECIPE_IN_PAGE]);
    _isLastPage = end == _listRecipes.size();
    _previousButton->SetInteractable(page > 0);
    _nextButton->SetInteractable(!_isLastPage);
}

void HalloweenPotBookUI::ShowTabelOfContecst(int index) {
    for (int i = 0; i < std::ssize(_tableOfContents); ++i) _tableOfContents[i]->SetActive(i == index);
}

void HalloweenPotBookUI::AddLine(const Recipe& recipe, SceneObject& column) {
    HalloweenPotBookLine& line = *_halloweenPotBookLines.emplace_back(_miniPoolLine->Get<HalloweenPotBookLine>());
    line.Object().SetName(recipe.rewardInfo.id + "Recipe");
    line.OnClick.Add(this, &HalloweenPotBookUI::ChooseRecipe);
    // Must come before the choice below, because both ChooseRecipe and Offer read the recipe from
    // the line.
    line.SetRecipe(&recipe);
    Append(line.Object(), column);

    for (const NeedItem& need : recipe.needItems) AddItem(line, need.id, Numbers::Count(need.count), need.IsCovered());
    AddSign(line, "=");
    if (InventoryController::instance->ContainsItem(recipe.rewardInfo.id)) {
        AddItem(line, recipe.rewardInfo.id, "", true);
    } else {
        AddSign(line, "?");
    }

    // Compares addresses, which works because `recipe` refers to an element of `_listRecipes` and
    // the choice was taken from such a line.
    if (&recipe == _chooseRecipe) {
        ChooseRecipe(&line);
    } else {
        Offer(line);
    }
}

void HalloweenPotBookUI::AddItem(HalloweenPotBookLine& line, const std::string& id, const std::string& count,
                                 bool covered) {
    const Ref<HalloweenPotItemUI> view = _miniPoolItems->Get<HalloweenPotItemUI>();
    view->SetItem(ProductConfig::Instance().GetProduct(id), covered ? Color::White() : _notEnoughMushroomColor);
    view->SetText(count, covered ? Color::White() : HalloweenPotItemUI::LACKING);
    line.SetItemUI(view);
}

void HalloweenPotBookUI::AddSign(HalloweenPotBookLine& line, std::string_view sign) {
    const Ref<HalloweenPotBookText> text = _miniPoolText->Get<HalloweenPotBookText>();
    text->SetText(sign);
    line.SetText(text);
}

void HalloweenPotBookUI::ChooseRecipe(HalloweenPotBookLine* line) {
    // The line chosen before gets its normal look back. The new one has its button switched off,
    // so tapping it again does not raise the event twice.
    if (_chooseLine) Offer(*_chooseLine);
    _chooseLine = line;
    _chooseRecipe = line->Recipe();
    line->ActivateButton(false);
    line->ChangeColor(_selectColor);
    OnChooseRecipe.Raise(_chooseRecipe);
}

void HalloweenPotBookUI::Offer(HalloweenPotBookLine& line) const {
    const bool canBrew = line.Recipe()->IsCovered();
    line.ActivateButton(canBrew);
    line.ChangeColor(canBrew ? Color::White() : _notEnoughColor);
}

void HalloweenPotBookUI::ClearPage() {
    // Dropped first, so that a later choice does not recolour a line that is back in the pool.
    _chooseLine = nullptr;
    for (const Ref<HalloweenPotBookLine>& line : std::exchange(_halloweenPotBookLines, {})) {
        // A pooled line would otherwise keep this listener and call ChooseRecipe twice per tap
        // after its next use. Its pictures and signs go back to their own pools before the line
        // itself does.
        line->OnClick.RemoveAll(this);
        line->ReturnItemUIToPool(*_miniPoolItems);
        line->ReturnTextToPool(*_miniPoolText);
        _miniPoolLine->Return(line);
    }
}
