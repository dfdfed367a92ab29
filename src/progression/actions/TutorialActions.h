#pragma once

#include "progression/actions/AdditionalAction.h"

/// Sets up the overlay. The flags are: cover the screen, block the hole too, highlight it. The texts are a bubble's
/// text key and the tag of the control in the hole. The count is an extra panel.
class AdditionalActionBlockPanel : public AdditionalAction {
    void Activate() override;
};

/// Adds the first count to any currency.
class AdditionalActionAddGold : public AdditionalAction {
    void Activate() override;
};

/// Makes the shown flower hungry at the clock's next tick.
class AdditionalActionActivateFertilizer : public AdditionalAction {
    void Activate() override;
};

/// Lets the shop's list scroll, or freezes it.
class AdditionalActionActivateShopScroll : public AdditionalAction {
    void Activate() override;
};

/// Shows or hides the hand, and has it tap the first tag's object or drag from there to the second's.
class AdditionalActionHand : public AdditionalAction {
    void Activate() override;
};
