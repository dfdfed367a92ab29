/*
 * Opens and closes the bank's page and fills it with cells made from the bank's settings. Show and
 * Hide work as a pair around one flag, so repeating either does nothing, and both raise ShowBank,
 * which ActivateByBankOpen follows to hide its object while the page is up. Cells are cloned once,
 * at the first opening; later openings only refresh them. The small components at the end connect
 * buttons to the page and to the shop's sound.
 */
#include "economy/bank/BankUI.h"

#include "core/clock/TimerSystem.h"
#include "economy/bank/BankProduct.h"
#include "economy/bank/BankProductUI.h"
#include "economy/bank/NewbeePack.h"
#include "economy/wardrobe/InventoryLookItem.h"
#include "minigames/MiniGameController.h"
#include "minigames/menu/MiniGameUI.h"
#include "platform/widgets/Controls.h"
#include "progression/wheel/WheelOfFortuneUI.h"
#include "ui/EscapeController.h"
#include "ui/sound/SoundsButton.h"
#include "ui/windows/HideMainInterface.h"

void BankUI::Describe(Fields& fields) {
    fields.Required("bankHolder", _bankHolder);
    fields.Required("bankButtonsParent", _bankButtonsParent);
    fields.Required("bankProductUI", _bankProductUI);
    fields.Required("money", _money);
    fields.Required("newbeePackUI", _newbeePackUI);
    fields.Action("Show", &BankUI::Show);
    fields.Action("Hide", &BankUI::Hide);
}

void BankUI::Show(bool fromMiniGame) {
    if (_show) return;
    TimerSystem::instance->TrySave();
    // When the wheel takes over, the opening is dropped before the flag and the event, so no
    // listener has to be told otherwise.
    if (WheelOfFortune::instance && WheelOfFortune::instance->Interface().ActivateWheel()) return;

    ShowBank.Raise(true);
    _show = true;
    _activateFromMiniGame = fromMiniGame;
    if (fromMiniGame) MiniGameController::instance->ui->HideMenu();

    // Has to come before ResetBankProduct, which walks the cells: at the first opening there are
    // none until this call.
    Init();
    EscapeController::instance->RegisterOnEscape(this, [this] { Hide(); });
    _money->SetActive(true);
    ResetBankProduct();
    _bankHolder->SetActive(true);
    _flowerMute.Mute();
    InventoryLookItem::instance->HideInventory();
    _newbeePackUI->ActivateNewbeePack(NewbeePack::Instance->HasOffer());
    HideMainInterface::instance->HideInterface();
}

void BankUI::Hide() {
    if (!_show) return;
    // The flag falls before the event is raised, so a listener that calls Hide again returns at
    // the check above.
    _show = false;
    ShowBank.Raise(false);
    _bankHolder->SetActive(false);
    EscapeController::instance->UnregisterOnEscape(this);
    _flowerMute.Unmute();
    HideMainInterface::instance->ShowInterface();
    MiniGameUI& menu = *MiniGameController::instance->ui;
    // The menu's state is read before ShowMenu below can change it.
    if (menu.Object().ActiveSelf()) _money->SetActive(false);
    if (_activateFromMiniGame) menu.ShowMenu(false);
}

void BankUI::ResetBankProduct() {
    for (const Ref<BankProductUI>& cell : _bankProducts) cell->UpdateInapp();
}

void BankUI::Init() {
    // A second pass would add every cell again.
    if (_initialized) return;
    _initialized = true;
    // By reference, because a cell has a pointer to its pack; a copy would end with its turn of
    // the loop.
    for (const BankProduct& pack : BankSettings::Instance().bankProducts) {
        if (!pack.showInBank) continue;
        const Ref<BankProductUI> cell = Clone(_bankProductUI, _bankButtonsParent.Get());
        cell->Object().SetName(pack.iapId);
        cell->Init(pack);
        _bankProducts.push_back(cell);
    }
}

/// Hides an object while the bank is open.
class ActivateByBankOpen : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("holder", _holder); }

private:
    void OnEnable() override {
        BankUI::ShowBank.Add(this, &ActivateByBankOpen::ActivateObject);
        // The event tells only of changes, so an object enabled while the bank is already open
        // takes its state from here.
        if (BankUI::instance) ActivateObject(BankUI::instance->IsShow());
    }
    void OnDisable() override { BankUI::ShowBank.RemoveAll(this); }
    void ActivateObject(bool bankShown) { _holder->SetActive(!bankShown); }

    Ref<SceneObject> _holder;
};

/// Makes the button on its object open the bank.
class MoveToBank : public Component {
    void OnCreate() override { Object().Get<Button>()->onClick.Add(this, &MoveToBank::Click); }
    void Click() {
        // With false, closing the bank does not bring up the mini-game menu.
        if (BankUI::instance) BankUI::instance->Show(false);
    }
};

/// Makes the button on its object ring the shop's bell.
class ClickButtonOpenShop : public Component {
    // The handler is bound to SoundsButton::instance as it stands at this moment, so this waits
    // for OnStart, whereas MoveToBank binds to itself and can do so at creation.
    void OnStart() override {
        Object().Get<Button>()->onClick.Add(SoundsButton::instance, &SoundsButton::PlayerClickShopButton);
    }
};

REGISTER_COMPONENT(BankUI);
REGISTER_COMPONENT(ActivateByBankOpen);
REGISTER_COMPONENT(MoveToBank);
REGISTER_COMPONENT(ClickButtonOpenShop);
