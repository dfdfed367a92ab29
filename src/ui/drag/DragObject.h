#pragma once

#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

class BaseDragObject;
class CanvasGroup;
class DropObject;

enum class DropObjectType { None, WaterDrop, ItemSnowTop, ItemSnowMiddle };

/// A piece that is dragged onto typed targets. While dragged it eases after the finger and lets touches through, so
/// that the target beneath gets the drop. A target hears of the drop before the piece hears of the end.
class DragObject : public Component, public DragListener {
public:
    Event<const PointerEvent&> OnStartDrag;
    /// Not raised after a refused drop.
    Event<const PointerEvent&> OnEndDragObject;
    Event<DragObject*, ::DropObject*> OnDropDragObject;
    /// Follows `OnDropDragObject`.
    Event<DragObject*> OnDropObject;
    Event<DragObject*> OnCancelDrop;

    void Describe(Fields& fields) override;

    Ref<BaseDragObject> GetBaseDragObject() const { return _baseDragObject; }
    DropObjectType GetDropObjectType() const { return _dropObjectType; }
    void SetDragType(DropObjectType type) { _dropObjectType = type; }
    Ref<::DropObject> CurrentDropObject() const { return _currentDropObject; }
    Ref<::DropObject> LastDropObject() const { return _lastDropObject; }
    bool IsDragged() const { return _startDrag; }

    bool CanDrop(const ::DropObject* target, bool checkOnDrag) const;
    /// Gives the piece a new target; none detaches it.
    void DropObject(::DropObject* target);
    void CancelDrop();
    void StopDrag() { _startDrag = false; }
    void Reset();

    /// Puts the piece on a slot's anchor, upright.
    void SeatAt(SceneObject* anchor);

private:
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnUpdate() override;

    SceneObject& Moved() const { return _dragTransform ? *_dragTransform : Object(); }
    void ShowAtRest();

    Ref<BaseDragObject> _baseDragObject;
    Ref<CanvasGroup> _canvasGroup;
    float _dragAlpha = 1;
    DropObjectType _dropObjectType = DropObjectType::None;
    Ref<SceneObject> _parent;
    Ref<SceneObject> _dragTransform;
    float _speed = 12;
    /// The anchored position that the piece eases toward.
    Vec2 _startPosition{0};
    bool _startDrag = false;
    Ref<::DropObject> _currentDropObject;
    Ref<::DropObject> _lastDropObject;
};

/// Base of a game's own piece. By itself it moves its object under the finger when a drag begins.
class BaseDragObject : public Component {
public:
    void Describe(Fields& fields) override { fields.Required("dragObject", _dragObject); }
    Ref<DragObject> GetDragObject() const { return _dragObject; }

protected:
    void OnCreate() override;
    void MoveUnderPointer(const PointerEvent& pointer);

private:
    Ref<DragObject> _dragObject;
};

class DragMoveAtBegin : public BaseDragObject {};
