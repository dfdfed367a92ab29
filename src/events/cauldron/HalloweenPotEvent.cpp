/*
 * Ties the pot, its rules, the book and the views together, and opens and closes the cauldron
 * screen. OnCreate does the wiring once; Show and Hide then work as a pair, with the active state
 * of `_holder` telling whether the screen is open. What Show starts or covers, Hide must stop or
 * uncover: the back key entry, the bubbling, the sound and the main interface. While
 * `_activateAnimation` is set, the screen refuses to close. Rewards for care run apart from this,
 * through a static event, and so do not need the screen to be open.
 */
#include "events/cauldron/HalloweenPotEvent.h"

#include "care/BaseCooldownObject.h"
#include "core/Storage.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/inventory/InventoryUI.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/GoldContainer.h"
#include "events/Decor.h"
#include "events/EventController.h"
#include "events/cauldron/HalloweenPotBookUI.h"
#include "events/cauldron/HalloweenPotDropUI.h"
#include "events/forest/HalloweenWoodUI.h"
#include "flower/speech/FlowerChatUI.h"
#include "progression/tutorial/TutorialController.h"
#include "ui/EscapeController.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/sound/SoundsButton.h"
#include "ui/sound/SwitchSound.h"
#include "ui/windows/HideMainInterface.h"

REGISTER_COMPONENT(HalloweenGiveReward);
REGISTER_COMPONENT(HalloweenStartTutorial);
REGISTER_COMPONENT(HalloweenPotEvent);

namespace {

constexpr const char* TUTORIAL = "HalloweenTutorial";

}  // namespace

void HalloweenGiveRewardForLoves::Describe(Fields& fields) {
    fields.Required("rewardInfo", _rewardInfo);
    fields.Required("miniPool", _miniPool);
}

void HalloweenGiveRewardForLoves::Subscribe() {
    // Makes a repeated call harmless: two listeners would pay the reward twice for one use.
    Unsubscribe();
    BaseCooldownObject::StaticUse.Add(this, &HalloweenGiveRewardForLoves::ActivateNeed);
}

void HalloweenGiveRewardForLoves::Unsubscribe() {
    BaseCooldownObject::StaticUse.RemoveAll(this);
}

void HalloweenGiveRewardForLoves::ActivateNeed(BaseCooldownObject*) {
    // Checked at every use, not at subscription, so the reward follows the event as it starts and
    // ends. The object used does not matter, which is why the parameter has no name.
    if (!EventController::Permits(EventController::HALLOWEEN)) return;
    Reward(_rewardInfo).GiveReward();
    _miniPool->Get<ReturnToMonoPool>()->Object().SetActive(true);
}

void HalloweenGiveReward::Describe(Fields& fields) {
    fields.Required("rewardInfo", _rewardInfo);
    fields.Action("GiveReward", &HalloweenGiveReward::GiveReward);
}

void HalloweenStartTutorial::Describe(Fields& fields) {
    fields.Action("ActivateTutorial", &HalloweenStartTutorial::ActivateTutorial);
}

void HalloweenStartTutorial::ActivateTutorial() {
    TutorialController::instance->ActivateTutorial(TUTORIAL, false, false);
}

void HalloweenPotEvent::Describe(Fields& fields) {
    fields.Required("inventoryMoshroomUI", _inventoryMoshroomUI);
    fields.Required("listIdItemsMoshroom", _listIdItemsMoshroom).Names("catalogue id");
    fields.Required("holder", _holder);
    fields.Required("halloweenPotCheckRecipe", _halloweenPotCheckRecipe);
    fields.Required("halloweenPotDropUI", _halloweenPotDropUI);
    fields.Required("halloweenPotDropAnimate", _halloweenPotDropAnimate);
    fields.Required("halloweenPotBookUI", _halloweenPotBookUI);
    fields.Required("halloweenChooseRecipeUI", _halloweenChooseRecipeUI);
    fields.Required("halloweenGiveRewardForLoves", _halloweenGiveRewardForLoves);
    fields.Required("halloweenWoodUI", _halloweenWoodUI);
    fields.Required("blockScreen", _blockScreen);
    fields.Optional("bubblePeriod", _bubblePeriod);
    fields.Action("Show", &HalloweenPotEvent::Show);
    fields.Action("Hide", &HalloweenPotEvent::Hide);
    fields.Action("ShowWood", &HalloweenPotEvent::ShowWood);
    fields.Action("Shuffle", &HalloweenPotEvent::Shuffle);
    fields.Action("Change", &HalloweenPotEvent::Change);
}

