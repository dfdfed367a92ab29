/*
 * A counter pairs hides with shows: the listed objects go inactive when it leaves 0, and active
 * again when a show finds or brings it to 0.
 */
#include "ui/windows/HideMainInterface.h"

REGISTER_COMPONENT(HideMainInterface);

void CountedHiding::Describe(Fields& fields) {
    fields.Required("listActivateObjects", _listActivateObjects);
    fields.Action("HideInterface", &CountedHiding::HideInterface);
    fields.Action("ShowInterface", &CountedHiding::ShowInterface);
}

void CountedHiding::HideInterface() {
    if (_countHide++ == 0) Activate(false);
}

void CountedHiding::ShowInterface() {
    // A show without a hide must not push the count below 0, or the next hide would be ignored.
    if (_countHide > 0) --_countHide;
    if (_countHide == 0) Activate(true);
}

void CountedHiding::Activate(bool value) {
    for (const Ref<SceneObject>& object : _listActivateObjects) object->SetActive(value);
}
