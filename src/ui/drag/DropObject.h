#pragma once

#include "ui/drag/DragObject.h"

/// Base of a game's own target: it may refuse a piece that its `DropObject` would take.
class BaseDropObject : public Component {
public:
    virtual bool CanDrop(DragObject* piece) = 0;
};

/// A target for dragged pieces of the kinds it lists. A piece that it refuses has its drop cancelled.
class DropObject : public Component, public DropListener {
public:
    Event<DropObject*, DragObject*> OnDropObject;

    void Describe(Fields& fields) override;
    Ref<BaseDropObject> GetBaseDropObject() const { return _baseDragObject; }

    /// Without `checkOnDrag`, code can place a piece that nobody is dragging.
    void OnDrop(DragObject* piece, bool checkOnDrag);

private:
    void OnDrop(const PointerEvent& pointer) override;

    std::vector<DropObjectType> _listDropObjectType;
    Ref<BaseDropObject> _baseDragObject;
};

/// A slot for one piece. One of the kind `None` takes every kind.
struct DropObjectPoint {
    void Describe(Fields& fields);
    bool IsFree() const { return !dragObject; }
    bool HasRoomFor(DropObjectType kind) const;

    Ref<SceneObject> point;
    DropObjectType dropObjectType = DropObjectType::None;
    Ref<DragObject> dragObject;
};

/// A target with slots. It seats each piece in the nearest free slot that fits, frees the slot when the piece lands
/// elsewhere, and takes the piece back when a drop of it is refused.
class DropObjectWithPoint : public BaseDropObject {
public:
    void Describe(Fields& fields) override;

    const std::vector<DropObjectPoint>& ListPoint() const { return _listPoints; }
    Ref<DropObject> GetDropObject() const { return _dropObject; }
    bool UseOffset() const { return _useOffset; }

    bool CanDrop(DragObject* piece) override { return HaveFreePoint(piece); }
    bool HaveFreePoint(const DragObject* piece) const;
    bool ContainsDragObject(const DragObject* piece) const;
    /// The nearest free slot that takes the kind, the earlier one of two as near; null when there is none.
    DropObjectPoint* GetNearTransfrom(Vec3 position, DropObjectType kind);
    /// Seats a piece without asking whether the slot is free or fits.
    void DropObjectByIndex(DragObject* piece, int index) { Seat(piece, &_listPoints.at(index)); }
    /// Frees every slot and moves no piece.
    void ClearPoint();

protected:
    void OnCreate() override;
    /// For a derived target that keeps count of what it holds.
    virtual void OnSeated(DragObject*) {}
    virtual void OnReleased(DragObject*) {}

private:
    void OnDropDragObject(DropObject* target, DragObject* piece);
    void TransferDragObject(DragObject* piece);
    void CancelDragObject(DragObject* piece);
    DropObjectPoint* SlotOf(const DragObject* piece);
    void Seat(DragObject* piece, DropObjectPoint* slot);
    void Release(DropObjectPoint& slot);

    std::vector<DropObjectPoint> _listPoints;
    Ref<DropObject> _dropObject;
    bool _useOffset = false;
};
