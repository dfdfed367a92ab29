/*
 * Moves a piece after the finger and reports how its drag ends. OnDrag shifts the wished position,
 * and OnUpdate eases the piece toward it. While dragged, the canvas group lets touches through so
 * that a target beneath can receive the drop; that target answers by calling DropObject or
 * CancelDrop, and ShowAtRest makes the piece touchable again.
 */
#include "ui/drag/DragObject.h"

#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "ui/drag/DropObject.h"
#include "ui/widgets/SceneReferences.h"

REGISTER_COMPONENT(DragObject);
REGISTER_COMPONENT(DragMoveAtBegin);

namespace {

constexpr float SNAP_DISTANCE = 1.15f;

}  // namespace

void DragObject::Describe(Fields& fields) {
    fields.Optional("baseDragObject", _baseDragObject);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("dragAlpha", _dragAlpha);
    fields.Optional("dropObjectType", _dropObjectType);
    fields.Optional("parent", _parent);
    fields.Optional("dragTransform", _dragTransform);
    fields.Optional("speed", _speed);
}

void DragObject::OnBeginDrag(const PointerEvent& pointer) {
    // A piece that was locked after the finger went down on it stays where it is.
    if (!_canvasGroup->BlocksTouch()) return;
    _startDrag = true;
    _canvasGroup->SetBlocksTouch(false);
    _canvasGroup->SetAlpha(_dragAlpha);
    if (_parent) {
        Object().SetParent(_parent);
        Object().SetLocalEuler(Vec3(0));
    }
    OnStartDrag.Raise(pointer);
    // Read last, because the new parent and the listeners can both move the piece. An earlier
    // reading would make it ease back to where it was.
    _startPosition = Moved().AnchoredPosition();
}

void DragObject::OnDrag(const PointerEvent& pointer) {
    if (_startDrag) _startPosition += pointer.delta / Object().GetInParents<Canvas>()->ScaleFactor();
}

void DragObject::OnUpdate() {
    if (!_startDrag) return;
    const Vec2 position = Moved().AnchoredPosition();
    // Easing by a fraction only comes closer, so the last stretch is taken in one step.
    const bool near = glm::distance(position, _startPosition) <= SNAP_DISTANCE;
    Moved().SetAnchoredPosition(near ? _startPosition : Lerp(position, _startPosition, Time::Delta() * _speed));
}

void DragObject::OnEndDrag(const PointerEvent& pointer) {
    // CancelDrop has already cleared the flag when a target refused the piece, which is how the
    // end event is left out then.
    if (!std::exchange(_startDrag, false)) return;
    ShowAtRest();
    OnEndDragObject.Raise(pointer);
}

bool DragObject::CanDrop(const ::DropObject* target, bool checkOnDrag) const {
    // The present target refuses its own piece, so dropping it there again is cancelled. Passing
    // false for checkOnDrag allows a piece that is not being dragged.
    return target != _currentDropObject && (_startDrag || !checkOnDrag);
}

void DragObject::DropObject(::DropObject* target) {
    // Both fields are settled before the events, so listeners can read the old and the new target.
    // The drag flag stays set, so OnEndDrag still raises its event.
    _lastDropObject = std::exchange(_currentDropObject, target);
    ShowAtRest();
    OnDropDragObject.Raise(this, target);
    OnDropObject.Raise(this);
}

void DragObject::CancelDrop() {
    // The current target is kept, as the piece still belongs to it.
    _startDrag = false;
    ShowAtRest();
    OnCancelDrop.Raise(this);
}

void DragObject::Reset() {
    _startDrag = false;
    ShowAtRest();
    // No event tells a slot of this, so a slot that holds the piece goes on holding it.
    _currentDropObject = _lastDropObject = nullptr;
}

void DragObject::SeatAt(SceneObject* anchor) {
    Object().SetParent(anchor);
    Object().SetLocalPosition(Vec3(0));
    Object().SetLocalEuler(Vec3(0));
}

void DragObject::ShowAtRest() {
    _canvasGroup->SetBlocksTouch(true);
    _canvasGroup->SetAlpha(1);
}

void BaseDragObject::OnCreate() {
    // This runs inside OnBeginDrag, before the piece records the position it eases toward.
    _dragObject->OnStartDrag.Add(this, &BaseDragObject::MoveUnderPointer);
}

void BaseDragObject::MoveUnderPointer(const PointerEvent& pointer) {
    Object().SetPosition(CanvasReference::MainCanvas->ScreenToWorld(pointer.position));
}
