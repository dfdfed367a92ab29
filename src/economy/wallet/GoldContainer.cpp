/*
 * Switches the whole gold display on or off on request.
 */
#include "economy/wallet/GoldContainer.h"

REGISTER_COMPONENT(GoldContainer);

void GoldContainer::ActivateGoldContainer(bool value) {
    Object().SetActive(value);
}
