#pragma once

#include "platform/scene/Component.h"

/// What one finger is doing.
struct PointerEvent {
    int finger = 0;
    /// In window pixels from the top left, as cameras and canvases take it.
    Vec2 position{0};
    /// The movement since the last event in window pixels, with y up: divided by the canvas's scale factor, it can be
    /// added to an anchored position.
    Vec2 delta{0};
    /// The topmost object under the finger.
    Ref<SceneObject> over;
    /// The object that this finger drags.
    Ref<SceneObject> dragged;
    /// From the world of the pressed object to window pixels.
    Mat4 worldToScreen{1};

    /// The finger in an object's own space.
    Vec2 LocalPoint(const SceneObject& object) const;
};

enum class Gesture { Click, Press, Drag, Hover, Drop, Wheel };

/// Base of the listeners below, which a component inherits beside `Component`. Fingers stop at the rectangle of an
/// object that has one, and a gesture goes to the nearest object at or above the touched one that listens for it.
class PointerListener {
public:
    /// Lets a listener leave a gesture to the objects above it.
    virtual bool Takes(Gesture) const { return true; }
    /// False while it swallows its gestures without acting on them.
    virtual bool Interactable() const { return true; }

protected:
    ~PointerListener() = default;
};

class PressListener : public virtual PointerListener {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    /// The finger lifted, wherever it was, or went on to drag something else.
    virtual void OnPointerUp(const PointerEvent&) {}
};

class ClickListener : public virtual PointerListener {
public:
    /// The finger went down and came up on this object, and dragged nothing in between.
    virtual void OnPointerClick(const PointerEvent& pointer) = 0;
};

/// Every such object at or above the touched one is told. A finger also enters by going down and leaves by lifting.
class HoverListener : public virtual PointerListener {
public:
    virtual void OnPointerEnter(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
};

/// An object is dragged by one finger at a time. The drag begins where the finger went down, and the movements that
/// follow add up to its whole way.
class DragListener : public virtual PointerListener {
public:
    /// A finger went down on it, and may or may not go on to drag.
    virtual void OnDragPossible(const PointerEvent&) {}
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}
};

class DropListener : public virtual PointerListener {
public:
    /// A dragging finger lifted over this object. The dragged object hears of the end afterwards.
    virtual void OnDrop(const PointerEvent& pointer) = 0;
};

class WheelListener : public virtual PointerListener {
public:
    /// Positive notches turn away from the user.
    virtual void OnWheel(float notches) = 0;
};

/// Implemented by a component that keeps fingers off its object and all below it for a while, as a window does while it
/// comes into view. A finger that goes down there meanwhile is stopped, and touches nothing until it lifts.
class TouchGate {
public:
    virtual bool HoldsTouch() const = 0;

protected:
    ~TouchGate() = default;
};

/// Binds pointer events in content. It takes only the gestures that something is bound to.
class PointerEvents : public Component,
                      public PressListener,
                      public ClickListener,
                      public HoverListener,
                      public DragListener,
                      public DropListener {
public:
    Event<const PointerEvent&> onDown, onUp, onClick, onEnter, onExit, onBeginDrag, onDrag, onEndDrag, onDrop;

    void Describe(Fields& fields) override;
    bool Takes(Gesture gesture) const override;

private:
    void OnPointerDown(const PointerEvent& pointer) override { onDown.Raise(pointer); }
    void OnPointerUp(const PointerEvent& pointer) override { onUp.Raise(pointer); }
    void OnPointerClick(const PointerEvent& pointer) override { onClick.Raise(pointer); }
    void OnPointerEnter(const PointerEvent& pointer) override { onEnter.Raise(pointer); }
    void OnPointerExit(const PointerEvent& pointer) override { onExit.Raise(pointer); }
    void OnBeginDrag(const PointerEvent& pointer) override { onBeginDrag.Raise(pointer); }
    void OnDrag(const PointerEvent& pointer) override { onDrag.Raise(pointer); }
    void OnEndDrag(const PointerEvent& pointer) override { onEndDrag.Raise(pointer); }
    void OnDrop(const PointerEvent& pointer) override { onDrop.Raise(pointer); }
};

/// Makes fingers stop at its object's rectangle without drawing anything: a blocker, or a larger area for a small
/// control.
class TouchArea : public Component {
public:
    void Describe(Fields& fields) override;

    /// The object's rectangle, grown about its centre to the least size.
    Rect Area() const;

private:
    Vec2 _minSize{0};
};

/// Turns the device's fingers, in window pixels from the top left, into the listeners' calls. A press that the
/// interface lets through goes to the colliders that the main camera sees.
class Pointers {
public:
    /// Raised for every finger that goes down, before any listener hears of it.
    static inline Event<const PointerEvent&> OnPress;

    static void Down(int finger, Vec2 position);
    static void Move(int finger, Vec2 position);
    static void Up(int finger, Vec2 position);
    static void Wheel(Vec2 position, float notches);
    /// Lets go of every finger with no click and no drop, as when the window loses the focus.
    static void CancelAll();
    /// Once a frame: objects also come and go under a finger that rests.
    static void Update();

    /// The topmost object that a finger would stop at.
    static Ref<SceneObject> ObjectAt(Vec2 position);
};
