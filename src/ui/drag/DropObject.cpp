/*
 * Accepts or refuses dropped pieces and seats accepted ones on points. DropObject tests the type
 * and the piece's own consent, then answers with CancelDrop or DropObject and announces an
 * acceptance. DropObjectWithPoint hears that, picks the nearest slot with room and listens to the
 * piece while it sits there: a new target frees the slot, and a cancelled drop brings the piece
 * back to its anchor.
 */
#include "ui/drag/DropObject.h"

REGISTER_COMPONENT(DropObject);
REGISTER_COMPONENT(DropObjectWithPoint);

namespace {

constexpr float OUT_OF_REACH = 100000;

}  // namespace

void DropObject::Describe(Fields& fields) {
    fields.Optional("listDropObjectType", _listDropObjectType);
    fields.Optional("baseDragObject", _baseDragObject);
}

void DropObject::OnDrop(const PointerEvent& pointer) {
    if (!pointer.dragged) return;
    // A piece that would not be picked up has nothing to drop.
    const Ref<DragObject> piece = pointer.dragged->Get<DragObject>();
    if (piece && piece->IsDragged()) OnDrop(piece, true);
}

void DropObject::OnDrop(DragObject* piece, bool checkOnDrag) {
    // An empty type list accepts nothing. The optional _baseDragObject is asked last, and has no
    // say when it is not set.
    const bool accepted = std::ranges::count(_listDropObjectType, piece->GetDropObjectType()) > 0 &&
                          piece->CanDrop(this, checkOnDrag) && (!_baseDragObject || _baseDragObject->CanDrop(piece));
    if (!accepted) return piece->CancelDrop();
    // The piece must hear of its new target before the slots do. Its old slot lets go during this
    // call; if the seating came first, the new slot would hear the same event and release the
    // piece at once.
    piece->DropObject(this);
    OnDropObject.Raise(this, piece);
}

void DropObjectPoint::Describe(Fields& fields) {
    fields.Required("point", point);
    fields.Optional("dropObjectType", dropObjectType);
}

bool DropObjectPoint::HasRoomFor(DropObjectType kind) const {
    // A slot of type None takes any kind, while a WaterDrop slot takes only WaterDrop pieces.
    return IsFree() && (dropObjectType == DropObjectType::None || dropObjectType == kind);
}

void DropObjectWithPoint::Describe(Fields& fields) {
    fields.Required("listPoints", _listPoints);
    fields.Required("dropObject", _dropObject);
    fields.Optional("useOffset", _useOffset);
}

void DropObjectWithPoint::OnCreate() {
    _dropObject->OnDropObject.Add(this, &DropObjectWithPoint::OnDropDragObject);
}

bool DropObjectWithPoint::HaveFreePoint(const DragObject* piece) const {
    return std::ranges::any_of(
        _listPoints, [&](const DropObjectPoint& slot) { return slot.HasRoomFor(piece->GetDropObjectType()); });
}

bool DropObjectWithPoint::ContainsDragObject(const DragObject* piece) const {
    return std::ranges::any_of(_listPoints, [&](const DropObjectPoint& slot) { return slot.dragObject == piece; });
}

DropObjectPoint* DropObjectWithPoint::SlotOf(const DragObject* piece) {
    const auto slot = std::ranges::find(_listPoints, piece, &DropObjectPoint::dragObject);
    return slot == _listPoints.end() ? nullptr : &*slot;
}

DropObjectPoint* DropObjectWithPoint::GetNearTransfrom(Vec3 position, DropObjectType kind) {
    DropObjectPoint* nearest = nullptr;
    float least = OUT_OF_REACH;
    for (DropObjectPoint& slot : _listPoints) {
        const float distance = glm::distance(slot.point->Position(), position);
        // Of two slots equally far away, the one listed first wins. A slot at 100000 or more is
        // never chosen, and null is returned when no slot qualifies.
        if (!slot.HasRoomFor(kind) || distance >= least) continue;
        nearest = &slot;
        least = distance;
    }
    return nearest;
}

void DropObjectWithPoint::OnDropDragObject(DropObject*, DragObject* piece) {
    // A piece that still holds a slot here is sent back to it and not given a second one.
    if (ContainsDragObject(piece)) return piece->CancelDrop();
    Seat(piece, GetNearTransfrom(piece->Object().Position(), piece->GetDropObjectType()));
}

void DropObjectWithPoint::Seat(DragObject* piece, DropObjectPoint* slot) {
    // Without a slot the piece is refused before any listener is added, so there is nothing to
    // undo.
    if (!slot) return piece->CancelDrop();
    // These two listeners last as long as the piece is seated. Release must remove the same pair,
    // or a former slot owner would go on reacting to the piece.
    piece->OnDropObject.Add(this, &DropObjectWithPoint::TransferDragObject);
    piece->OnCancelDrop.Add(this, &DropObjectWithPoint::CancelDragObject);
    piece->SeatAt(slot->point);
    slot->dragObject = piece;
    OnSeated(piece);
}

void DropObjectWithPoint::Release(DropObjectPoint& slot) {
    // The slot is emptied before OnReleased is called, so the hook already finds it free. A slot
    // without a piece is passed over, and a released piece is not moved.
    DragObject* piece = std::exchange(slot.dragObject, nullptr);
    if (!piece) return;
    piece->OnDropObject.Remove(this, &DropObjectWithPoint::TransferDragObject);
    piece->OnCancelDrop.Remove(this, &DropObjectWithPoint::CancelDragObject);
    OnReleased(piece);
}

void DropObjectWithPoint::TransferDragObject(DragObject* piece) {
    // Runs for any change of target, including a detachment with null, since DropObject raises the
    // event then too.
    if (DropObjectPoint* slot = SlotOf(piece)) Release(*slot);
}

void DropObjectWithPoint::CancelDragObject(DragObject* piece) {
    // The slot was never given up during the drag, so the piece has a place to return to.
    if (const DropObjectPoint* slot = SlotOf(piece)) piece->SeatAt(slot->point);
}

void DropObjectWithPoint::ClearPoint() {
    for (DropObjectPoint& slot : _listPoints) Release(slot);
}
