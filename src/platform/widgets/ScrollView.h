#pragma once

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Pointer.h"

/// A clipped view of a longer content object, which it places along its one axis. The content follows a finger, glides
/// on after it, and springs back from beyond its ends. Where more of it lies beyond an end of the view, it fades out
/// towards that end rather than being cut by a hard edge, so no entry stops at a line as if it were whole.
class ScrollView : public Clip, public Fitter, public DragListener, public WheelListener {
public:
    void Describe(Fields& fields) override;
    void Enclose(DrawState& state) override;

    Ref<SceneObject> Content() const;

    /// How far the content has moved from its start (the top, or the left), in its own units.
    float Offset() const { return _offset; }
    void SetOffset(float offset);
    void ScrollToStart();
    /// Brings an object of the content to the middle of the view unless it is wholly in sight already.
    void Reveal(const SceneObject& object);

    /// A frozen list stays clipped, and the controls in it still work.
    void SetScrollable(bool scrollable);
    bool Takes(Gesture) const override { return _scrollable; }

private:
    void OnEnable() override { StartFitting(*this); }
    void OnDisable() override;
    void OnUpdate() override;
    bool Refit() override;
    void OnDragPossible(const PointerEvent& pointer) override;
    void OnBeginDrag(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;
    void OnEndDrag(const PointerEvent& pointer) override;
    void OnWheel(float notches) override;

    int Axis() const { return _horizontal ? 0 : 1; }
    /// The greatest offset.
    float Range() const;
    float Clamped(float offset) const { return std::clamp(offset, 0.f, Range()); }
    float MinLength() const;
    /// The finger's place along the direction in which the offset grows.
    float Along(const PointerEvent& pointer) const;
    void Stop();

    Ref<SceneObject> _content;
    bool _horizontal = false;
    /// How far into the view, in its units, the content fades at an end with more beyond it.
    float _fade = 48;
    /// Content that stretches along the axis is at least this long: a page laid out for a tall screen scrolls on a
    /// short one rather than crowd its parts together. Such a view clips nothing while its content fits.
    float _minLength = 0;
    /// The same where the view is as wide as two phones, and can set what it holds side by side.
    std::optional<float> _wideMinLength;
    bool _scrollable = true;

    float _offset = 0;
    float _velocity = 0;
    bool _dragging = false;
    /// The offset less the finger's place, as the drag began.
    float _grip = 0;
    float _offsetLastFrame = 0;
};
