/*
 * Turns a sprite and its fields into one call on the draw list: the frame is sized and laid round
 * the pivot, then the matrix is flipped and the plain or the tiled call chosen.
 */
#include "platform/graphics/SpriteRenderer.h"

REGISTER_COMPONENT(SpriteRenderer);

void SpriteRenderer::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("size", _size);
    fields.Optional("pixelsPerUnit", _pixelsPerUnit);
    fields.Optional("flipX", _flipX);
    fields.Optional("flipY", _flipY);
    fields.Optional("additive", _additive);
    fields.Optional("textureOffset", _textureOffset);
    fields.Optional("textureScale", _textureScale);
    fields.Check(_pixelsPerUnit > 0, "pixelsPerUnit must be above 0");
}

Rect SpriteRenderer::LocalBounds() const {
    if (!_sprite) return {};
    const Vec2 picture = _sprite->Size();
    Vec2 size = _size;
    // A picture of 200 by 100 at 100 pixels per unit becomes 2 by 1; a size of (0, 3) skips this
    // and becomes 6 by 3 below.
    if (size == Vec2(0)) size = picture / _pixelsPerUnit;
    if (size.x == 0) size.x = size.y * picture.x / picture.y;
    if (size.y == 0) size.y = size.x * picture.y / picture.x;
    return {-size * _sprite->Pivot(), size * (1.0f - _sprite->Pivot())};
}

void SpriteRenderer::Draw(DrawList& list, const Mat4& toScreen) {
    if (!_sprite) return;
    Mat4 flipped = toScreen;
    // Negating an axis mirrors about the local origin, which is the pivot, so the pivot stays put
    // on screen.
    if (_flipX) flipped[0] = -flipped[0];
    if (_flipY) flipped[1] = -flipped[1];
    if (_textureOffset != Vec2(0) || _textureScale != Vec2(1)) {
        list.AddTiled(*_sprite, LocalBounds(), flipped, _color, _textureScale, _textureOffset);
    } else {
        list.AddSprite(_sprite, LocalBounds(), flipped, _color, _additive ? Blend::Add : Blend::Normal);
    }
}
