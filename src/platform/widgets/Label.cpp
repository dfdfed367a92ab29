/*
 * Lays out a text and keeps the result until the text, the style or the limits change. Box, Fits
 * and Refit go through Lines, and Draw through Box, so they share one layout. Change drops that
 * layout by clearing `_limits`; paint such as the colour has no part in it and can change freely.
 */
#include "platform/widgets/Label.h"

#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(Label);

namespace {

constexpr Color DEFAULT_INK{0x5B / 255.f, 0x3A / 255.f, 0x29 / 255.f};
constexpr float SHRINK_LIMIT = 0.65f;
constexpr float SMALLEST_READABLE = 24;

}  // namespace

Label::Label() {
    _paint.color = DEFAULT_INK;
    _paint.outlineColor = DEFAULT_INK;
}

void Label::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("text", _text);
    fields.Optional("size", _style.size);
    fields.Optional("minSize", _minSize);
    fields.Optional("font", _style.font);
    fields.Optional("align", _style.align);
    fields.Optional("verticalAlign", _style.verticalAlign);
    fields.Optional("wrap", _style.wrap);
    fields.Optional("richText", _style.richText);
    fields.Optional("lineSpacing", _style.lineSpacing);
    fields.Optional("fit", _fit);
    fields.Optional("color", _paint.color);
    fields.Optional("bold", _paint.bold);
    fields.Optional("outline", _paint.outlineWidth);
    fields.Optional("outlineColor", _paint.outlineColor);
    fields.Optional("shadow", _paint.shadowOffset);
    fields.Optional("shadowColor", _paint.shadowColor);
    fields.Check(_style.size > 0, "size must be positive");
    fields.Action("SetText", &Label::SetText);
}

void Label::OnEnable() {
    if (_fit != Fit::None) StartFitting(*this);
}

template <class T, class Value>
void Label::Change(T& member, const Value& value) {
    if (member == value) return;
    member = value;
    _limits.reset();
}

void Label::SetText(std::string_view text) {
    Change(_text, text);
}

void Label::SetFont(Typeface font) {
    Change(_style.font, font);
}

void Label::SetRichText(bool richText) {
    Change(_style.richText, richText);
}

const TextLayout& Label::Lines() {
    Vec2 limits = Object().Size();
    for (int axis : {0, 1}) {
        // A fitted axis must not be limited by the size its last fit gave it, or longer text could
        // never widen the label.
        if (limits[axis] <= 0 || FitsAxis(_fit, axis)) limits[axis] = TextLayout::UNBOUNDED;
    }
    // A stretched size can differ in its last bit from frame to frame.
    if (_limits && glm::distance(*_limits, limits) < 0.01f) return _lines;

    TextStyle style = _style;
    // By default size 40 may shrink to 26 and size 30 to 24, not 19.5. Size 20 is below the
    // readable floor already and does not shrink.
    style.minSize = _minSize.value_or(std::max(style.size * SHRINK_LIMIT, std::min(style.size, SMALLEST_READABLE)));
    _lines = TextLayout(_text, style, limits);
    _boxSize = limits;
    for (int axis : {0, 1}) {
        // Rounding up keeps the box from being smaller than the lines just measured.
        if (limits[axis] == TextLayout::UNBOUNDED) _boxSize[axis] = std::ceil(_lines.Size()[axis]);
    }
    if (_boxSize != limits) _lines = TextLayout(_text, style, _boxSize);
    // These are the limits asked for, not the measured box, since the next call compares against
    // what it is asked for.
    _limits = limits;
    ++_layoutCount;
    return _lines;
}

Rect Label::Box() {
    Lines();
    // The pivot is the origin: a 100 by 40 box with a central pivot runs from (-50, -20) to (50,
    // 20).
    return {-_boxSize * Object().Pivot(), _boxSize * (1.f - Object().Pivot())};
}

bool Label::Refit() {
    Lines();
    Vec2 size = Object().Size();
    for (int axis : {0, 1}) {
        if (FitsAxis(_fit, axis)) size[axis] = _boxSize[axis];
    }
    return Resize(Object(), size);
}

void Label::Draw(DrawList& list, const Mat4& toScreen) {
    if (_text.empty()) return;
    const Rect box = Box();
    if (!ScreenBox(box, toScreen).Overlaps(list.pen.clip)) return;
    _lines.Draw(list, box, toScreen, _paint);
}
