#pragma once

#include <optional>
#include <string>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Text.h"
#include "platform/widgets/Fitter.h"

/// A text in its object's rectangle. It wraps, shrinks a little before it overflows, and is laid out again only when
/// its text, style or size changes. A side of no length sets no limit.
class Label : public Drawable, public Fitter {
public:
    Label();

    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Mat4& toScreen) override;

    const std::string& Text() const { return _text; }
    void SetText(std::string_view text);

    Color GetColor() const { return _paint.color; }
    void SetColor(Color color) { _paint.color = color; }
    void SetAlpha(float alpha) { _paint.color.a = alpha; }
    Typeface Font() const { return _style.font; }
    void SetFont(Typeface font);
    float FontSize() const { return _style.size; }
    void SetRichText(bool richText);

    /// False when the text overflows its rectangle or has a character that no font holds.
    bool Fits() { return Lines().Fits(); }
    const TextLayout& Lines();
    /// Where the lines' box lies in the object's own space.
    Rect Box();
    /// How many times this label has been laid out.
    int LayoutCount() const { return _layoutCount; }

private:
    void OnEnable() override;
    bool Refit() override;
    template <class T, class Value>
    void Change(T& member, const Value& value);

    std::string _text;
    TextStyle _style;
    TextPaint _paint;
    std::optional<float> _minSize;
    Fit _fit = Fit::None;

    TextLayout _lines;
    /// The limits that `_lines` was made for; none once the text or the style has changed.
    std::optional<Vec2> _limits;
    Vec2 _boxSize{0};
    int _layoutCount = 0;
};
