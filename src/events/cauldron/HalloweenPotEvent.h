#pragma once

#include <string>
#include <vector>

#include "economy/shop/FlowerMute.h"
#include "events/cauldron/HalloweenPotRules.h"
#include "platform/scene/Component.h"

class BaseCooldownObject;
class HalloweenChooseRecipeUI;
class HalloweenPotDropUI;
class HalloweenWoodUI;
class InventoryUI;
class MiniPoolMono;

/// During Halloween, pays an ingredient for every due need that is served.
class HalloweenGiveRewardForLoves : public Tracked {
public:
    void Describe(Fields& fields);
    void Subscribe();
    void Unsubscribe();

private:
    void ActivateNeed(BaseCooldownObject* need);

    RewardInfo _rewardInfo;
    Ref<MiniPoolMono> _miniPool;
};

/// Pays its reward at every press of the button that it is bound to.
class HalloweenGiveReward : public Component {
public:
    void Describe(Fields& fields) override;
    void GiveReward() { Reward(_rewardInfo).GiveReward(); }

private:
    RewardInfo _rewardInfo;
};

/// Replays the tour of the cauldron from its first step.
class HalloweenStartTutorial : public Component {
public:
    void Describe(Fields& fields) override;
    void ActivateTutorial();
};

/// The cauldron screen, where mushrooms are brewed into prizes. It cannot be left while the pot is cooking.
class HalloweenPotEvent : public Component {
public:
    static constexpr const char* KEY_REMOVE_SHROOM = "KEY_REMOVE_SHROOM";

    void Describe(Fields& fields) override;

    void Show();
    void Hide();
    void ShowWood();
    /// Locks or unlocks the screen.
    void ActivateAnimation(bool value);
    void ClearRecipe();
    void Shuffle() { _halloweenPotCheckRecipe.ShuffleRecipe(); }
    /// For trying recipes out: grants ten of each ingredient.
    void Change();

    ::HalloweenPotDrop& HalloweenPotDrop() { return _halloweenPotDrop; }

private:
    void OnCreate() override;
    /// Once for each save, so that nothing is carried over from an earlier Halloween.
    void RemoveOldIngredients();
    void ListenToBackKey();
    /// Hides or restores what the room shows and says behind the screen.
    void CoverRoom(bool covered);
    Routine LoopBubbleSound();

    Ref<InventoryUI> _inventoryMoshroomUI;
    std::vector<std::string> _listIdItemsMoshroom;
    Ref<SceneObject> _holder;
    ::HalloweenPotDrop _halloweenPotDrop;
    HalloweenPotCheckRecipe _halloweenPotCheckRecipe;
    Ref<HalloweenPotDropUI> _halloweenPotDropUI;
    Ref<HalloweenPotDropAnimate> _halloweenPotDropAnimate;
    Ref<HalloweenPotBookUI> _halloweenPotBookUI;
    Ref<HalloweenChooseRecipeUI> _halloweenChooseRecipeUI;
    HalloweenGiveRewardForLoves _halloweenGiveRewardForLoves;
    Ref<HalloweenWoodUI> _halloweenWoodUI;
    Ref<SceneObject> _blockScreen;
    float _bubblePeriod = 15;

    bool _activateAnimation = false;
    RoutineHandle _loopBubbleSound;
    FlowerMute _mute;
};
