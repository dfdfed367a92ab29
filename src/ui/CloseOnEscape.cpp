/*
 * Registers the authored event with EscapeController on enabling and takes it off on disabling, if
 * there is a controller.
 */
#include "ui/CloseOnEscape.h"

#include "ui/EscapeController.h"

REGISTER_COMPONENT(CloseOnEscape);

void CloseOnEscape::OnEnable() {
    if (EscapeController::instance) EscapeController::instance->RegisterOnEscape(this, [this] { _onEscape.Raise(); });
}

void CloseOnEscape::OnDisable() {
    if (EscapeController::instance) EscapeController::instance->UnregisterOnEscape(this);
}
