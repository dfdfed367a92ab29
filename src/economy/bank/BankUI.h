#pragma once

#include <vector>

#include "economy/shop/FlowerMute.h"
#include "platform/scene/Component.h"

class BankProductUI;
class NewbeePackUI;

/// The bank's page: the starter pack while it is on offer, and a cell for each pack, made at the first opening.
class BankUI : public Component {
public:
    static inline Ref<BankUI> instance;
    /// True when the bank opens, false when it closes.
    static inline Event<bool> ShowBank;

    void Describe(Fields& fields) override;

    void Show(bool fromMiniGame);
    void Hide();
    /// Brings every cell in line with the sale.
    void ResetBankProduct();

    bool IsShow() const { return _show; }

private:
    void OnCreate() override { instance = this; }
    void Init();

    Ref<SceneObject> _bankHolder;
    Ref<SceneObject> _bankButtonsParent;
    Ref<BankProductUI> _bankProductUI;
    Ref<SceneObject> _money;
    Ref<NewbeePackUI> _newbeePackUI;

    std::vector<Ref<BankProductUI>> _bankProducts;
    bool _initialized = false;
    bool _activateFromMiniGame = false;
    bool _show = false;
    FlowerMute _flowerMute;
};
