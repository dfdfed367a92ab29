/*
 * Declares the two cells that the menu's carousels hold and its difficulty button. The carousel
 * calls SelectCell on a cell when it becomes the centred one, and the button is told through
 * Select; both hand the choice to the mini-game controller.
 */
#pragma once

#include "minigames/MiniGameTypes.h"
#include "minigames/menu/HorizontalEndlessGrid.h"
#include "ui/SelectableButton.h"

class FlowerObject;
class Image;
class Label;

/// A game in the menu's carousel, with its picture, name and rules.
class GridMiniGameGameSelectCell : public IEndlessGridSelectCell {
public:
    void Describe(Fields& fields) override;
    void Init(TypeMiniGame kind);
    void SelectCell() override;

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    // None until Init has run, and Refresh does nothing while it lasts.
    TypeMiniGame _typeMiniGame = TypeMiniGame::None;
    Ref<Image> _gameIcon;
    Ref<Label> _name;
    Ref<Label> _rules;
    // Games that may show the bonus mark. Left empty, it keeps the mark hidden for this cell.
    std::vector<TypeMiniGame> _listGameWithBonus;
    Ref<SceneObject> _bonusHolder;
};

/// A flower in the menu's carousel.
class GridMiniGameFlowerSelectCell : public IEndlessGridSelectCell {
public:
    void Describe(Fields& fields) override;
    void Init(FlowerObject* flower);
    void SelectCell() override;

private:
    Ref<FlowerObject> _flower;
    Ref<Image> _flowerImage;
};

/// A difficulty, with what a win at it pays.
class SelectableButtonChooseComplexity : public SelectableButton {
public:
    void Describe(Fields& fields) override;
    void Init(SelectableButtonController* controller, TypeComplexity complexity);
    void Select() override;

private:
    void OnEnable() override { Refresh(); }
    void Refresh();

    // None until Init, which lets OnEnable run earlier without harm.
    TypeComplexity type = TypeComplexity::None;
    Ref<Label> text;
    Ref<Label> countHappiness;
    Ref<SceneObject> gold;
    Ref<Label> countGold;
    Ref<Image> eventCurrency;
    Ref<Label> countCrab;
};
