/*
 * Fits minigame layouts to the window each frame. FitBoard works out a scale and a size from its
 * parent's rectangle, and LineByShape switches between a column and a row by the screen's shape.
 */
#include "minigames/FitBoard.h"

#include "platform/graphics/Screen.h"
#include "platform/widgets/Layout.h"

REGISTER_COMPONENT(FitBoard);
REGISTER_COMPONENT(LineByShape);

void FitBoard::Describe(Fields& fields) {
    fields.Required("least", _least);
    fields.Optional("wideLeast", _wideLeast);
    fields.Optional("most", _most);
    fields.Optional("grow", _grow);
    fields.Check(_grow >= 1, "a board cannot be made to grow below its own size");
    // Both least sizes are checked, as either can become the divisor and the lower clamp bound in
    // OnLateUpdate.
    for (const std::optional<Vec2>& least : {std::optional(_least), _wideLeast}) {
        fields.Check(!least || (least->x > 0 && least->y > 0), "a board must have a size");
        fields.Check(!_most || !least || (_most->x >= least->x && _most->y >= least->y),
                     "a board's largest size cannot be below its least");
    }
}

void FitBoard::OnLateUpdate() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    const Vec2 room = parent->Size();
    const Vec2 screen = Screen::Size();
    const Vec2 least = _wideLeast && screen.x > screen.y ? *_wideLeast : _least;
    // With a least of 720 by 1280 and `grow` 1, room of 540 by 1280 gives a scale of 0.75. The
    // size is then 720 by 1707 before `most` caps it.
    const float scale = std::min({_grow, room.x / least.x, room.y / least.y});
    // A parent with no area yet would mean a division by zero below, so the board stays as it is.
    if (scale <= 0) return;
    const Vec2 size = glm::clamp(room / scale, least, _most.value_or(least));
    if (Object().Size() != size) Object().SetSize(size);
    Object().SetLocalScale(scale);
}

void LineByShape::Describe(Fields& fields) {
    fields.Required("column", _column);
    fields.Required("row", _row);
    fields.Optional("turned", _turned);
}

void LineByShape::OnLateUpdate() {
    const Vec2 screen = Screen::Size();
    // `turned` flips the answer: a wide screen gives a row, or a column if turned. A square screen
    // counts as upright.
    const bool inRow = (screen.x > screen.y) != _turned;
    if (_row->Enabled() != inRow) _row->SetEnabled(inRow);
    if (_column->Enabled() == inRow) _column->SetEnabled(!inRow);
}