void HalloweenPotEvent::OnCreate() {
    // Runs before the strip is filled, so that ShowItems sees the inventory after the removal.
    RemoveOldIngredients();
    _inventoryMoshroomUI->ShowItems(_listIdItemsMoshroom);
    // The view has to subscribe before the rules do. The recipes are fetched only after the rules
    // have been set up.
    _halloweenPotDropUI->Init(_halloweenPotDrop, _halloweenPotCheckRecipe, *_halloweenPotBookUI,
                              *_halloweenChooseRecipeUI);
    _halloweenPotCheckRecipe.Init(_halloweenPotDrop, *_halloweenPotDropAnimate, *this, *_halloweenPotBookUI);
    _halloweenPotBookUI->InitRecipe(_halloweenPotCheckRecipe.Recipes());
    _halloweenGiveRewardForLoves.Subscribe();
}

void HalloweenPotEvent::RemoveOldIngredients() {
    if (Storage::Get<int>(KEY_REMOVE_SHROOM) != 0) return;
    InventoryController& inventory = *InventoryController::instance;
    for (const std::string& id : _listIdItemsMoshroom) {
        if (!inventory.ContainsItem(id)) continue;
        inventory.RemoveItem(*ProductConfig::Instance().GetProduct(id));
        inventory.Save();
    }
    // Written after the loop, so a run that breaks off halfway is repeated at the next start. Ids
    // already removed are then skipped.
    Storage::Set(KEY_REMOVE_SHROOM, 1, true, true);
}

void HalloweenPotEvent::Show() {
    // A second call while open would start another bubble loop and lose the handle of the first.
    if (_holder->ActiveSelf()) return;
    _holder->SetActive(true);
    CoverRoom(true);
    ListenToBackKey();
    // The warning line may have been written in another language.
    ClearRecipe();
    TutorialController::instance->ActivateTutorial(TUTORIAL, false, true);
    _loopBubbleSound = StartRoutine(LoopBubbleSound());
}

void HalloweenPotEvent::Hide() {
    // The back key takes the entry before it calls, so a refusal has to put it back.
    if (_activateAnimation) return ListenToBackKey();
    if (!_holder->ActiveSelf()) return;
    // Choice and contents are both emptied, so the next visit starts with no recipe and an empty
    // pot.
    ClearRecipe();
    _halloweenPotDrop.ClearPot();
    _holder->SetActive(false);
    CoverRoom(false);
    EscapeController::instance->UnregisterOnEscape(this);
    SwitchSound::instance->ShowMainTheme();
    _loopBubbleSound.Stop();
}

void HalloweenPotEvent::ShowWood() {
    // Hide would refuse by itself during the animation, but the forest would still open on top of
    // the cauldron.
    if (_activateAnimation) return;
    Hide();
    _halloweenWoodUI->Show();
}

void HalloweenPotEvent::ListenToBackKey() {
    EscapeController::instance->RegisterOnEscape(this, [this] { Hide(); });
}

void HalloweenPotEvent::CoverRoom(bool covered) {
    if (covered) {
        if (FlowerChatUI::instance) FlowerChatUI::instance->ForceHideMessage();
        _mute.Mute();
        HideMainInterface::instance->HideInterface();
    } else {
        _mute.Unmute();
        HideMainInterface::instance->ShowInterface();
    }
    // Witcher and the flower chat may be absent, so they are checked. The other instances are used
    // directly and must exist before the first Show, the witch included.
    if (Witcher::instance) Witcher::instance->playSound = !covered;
    GoldContainer::instance->ActivateGoldContainer(!covered);
    HalloweenPotWitchBegoniya::Instance->Activate(covered);
}

Routine HalloweenPotEvent::LoopBubbleSound() {
    while (true) {
        // The first bubble sounds at once and the wait comes after it. The loop has no end of its
        // own, so Hide has to stop it.
        SoundsButton::instance->PlayKettleBubble();
        co_await Seconds(_bubblePeriod);
    }
}

void HalloweenPotEvent::ActivateAnimation(bool value) {
    // The flag holds back Hide and ShowWood, and the block screen is switched with it, so both
    // must be changed through this method.
    _activateAnimation = value;
    _blockScreen->SetActive(value);
}

void HalloweenPotEvent::ClearRecipe() {
    // The book passes the null choice on to HalloweenPotDropUI, which hides the panel, rewrites
    // the warning and switches the cook button off.
    _halloweenPotBookUI->HidePot();
}

void HalloweenPotEvent::Change() {
    constexpr int GRANTS = 10;
    for (const std::string& id : _listIdItemsMoshroom) {
        // Grant is called ten times for each id, so a list of 3 ids makes 30 calls.
        for (int i = 0; i < GRANTS; ++i) MarketController::Grant(id);
    }
}
