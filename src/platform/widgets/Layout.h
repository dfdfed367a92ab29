#pragma once

#include <optional>
#include <vector>

#include "platform/scene/Component.h"
#include "platform/widgets/Fitter.h"

enum class Align { TopLeft, Top, TopRight, Left, Center, Right, BottomLeft, Bottom, BottomRight };

/// Places its object's active children in order. It does so again only when a size changes or the children do, even if
/// they change back before the frame ends, so a child may be animated away from its place meanwhile.
class Layout : public Component, public Fitter {
public:
    void Describe(Fields& fields) override;

protected:
    struct Item {
        Ref<SceneObject> object;
        /// The object's lineup revision when it was placed.
        std::uint64_t lineup = 0;
        Vec2 size{0};
        /// Of its top left corner from that of the block, y down.
        Vec2 offset{0};
    };

    explicit Layout(Align align) : _align(align) {}

    /// Sets the items' offsets and sizes for the room inside the padding, and returns the size of the whole block.
    virtual Vec2 Arrange(std::vector<Item>& items, Vec2 room) const = 0;
    /// 0 at the left or top, 1 at the right or bottom.
    Vec2 Alignment() const;

    Vec2 _spacing{0};
    Fit _fit = Fit::None;

private:
    void OnEnable() override { StartFitting(*this); }
    /// Whatever moved the children while the object was hidden, it shows them in their places.
    void OnDisable() override { _placedIn.reset(); }
    bool Refit() override;
    bool IsAtRest();
    std::vector<Item> CollectItems() const;

    /// Left, top, right, bottom.
    Vec4 _padding{0};
    Align _align;

    std::vector<Item> _items;
    /// The object's own rectangle when the items were placed.
    std::optional<Rect> _placedIn;
    std::uint64_t _revision = 0;
};

/// Children in one line. Those anchored to stretch along it share the room that is left, and those anchored to stretch
/// across it take its whole breadth. A spread line with none of those shares that room out between and around its
/// children, so that a taller screen spaces them out rather than leaving a band of nothing at one end. A column that
/// may stand `sideBySide` turns into a row wherever the room is wide enough for all its children abreast, as on a
/// landscape screen, rather than leave them in a narrow column.
class LineLayout : public Layout {
public:
    void Describe(Fields& fields) override;
    float Spacing() const { return _spacing[_axis]; }

protected:
    LineLayout(int axis, Align align) : Layout(align), _axis(axis) {}

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) const override;
    /// The axis along which the children stand in this room.
    int AxisIn(const std::vector<Item>& items, Vec2 room) const;

    int _axis;
    bool _spread = false;
    bool _sideBySide = false;
};

class Row : public LineLayout {
public:
    Row() : LineLayout(0, Align::Center) {}
};

class Column : public LineLayout {
public:
    Column() : LineLayout(1, Align::Top) {}
};

/// Children in equal cells, row after row. With `spread` the rows share out the height they do not fill.
class Grid : public Layout {
public:
    Grid() : Layout(Align::Top) {}

    void Describe(Fields& fields) override;

private:
    Vec2 Arrange(std::vector<Item>& items, Vec2 room) const override;

    std::optional<Vec2> _cell;
    /// 0 for as many as there is room for.
    int _columns = 0;
    bool _spread = false;
};

/// Keeps its object out of the parent's layout, as a background or a badge needs.
class IgnoreLayout : public Component {};
