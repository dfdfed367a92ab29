/*
 * Switches the flower on show: it announces the change, puts the old flower away, sets the pot and
 * selects the new one.
 */
#include "flower/FlowerController.h"

#include "flower/FlowerObject.h"
#include "flower/Pot.h"

Ref<FlowerObject> FlowerController::Shown() {
    return instance ? instance->_currentFlower : Ref<FlowerObject>();
}

void FlowerController::Describe(Fields& fields) {
    fields.Required("pointForFlower", _pointForFlower);
}

void FlowerController::SetCurrentFlower(FlowerObject* flower) {
    if (!flower || flower == _currentFlower) return;
    OnChangeFlower.Raise(flower, _currentFlower);
    // Must run before the assignment below, because UnselectFlower announces what comes off only
    // while this is still the shown flower.
    if (_currentFlower) _currentFlower->UnselectFlower();
    _currentFlower = flower;
    if (Pot::instance) Pot::instance->ActivatePot(flower->SizePot());
    flower->SelectFlower();
}

REGISTER_COMPONENT(FlowerController);
