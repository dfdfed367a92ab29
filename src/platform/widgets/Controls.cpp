/*
 * Turns pointer and keyboard input into clicks, switch states, slider values and edited text.
 * `Control` counts the fingers on it and derives tint and press animation from that, so a subclass
 * that overrides its pointer-down or disable handler must call the base version too. Values change
 * through setters that update the visuals first and raise the event last, and only on a real
 * change. The text field reads the keyboard each frame while focused and passes everything through
 * `SetText`, which filters it.
 */
#include "platform/widgets/Controls.h"

#include "platform/device/Keyboard.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"

REGISTER_COMPONENT(Button);
REGISTER_COMPONENT(Toggle);
REGISTER_COMPONENT(Slider);
REGISTER_COMPONENT(InputField);

namespace {

constexpr double RISE_SECONDS = 0.12;
constexpr float CARET_WIDTH = 3;

// In UTF-8, continuation bytes have the form 10xxxxxx. Of the two bytes of "é", C3 starts a
// character and A9 does not.
bool StartsCharacter(char byte) {
    return (static_cast<unsigned char>(byte) & 0xC0) != 0x80;
}

/// Tints the images of a tree, except those that belong to another control.
void TintTree(const SceneObject& object, Color tint) {
    // The object passed in is tinted even though it bears a control itself; only children with a
    // control are skipped, along with all below them.
    if (Image* image = object.FindComponent<Image>()) image->SetTint(tint);
    for (const auto& child : object.ChildList()) {
        if (!child->FindComponent<Control>()) TintTree(*child, tint);
    }
}

}  // namespace

void Control::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("interactable", _interactable);
    fields.Optional("target", _target);
    fields.Optional("normalColor", _colors.normal);
    fields.Optional("pressedColor", _colors.pressed);
    fields.Optional("disabledColor", _colors.disabled);
    fields.Optional("pressedScale", _pressedScale);
    fields.Action("SetInteractable", &Control::SetInteractable);
}

void Control::Enclose(DrawState& state) {
    const double sinceRelease = Time::Elapsed() - _releasedAt;
    if (!IsPressed() && sinceRelease >= RISE_SECONDS) return;
    // Pressing shrinks at once, and only the release is animated: with a pressed scale of 0.9, the
    // scale is 0.95 at 0.06 seconds after it.
    const float scale = Lerp(_pressedScale, 1.f, IsPressed() ? 0 : static_cast<float>(sinceRelease / RISE_SECONDS));
    Mat4 sink(1);
    sink[0].x = sink[1].y = scale;
    // This shift keeps the centre in place. At scale 0.9 and centre x 100 it is 10, so 100 stays
    // 100 and 110 becomes 109.
    sink[3] = Vec4(Object().WorldRect().Center() * (1 - scale), 0, 1);
    state.worldToScreen *= sink;
}

void Control::SetInteractable(bool interactable) {
    if (std::exchange(_interactable, interactable) != interactable) ShowState();
}

void Control::OnDisable() {
    // Forgets fingers still down, whose release might not arrive while disabled and would leave
    // the control looking pressed.
    _fingers = 0;
    ShowState();
}

void Control::OnPointerDown(const PointerEvent&) {
    ++_fingers;
    ShowState();
}

void Control::OnPointerUp(const PointerEvent&) {
    // Comes before the count drops, while the control still reads as pressed.
    if (IsPressed()) _releasedAt = Time::Elapsed();
    // The floor of zero covers a release whose press `OnDisable` has already forgotten.
    _fingers = std::max(_fingers - 1, 0);
    ShowState();
}

void Control::ShowState() {
    // The disabled colour outranks the pressed one. A given target takes the tint alone, in place
    // of the tree.
    const Color tint = !_interactable ? _colors.disabled : IsPressed() ? _colors.pressed : _colors.normal;
    if (_target) {
        _target->SetTint(tint);
    } else {
        TintTree(Object(), tint);
    }
}

void Button::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("onClick", onClick);
    fields.Optional("onRefused", onRefused);
}

void Button::OnPointerClick(const PointerEvent&) {
    if (Interactable()) {
        onClick.Raise();
    } else {
        onRefused.Raise();
    }
}

void Toggle::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("isOn", _isOn);
    fields.Optional("whenOn", _whenOn);
    fields.Optional("whenOff", _whenOff);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Action("SetOn", &Toggle::SetOn);
}

void Toggle::SetOn(bool on) {
    if (on == _isOn) return;
    SetOnWithoutNotify(on);
    onValueChanged.Raise(on);
}

// Has no early return for an equal value, so it can also bring the two objects in line with a
// state that is already set.
void Toggle::SetOnWithoutNotify(bool on) {
    _isOn = on;
    if (_whenOn) _whenOn->SetActive(on);
    if (_whenOff) _whenOff->SetActive(!on);
}

void Toggle::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetOn(!_isOn);
}

void Slider::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Optional("min", _min);
    fields.Optional("max", _max);
    fields.Optional("value", _value);
    fields.Optional("wholeNumbers", _wholeNumbers);
    fields.Optional("fill", _fill);
    fields.Optional("handle", _handle);
    fields.Optional("onValueChanged", onValueChanged);
    // Keeps the division by the range in `SetValueWithoutNotify` away from zero.
    fields.Check(_min < _max, "min must be below max");
    fields.Action("SetValue", &Slider::SetValue);
}

