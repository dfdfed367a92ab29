#pragma once

#include <span>

#include "flower/FlowerTypes.h"
#include "platform/scene/Component.h"

class Image;
class MiniPoolMono;
class SelectableButton;
class SelectableButtonController;
class UIAnimator;

/// The wardrobe's tab for one kind of look.
class InventoryUISubcategoryButton : public Component {
public:
    static constexpr const char* PATH = "InventoryIcons/";

    Event<LooksType> OnChooseSubcategory;

    void Describe(Fields& fields) override;
    void Init(LooksType subcategory);
    const Ref<::SelectableButton>& SelectableButton() const { return _selectableButton; }

private:
    void SelectSubcategory() { OnChooseSubcategory.Raise(_subcategory); }

    std::vector<Ref<Image>> _listIconSubcategory;
    Ref<::SelectableButton> _selectableButton;
    LooksType _subcategory = LooksType::None;
};

/// The wardrobe's tabs, which stand in several containers and form one group.
class InventoryUISubcategory : public Component {
public:
    Event<LooksType> OnChooseSubcategory;

    void Describe(Fields& fields) override;

    /// Puts each list of tabs into its container, and selects the very first.
    void InitSubcategory(std::initializer_list<std::span<const LooksType>> lists);
    void ShowSubcategory();
    void HideSubcategory();

private:
    void AddTab(LooksType kind, SceneObject* container);

    Ref<MiniPoolMono> _poolSubcategory;
    Ref<SelectableButtonController> _selectableButtonController;
    std::vector<Ref<SceneObject>> _listGrids;
    std::vector<Ref<UIAnimator>> _showAnimations;
    std::vector<Ref<UIAnimator>> _hideAnimations;
    std::vector<Ref<InventoryUISubcategoryButton>> _listInventoryUISubcategoryButton;
};

/// Offers the places where a decoration can stand. Its answer is the chosen slot, or `None` when it is closed.
class InventoryChoosePlaceItemUI : public Component {
public:
    Event<LooksType> OnChooseLookType;

    void Describe(Fields& fields) override;

    void ShowChoosePoint(LooksType kind);
    void HideChoosePoint() { Object().SetActive(false); }

private:
    void ClickButton(LooksType slot) { OnChooseLookType.Raise(slot); }
    void ClickHide() { ClickButton(LooksType::None); }

    Ref<SceneObject> _potPoints;
    Ref<SceneObject> _backPoints;
};
