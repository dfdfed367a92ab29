#pragma once

#include <limits>
#include <string>

#include "platform/graphics/Drawable.h"
#include "platform/widgets/Pointer.h"

class Image;
class Label;

/// The tints of a control's states.
struct ColorBlock {
    Color normal;
    Color pressed{0.88f, 0.88f, 0.88f};
    Color disabled{0.7f, 0.7f, 0.7f};
};

/// What buttons, toggles, sliders and text fields share: they show their state by a tint and by sinking under a finger.
/// The sinking is only drawn, so it never fights a tween of the object's scale.
class Control : public Drawable, public PressListener {
public:
    void Describe(Fields& fields) override;
    void Enclose(DrawState& state) override;

    bool Interactable() const override { return _interactable; }
    void SetInteractable(bool interactable);

protected:
    explicit Control(float pressedScale) : _pressedScale(pressedScale) {}

    void OnEnable() override { ShowState(); }
    void OnDisable() override;
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnPointerUp(const PointerEvent& pointer) override;

private:
    bool IsPressed() const { return _fingers > 0 && _interactable; }
    void ShowState();

    Ref<Image> _target;
    ColorBlock _colors;
    float _pressedScale;
    bool _interactable = true;
    int _fingers = 0;
    double _releasedAt = std::numeric_limits<double>::lowest();
};

class Button : public Control, public ClickListener {
public:
    Event<> onClick;
    /// A click while the button cannot be used, so that the game may say why.
    Event<> onRefused;

    Button() : Control(0.92f) {}

    void Describe(Fields& fields) override;

private:
    void OnPointerClick(const PointerEvent& pointer) override;
};

/// A switch that a click flips. `onValueChanged` is raised by every change, whoever makes it.
class Toggle : public Control, public ClickListener {
public:
    Event<bool> onValueChanged;

    Toggle() : Control(0.94f) {}

    void Describe(Fields& fields) override;

    bool IsOn() const { return _isOn; }
    void SetOn(bool on);
    void SetOnWithoutNotify(bool on);

private:
    void OnCreate() override { SetOnWithoutNotify(_isOn); }
    void OnPointerClick(const PointerEvent& pointer) override;

    bool _isOn = false;
    Ref<SceneObject> _whenOn;
    Ref<SceneObject> _whenOff;
};

/// A value picked along a horizontal track: the handle's parent, or the slider's own rectangle when it has no handle.
/// `onValueChanged` is raised by every change, whoever makes it.
class Slider : public Control, public DragListener {
public:
    Event<float> onValueChanged;

    Slider() : Control(1) {}

    void Describe(Fields& fields) override;

    float Value() const { return _value; }
    void SetValue(float value);
    void SetValueWithoutNotify(float value);

private:
    void OnCreate() override { SetValueWithoutNotify(_value); }
    void OnPointerDown(const PointerEvent& pointer) override;
    void OnDrag(const PointerEvent& pointer) override;

    float _min = 0;
    float _max = 1;
    float _value = 0;
    bool _wholeNumbers = false;
    Ref<Image> _fill;
    Ref<SceneObject> _handle;
};

/// One line of typed text. A click gives it the keyboard; Enter, a press elsewhere or hiding it takes that away.
class InputField : public Control, public ClickListener {
public:
    Event<const std::string&> onValueChanged;
    /// Enter was pressed.
    Event<const std::string&> onSubmit;

    InputField() : Control(1) {}

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Mat4& toScreen) override;

    const std::string& Text() const { return _text; }
    /// Drops control characters and whatever is beyond the greatest length.
    void SetText(std::string_view text);
    void SetFocused(bool focused);

private:
    void OnCreate() override;
    void OnDisable() override;
    void OnUpdate() override;
    void OnPointerClick(const PointerEvent& pointer) override;
    void OnAnyPress(const PointerEvent& pointer);
    void ShowText();

    Ref<Label> _label;
    Ref<SceneObject> _placeholder;
    int _maxLength = 32;
    std::string _text;
    bool _focused = false;
};
