#pragma once

#include "platform/animation/Ease.h"
#include "platform/scene/Component.h"
#include "platform/widgets/Pointer.h"

enum class SideType { None, Right, Left };

/// Shows a handle's progress elsewhere on the screen: it eases between its own two points along two curves.
class MoveJoy : public Component {
public:
    void Describe(Fields& fields) override;
    void SetCoefficient(float value) { _coefficient = value; }

private:
    void OnUpdate() override;

    Curve _animationCurveX;
    Curve _animationCurveY;
    Ref<SceneObject> _startPosition;
    Ref<SceneObject> _endPositionPosition;
    float _coefficient = 0;
    float _currentCoefficient = 0;
    float _speed = 10;
};

/// A handle that slides sideways along a track and springs back when let go. A `Left` one starts at the left.
class DragJoy : public Component, public DragListener {
public:
    /// The handle reached the end, or was pulled back from it.
    Event<DragJoy*> OnEndDragJoy;

    void Describe(Fields& fields) override;

    bool IsEndPosition() const { return _isEndPosition; }
    bool CanDrag() const { return _canDrag; }
    void SetCanDrag(bool canDrag) { _canDrag = canDrag; }
    void ActivateHolder(bool value) { _holder->SetActive(value); }
    void Reset();

private:
    void OnBeginDrag(const PointerEvent&) override { _isDrag = _canDrag; }
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent&) override { Reset(); }

    Ref<MoveJoy> _moveJoy;
    Ref<SceneObject> _startPosition;
    Ref<SceneObject> _endPosition;
    SideType _slideType = SideType::None;
    Ref<SceneObject> _holder;
    bool _isEndPosition = false;
    bool _canDrag = false;
    bool _isDrag = false;
};
