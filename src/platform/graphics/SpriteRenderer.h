#pragma once

#include "platform/graphics/Drawable.h"
#include "platform/graphics/Sprite.h"

/// Shows a picture with its pivot at the object's position. Unlike an image it ignores the object's rectangle.
class SpriteRenderer : public Drawable {
public:
    void Describe(Fields& fields) override;
    void Draw(DrawList& list, const Mat4& toScreen) override;

    Ref<Sprite> GetSprite() const { return _sprite; }
    /// Without a sprite nothing is drawn.
    void SetSprite(Ref<Sprite> sprite) { _sprite = sprite; }
    Color GetColor() const { return _color; }
    void SetColor(Color color) { _color = color; }
    /// Shifts the picture left and down within its frame, in whole pictures, wrapping round.
    void SetTextureOffset(Vec2 offset) { _textureOffset = offset; }
    /// How often the picture repeats across its frame; below 1, only a part of it shows.
    void SetTextureScale(Vec2 scale) { _textureScale = scale; }
    /// The frame in local units, before flipping.
    Rect LocalBounds() const;

private:
    Ref<Sprite> _sprite;
    Color _color;
    /// In local units. A side of 0 follows the picture's proportions; with both 0, `pixelsPerUnit` decides.
    Vec2 _size{0};
    float _pixelsPerUnit = 1;
    bool _flipX = false;
    bool _flipY = false;
    bool _additive = false;
    Vec2 _textureOffset{0};
    Vec2 _textureScale{1};
};
