/*
 * Switches the flash object on; nothing here switches it off.
 */
#include "care/FlashUI.h"

void FlashUI::Describe(Fields& fields) {
    fields.Required("flash", _flash);
}

void FlashUI::ActivateFlash() {
    _flash->SetActive(true);
}

REGISTER_COMPONENT(FlashUI);
