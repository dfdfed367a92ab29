#pragma once

#include <optional>

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Sprite.h"

/// How a picture takes its rectangle. `Stretch` keeps the border of a picture that has one; `Contain` and `Cover` keep
/// the aspect, showing all of the picture or filling all of the rectangle.
enum class ImageMode { Stretch, Contain, Cover, Tile };

/// The direction in which an image grows with its fill amount. The round ones start at the top.
enum class FillDirection { None, Right, Left, Up, Down, Clockwise, Anticlockwise };

/// A picture on its object's rectangle. Without a picture it is a plain patch of its colour, or nothing when it was
/// given no colour either. An object that has no size takes the picture's.
class Image : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Mat4& toScreen) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    /// Shown in place of the image's own picture until it is set to none.
    void SetOverrideSprite(Ref<Sprite> sprite) { _overrideSprite = sprite; }
    Ref<Sprite> OverrideSprite() const { return _overrideSprite; }
    Ref<Sprite> ShownSprite() const { return _overrideSprite ? _overrideSprite : _sprite; }
    /// Gives the object the size of the shown picture.
    void SetNativeSize();

    Color GetColor() const { return _color.value_or(Color::White()); }
    void SetColor(Color color) { _color = color; }
    void SetAlpha(float alpha) { _color = GetColor().WithAlpha(alpha); }
    /// A control's state colour, multiplied with the image's own.
    void SetTint(Color tint) { _tint = tint; }

    bool IsFilled() const { return _fill != FillDirection::None; }
    float FillAmount() const { return _fillAmount; }
    void SetFillAmount(float amount) { _fillAmount = Clamp01(amount); }

    /// Whether fingers stop at this rectangle. While unset, they do only when the object listens to them.
    std::optional<bool> Touch() const { return _touch; }
    void SetTouch(bool touch) { _touch = touch; }

private:
    void OnCreate() override;

    Ref<Sprite> _sprite;
    Ref<Sprite> _overrideSprite;
    std::optional<Color> _color;
    Color _tint;
    ImageMode _mode = ImageMode::Stretch;
    float _borderScale = 1;
    FillDirection _fill = FillDirection::None;
    float _fillAmount = 1;
    std::optional<bool> _touch;
};
