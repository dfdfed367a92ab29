#pragma once

#include <deque>

#include "platform/scene/Component.h"

class CanvasGroup;

/// A cell of an endless carousel: large and opaque in the centre, small and clear beside it.
class IEndlessGridSelectCell : public Component {
public:
    void Describe(Fields& fields) override;

    /// Makes what the cell shows the player's choice.
    virtual void SelectCell() = 0;
    SceneObject& GetRect() const { return Object(); }
    void ZoomIn() { Zoom(1, 1); }
    void ZoomOut() { Zoom(0.5f, 0); }

private:
    void Zoom(float scale, float alpha);

    Ref<CanvasGroup> _canvasGroup;
};

/// A strip of cells that steps left and right without end; the centred cell is the choice. A step chooses at its
/// start, and further steps are ignored while it slides.
class HorizontalEndlessGrid : public Component {
public:
    void Describe(Fields& fields) override;

    /// Takes at least one cell, each a child of this object, and chooses the first.
    void AddListRects(std::vector<Ref<IEndlessGridSelectCell>> cells);
    void ResetGrid();
    void MoveNext() { Step(1); }
    void MovePrev() { Step(-1); }

private:
    void OnDisable() override { Object().SetLocalPosition(_endPosition); }
    void Step(int direction);
    Routine Slide(float distance);

    std::vector<Ref<IEndlessGridSelectCell>> _listRects;
    /// The same cells as they lie, from left to right.
    std::deque<Ref<IEndlessGridSelectCell>> _listSequence;
    int _index = 0;
    float _speed = 5;
    RoutineHandle _moveTo;
    Vec3 _endPosition{0};
};
