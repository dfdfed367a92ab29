#pragma once

#include "platform/scene/Component.h"

class Column;
class Row;

/// Gives a game's board as much of its parent's rectangle as the board can use, whatever the screen's shape: it takes
/// the parent's size up to `most`, and where the parent is smaller than `least` it keeps that size and shrinks as a
/// whole, so that the board is always whole and never stretched out of its proportions. With `grow` above 1 it also
/// grows as a whole, up to that scale, where the parent has room for `least` larger. A board whose parts stand side by
/// side on a wide screen gives the size they need there as `wideLeast`, so that it grows into the height it has.
class FitBoard : public Component {
public:
    void Describe(Fields& fields) override;

private:
    // Every frame, as the window may change its shape while the game runs.
    void OnLateUpdate() override;

    Vec2 _least{720, 1280};
    std::optional<Vec2> _wideLeast;
    std::optional<Vec2> _most;
    float _grow = 1;
};

/// Lines a game's parts up in a column on an upright screen and in a row on a wide one, so that on a wide screen what
/// stands above and below the board stands beside it and leaves the board the whole height. A `turned` one does the
/// opposite, for a pair of controls that lie side by side under a board and stack up beside it.
class LineByShape : public Component {
public:
    void Describe(Fields& fields) override;

private:
    // Every frame, as the window may change its shape while the game runs.
    void OnLateUpdate() override;

    Ref<Column> _column;
    Ref<Row> _row;
    bool _turned = false;
};
