#pragma once

#include <string>
#include <vector>

#include "events/cauldron/HalloweenPotItemUI.h"
#include "events/cauldron/HalloweenPotRules.h"

class Animator;
class Button;
class InventoryItemUI;
class MiniPoolMono;
class ParticleSystem;
class UIAnimator;

/// The panel that lists what the chosen recipe takes.
class HalloweenChooseRecipeUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetActive(bool value) { _holder->SetActive(value); }
    void SetRecipe(const Recipe* recipe);

private:
    Ref<MiniPoolMono> _miniPoolMono;
    Ref<SceneObject> _holder;
    std::vector<Ref<HalloweenPotItemUI>> _listInventoryItem;
};

/// The view of the pot: what floats in it, the warning line and the cook button. It must listen before the rules do,
/// so that their verdict is the last thing it hears of each change.
class HalloweenPotDropUI : public Component {
public:
    void Describe(Fields& fields) override;
    void Init(HalloweenPotDrop& pot, HalloweenPotCheckRecipe& rules, HalloweenPotBookUI& book,
              HalloweenChooseRecipeUI& panel);
    void ClickCook();

private:
    static constexpr const char* NOT_COUNT_ITEM = "?";

    void AddItem(Item* item);
    void ReturnItem(Item* item);
    void TakeOut(HalloweenPotItemUI* view) { _halloweenPot->RemoveItem(view->Item().Get()); }
    void ChooseRecipe(const Recipe* recipe);
    void CantCook();
    void FindRecipe(const Recipe* recipe);
    void Warn(const std::string& textKey);

    std::vector<Ref<SceneObject>> _listTransform;
    std::vector<Ref<SceneObject>> _listFreePoint;
    Ref<MiniPoolMono> _miniPool;
    std::vector<Ref<HalloweenPotItemUI>> _listHalloweenPotItemUI;
    Ref<Button> _buttonCook;
    Ref<SceneObject> _itemIsAlready;
    Ref<Label> _warningText;
    Ref<HalloweenPotDrop> _halloweenPot;
    Ref<HalloweenPotCheckRecipe> _halloweenPotCheckRecipe;
    Ref<HalloweenChooseRecipeUI> _halloweenChooseRecipeUI;
};

/// Drops the item of a strip cell into the pot when the cell is tapped.
class HalloweenPotClickItem : public Component {
public:
    void Describe(Fields& fields) override;

private:
    void OnEnable() override;
    void OnDisable() override;
    void Drop(InventoryItemUI* cell);

    Ref<InventoryItemUI> _inventoryItemUI;
    Ref<HalloweenPotEvent> _halloweenPotEvent;
};

/// One path along which an ingredient tumbles into the pot.
class HalloweenPotDropItem : public Component {
public:
    void Describe(Fields& fields) override;
    void SetSprite(Ref<Sprite> sprite);
    void Animate();

private:
    Ref<UIAnimator> _uiAnimator;
    Ref<Image> _image;
};

/// Lets the spent ingredients fall one after another, each along a path chosen at random.
class HalloweenPotDropAnimate : public Component {
public:
    void Describe(Fields& fields) override;
    /// `callback` runs at the end, unless this object is disabled before then.
    void Animate(const std::vector<std::string>& ids, Action callback);

private:
    void OnDisable() override { HideSlots(); }
    Routine AnimateItems(std::vector<Ref<HalloweenPotDropItem>> slots, Action callback);
    void HideSlots();

    std::vector<Ref<HalloweenPotDropItem>> _halloweenPotDropItems;
    float _timeBetween = 0.2f;
    float _timeWait = 3;
};

/// The witch behind the cauldron, who casts a spell at every cooking.
class HalloweenPotWitchBegoniya : public Component {
public:
    static inline Ref<HalloweenPotWitchBegoniya> Instance;

    void Describe(Fields& fields) override;
    void Activate(bool value);
    void ShowWizzard();
    void ShowDemoAnimation();
    void StopParticleEffect();

private:
    void OnCreate() override { Instance = this; }

    Ref<Animator> _animator;
    Ref<ParticleSystem> _particleSystem;
    float _spellTime = 3.5f;
    RoutineHandle _hideEffct;
};