void Slider::SetValue(float value) {
    const float before = _value;
    SetValueWithoutNotify(value);
    // Compares what was stored, not what was asked for: with whole numbers, going from 3 to 3.4
    // stores 3 and raises nothing.
    if (_value != before) onValueChanged.Raise(_value);
}

void Slider::SetValueWithoutNotify(float value) {
    // Clamping comes after rounding, so the limits win: with a max of 2.5, 2.7 rounds to 3 and
    // ends at 2.5.
    _value = std::clamp(_wholeNumbers ? std::round(value) : value, _min, _max);
    const float share = (_value - _min) / (_max - _min);
    if (_fill) _fill->SetFillAmount(share);
    // Both x anchors go to the share, so the handle rides along its parent's width: value 15
    // between 10 and 30 puts it at 0.25.
    if (_handle) _handle->SetAnchors({share, _handle->AnchorMin().y}, {share, _handle->AnchorMax().y});
}

void Slider::OnPointerDown(const PointerEvent& pointer) {
    Control::OnPointerDown(pointer);
    OnDrag(pointer);
}

void Slider::OnDrag(const PointerEvent& pointer) {
    // The handle's anchors are fractions of its parent, so the finger is measured against that
    // same rectangle.
    const SceneObject& track = _handle ? *_handle->Parent() : Object();
    const Rect rect = track.LocalRect();
    if (!Interactable() || rect.Width() <= 0) return;
    // On a track from -100 to 100, a finger at -50 gives 0.25. Beyond the ends, `SetValue` clamps.
    SetValue(Lerp(_min, _max, (pointer.LocalPoint(track).x - rect.min.x) / rect.Width()));
}

void InputField::Describe(Fields& fields) {
    Control::Describe(fields);
    fields.Required("label", _label);
    fields.Optional("placeholder", _placeholder);
    fields.Optional("maxLength", _maxLength);
    fields.Optional("onValueChanged", onValueChanged);
    fields.Optional("onSubmit", onSubmit);
    fields.Check(_maxLength > 0, "maxLength must be positive");
}

void InputField::OnCreate() {
    Pointers::OnPress.Add(this, &InputField::OnAnyPress);
    _label->SetRichText(false);
    ShowText();
}

void InputField::OnDisable() {
    Control::OnDisable();
    // Also ends the keyboard's text entry, which would otherwise outlast the disabled field.
    SetFocused(false);
}

void InputField::SetText(std::string_view text) {
    std::string kept;
    int length = 0;
    for (const char byte : text) {
        // Drops control characters such as tabs and line breaks. Without the cast, a signed `char`
        // would make the bytes of non-ASCII letters negative and drop them too.
        if (static_cast<unsigned char>(byte) < ' ') continue;
        // The limit counts characters, not bytes, and stops only at a first byte, so no character
        // is cut in half.
        if (StartsCharacter(byte) && ++length > _maxLength) break;
        kept += byte;
    }
    if (kept == _text) return;
    _text = kept;
    ShowText();
    // Passes the local copy, since a listener may call `SetText` again and change `_text`
    // meanwhile.
    onValueChanged.Raise(kept);
}

void InputField::SetFocused(bool focused) {
    // `OnAnyPress` calls this for every press elsewhere, so an unchanged state must not reach the
    // keyboard.
    if (std::exchange(_focused, focused) == focused) return;
    Keyboard::SetTextEntry(focused);
    ShowText();
}

void InputField::OnPointerClick(const PointerEvent&) {
    if (Interactable()) SetFocused(true);
}

void InputField::OnAnyPress(const PointerEvent& pointer) {
    if (!pointer.over || !pointer.over->IsWithin(&Object())) SetFocused(false);
}

void InputField::OnUpdate() {
    if (!_focused) return;
    std::string text = _text;
    if (Keyboard::WasPressed(Key::Backspace) && !text.empty()) {
        while (text.size() > 1 && !StartsCharacter(text.back())) text.pop_back();
        // The loop above removes continuation bytes and this the first byte, so one Backspace
        // takes a whole character.
        text.pop_back();
    }
    SetText(text + Keyboard::TypedText());
    if (Keyboard::WasPressed(Key::Enter)) {
        // Focus goes before the event, so a listener can focus the field again and have it stay
        // so.
        SetFocused(false);
        onSubmit.Raise(std::string(_text));
    }
}

void InputField::ShowText() {
    if (_label) _label->SetText(_text);
    if (_placeholder) _placeholder->SetActive(_text.empty() && !_focused);
}

void InputField::Draw(DrawList& list, const Mat4& toScreen) {
    // The caret shows for the first 0.6 of each second of frame time.
    if (!_focused || !_label || std::fmod(Time::Elapsed(), 1.0) > 0.6) return;
    const Rect box = _label->Box();
    const Vec2 end = Vec2(box.min.x + CARET_WIDTH, box.max.y) + _label->Lines().End();
    // `toScreen` is applied to points of this object's space, so the label's point goes there by
    // way of the world.
    const Vec2 middle = Object().ToLocal(_label->Object().ToWorld(Vec3(end, 0)));
    const Vec2 half = Vec2(CARET_WIDTH, _label->Lines().FontSize()) / 2.f;
    list.AddSprite(nullptr, {middle - half, middle + half}, toScreen, _label->GetColor());
}
