/*
 * Fits the tap areas for the shown flower's body and head to positions supplied by the caller.
 */
#include "care/buttons/ClicksFlowerButtons.h"

REGISTER_COMPONENT(ClicksFlowerButtons);

void ClicksFlowerButtons::Describe(Fields& fields) {
    fields.Required("bodyButton", _bodyButton);
    fields.Required("headButton", _headButton);
}

void ClicksFlowerButtons::Place(SceneObject& area, Vec3 position, Vec3 rightTopPosition) {
    area.SetPosition(position);
    // Reads back the local position, so the area must be moved first; both points are then in the
    // parent's space.
    area.SetSize(area.Parent()->ToLocal(rightTopPosition) - area.LocalPosition());
}
