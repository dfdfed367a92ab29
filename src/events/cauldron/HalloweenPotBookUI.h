#pragma once

#include <string_view>
#include <vector>

#include "events/cauldron/HalloweenPotItemUI.h"
#include "events/cauldron/HalloweenPotRules.h"

class Button;
class MiniPoolMono;
class SelectableButtonController;

/// A sign in a line of the book.
class HalloweenPotBookText : public Component {
public:
    void Describe(Fields& fields) override;
    void SetText(std::string_view sign);

private:
    Ref<Label> _text;
};

/// One recipe in the book: a button that holds a row of pooled pictures and signs.
class HalloweenPotBookLine : public Component {
public:
    Event<HalloweenPotBookLine*> OnClick;

    void Describe(Fields& fields) override;

    // Each appends to the row.
    void SetItemUI(Ref<HalloweenPotItemUI> view);
    void SetText(Ref<HalloweenPotBookText> sign);
    void ReturnItemUIToPool(MiniPoolMono& pool);
    void ReturnTextToPool(MiniPoolMono& pool);

    void ChangeColor(Color color);
    void ActivateButton(bool value);
    void Click() { OnClick.Raise(this); }

    const ::Recipe* Recipe() const { return _recipe; }
    void SetRecipe(const ::Recipe* recipe) { _recipe = recipe; }

private:
    std::vector<Ref<HalloweenPotItemUI>> _listHalloweenPotItem;
    std::vector<Ref<HalloweenPotBookText>> _halloweenPotBookTexts;
    const ::Recipe* _recipe = nullptr;
    Ref<Image> _background;
    Ref<Button> _button;
};

/// The recipe book. Only what the inventory covers can be chosen, and a prize is a secret until the player owns it.
class HalloweenPotBookUI : public Component {
public:
    /// The choice changed, or its line was shown again. Null when nothing is chosen.
    Event<const Recipe*> OnChooseRecipe;

    void Describe(Fields& fields) override;
    void InitRecipe(std::vector<Recipe> recipes) { _listRecipes = std::move(recipes); }

    void ShowBook();
    /// Keeps the choice.
    void HideBook();
    /// Forgets the choice.
    void HidePot();
    void NextPage();
    void PreviousPage();
    void ShowPage(std::size_t page);
    void ShowTabelOfContecst(int index);

private:
    static constexpr std::size_t RECIPE_IN_PAGE = 5;

    void AddLine(const Recipe& recipe, SceneObject& column);
    void AddItem(HalloweenPotBookLine& line, const std::string& id, const std::string& count, bool covered);
    void AddSign(HalloweenPotBookLine& line, std::string_view sign);
    void ChooseRecipe(HalloweenPotBookLine* line);
    /// Gives a line that is not chosen its look.
    void Offer(HalloweenPotBookLine& line) const;
    void ClearPage();

    Ref<MiniPoolMono> _miniPoolLine;
    Ref<MiniPoolMono> _miniPoolItems;
    Ref<MiniPoolMono> _miniPoolText;
    std::vector<Ref<SceneObject>> _grids;
    std::vector<Ref<SceneObject>> _tableOfContents;
    Ref<SelectableButtonController> _selectableButtonController;
    Ref<Button> _previousButton;
    Ref<Button> _nextButton;
    Color _selectColor;
    Color _notEnoughColor;
    Color _notEnoughMushroomColor;

    std::vector<Recipe> _listRecipes;
    std::size_t _currentPage = 0;
    bool _isLastPage = false;
    std::vector<Ref<HalloweenPotBookLine>> _halloweenPotBookLines;
    const Recipe* _chooseRecipe = nullptr;
    Ref<HalloweenPotBookLine> _chooseLine;
};
