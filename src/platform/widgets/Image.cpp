/*
 * Draws a picture, or a plain patch of colour, in one of four ways: tiled, sliced along its
 * border, as one whole sprite, or as a mesh cut out of it. Draw tries them in that order, so the
 * mesh is left for Cover and for partial fills that tiling and slicing did not take. Rectangles
 * are in the object's own space with y upwards, and `toScreen` is handed on to the list.
 */
#include "platform/widgets/Image.h"

#include <numbers>

REGISTER_COMPONENT(Image);

namespace {

/// `rect` resized about its centre to the aspect of `size`, so that it lies inside the old one or covers it.
Rect WithAspect(const Rect& rect, Vec2 size, bool cover) {
    // For a 200 by 100 rectangle and a 50 by 50 picture the ratios are 4 and 2. The smaller gives
    // 100 by 100, which lies inside; the larger gives 200 by 200, which covers it.
    const Vec2 ratio = rect.Size() / size;
    const Vec2 half = size * (cover ? std::max(ratio.x, ratio.y) : std::min(ratio.x, ratio.y)) / 2.f;
    return {rect.Center() - half, rect.Center() + half};
}

Rect FilledPart(Rect rect, FillDirection direction, float amount) {
    // The cut is made on the side the fill grows towards: at 0.25 a 200 wide Right fill loses 150
    // from its right edge. None and the round directions leave the rectangle whole.
    const Vec2 empty = rect.Size() * (1 - amount);
    if (direction == FillDirection::Right) rect.max.x -= empty.x;
    if (direction == FillDirection::Left) rect.min.x += empty.x;
    if (direction == FillDirection::Up) rect.max.y -= empty.y;
    if (direction == FillDirection::Down) rect.min.y += empty.y;
    return rect;
}

/// A convex or fan-shaped piece cut out of a picture that lies on `picture`.
class Cutout {
public:
    explicit Cutout(const Rect& picture) : _picture(picture) {}

    void AddRect(const Rect& rect) {
        for (Vec2 corner : {rect.min, Vec2(rect.max.x, rect.min.y), rect.max, Vec2(rect.min.x, rect.max.y)})
            Add(corner);
    }

    /// The sector of `rect` from the top through `turns`, clockwise when positive.
    void AddSector(const Rect& rect, float turns) {
        const auto addRim = [&](float turn) {
            const float angle = std::copysign(turn, turns) * 2 * std::numbers::pi_v<float>;
            const Vec2 ray(std::sin(angle), std::cos(angle));
            // Dividing by the larger component pushes the ray out to the edge of a square, which
            // is then scaled to the rectangle. An eighth of a turn gives (1, 1), the top right
            // corner.
            Add(rect.Center() + ray / std::max(std::abs(ray.x), std::abs(ray.y)) * rect.Size() / 2.f);
        };
        Add(rect.Center());
        addRim(0);
        // Corners lie at odd eighths of a turn. Each one passed needs its own point, or a straight
        // edge would cut it off; half a turn passes two.
        for (float corner : {0.125f, 0.375f, 0.625f, 0.875f}) {
            if (corner < std::abs(turns)) addRim(corner);
        }
        addRim(std::abs(turns));
    }

    void Draw(DrawList& list, const Sprite* sprite, const Mat4& toScreen, Color color) const {
        // All triangles share point 0, so n points make n - 2 of them. A full sector has 7 points,
        // which fills `_vertices` and uses all 15 indices.
        static constexpr std::array FAN{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6};
        list.AddMesh(sprite, std::span(_vertices).first(_count), std::span(FAN).first(3 * (_count - 2)), toScreen,
                     color);
    }

private:
    void Add(Vec2 point) {
        const Vec2 uv = (point - _picture.min) / _picture.Size();
        // Texture coordinates run down the picture while y runs up, hence the flip.
        _vertices[_count++] = {point, {uv.x, 1 - uv.y}};
    }

    Rect _picture;
    std::array<Vertex, 7> _vertices;
    std::size_t _count = 0;
};

}  // namespace

void Image::Describe(Fields& fields) {
    Drawable::Describe(fields);
    fields.Optional("sprite", _sprite);
    fields.Optional("color", _color);
    fields.Optional("mode", _mode);
    fields.Optional("borderScale", _borderScale);
    fields.Optional("fill", _fill);
    fields.Optional("amount", _fillAmount);
    fields.Optional("touch", _touch);
    fields.Check(_fillAmount >= 0 && _fillAmount <= 1, "amount runs from 0 to 1");
    fields.Check(_borderScale > 0, "borderScale must be positive");
    fields.Action("SetSprite", &Image::SetSprite);
    fields.Action("SetColor", &Image::SetColor);
    fields.Action("SetFillAmount", &Image::SetFillAmount);
}

void Image::OnCreate() {
    // A stretched object may have a zero delta and still get its size from its parent, so only one
    // with coinciding anchors counts as unsized.
    if (Object().SizeDelta() == Vec2(0) && Object().AnchorMin() == Object().AnchorMax()) SetNativeSize();
}

void Image::SetNativeSize() {
    if (const Sprite* sprite = ShownSprite()) Object().SetSize(sprite->Size());
}

void Image::Draw(DrawList& list, const Mat4& toScreen) {
    const Sprite* sprite = ShownSprite();
    const Rect rect = Object().LocalRect();
    const float amount = IsFilled() ? _fillAmount : 1;
    if ((!sprite && !_color) || rect.IsEmpty() || amount <= 0) return;

    const Color color = GetColor() * _tint;
    const bool round = _fill == FillDirection::Clockwise || _fill == FillDirection::Anticlockwise;
    const ImageMode mode = sprite ? _mode : ImageMode::Stretch;
    if (mode == ImageMode::Tile) {
        const Rect part = FilledPart(rect, _fill, amount);
        list.AddTiled(*sprite, part, toScreen, color, part.Size() / sprite->Size());
        return;
    }
    if (mode == ImageMode::Stretch && sprite && sprite->HasBorder() && !round) {
        // A bar keeps its rounded end at any amount.
        list.AddSliced(*sprite, FilledPart(rect, _fill, amount), toScreen, color, _borderScale);
        return;
    }

    const Rect picture = mode == ImageMode::Stretch ? rect : WithAspect(rect, sprite->Size(), mode == ImageMode::Cover);
    // Even a full Cover needs the cut-out, because its picture can reach beyond the rectangle.
    if (amount == 1 && mode != ImageMode::Cover) {
        list.AddSprite(sprite, picture, toScreen, color);
        return;
    }
    Cutout cutout(picture);
    if (round) {
        cutout.AddSector(picture.Intersection(rect), _fill == FillDirection::Clockwise ? amount : -amount);
    } else {
        cutout.AddRect(FilledPart(picture.Intersection(rect), _fill, amount));
    }
    cutout.Draw(list, sprite, toScreen, color);
}
