#include "minigames/FitBoard.h"

#include "platform/graphics/Screen.h"
#include "platform/widgets/Layout.h"

REGISTER_COMPONENT(FitBoard);
REGISTER_COMPONENT(LineByShape);

void FitBoard::Describe(Fields& fields) {
    fields.Required("least", _least);
    fields.Optional("most", _most);
    fields.Optional("grow", _grow);
    fields.Check(_grow >= 1, "a board cannot be made to grow below its own size");
    fields.Check(_least.x > 0 && _least.y > 0, "a board must have a size");
    fields.Check(!_most || (_most->x >= _least.x && _most->y >= _least.y),
                 "a board's largest size cannot be below its least");
}

void FitBoard::OnLateUpdate() {
    const Ref<SceneObject> parent = Object().Parent();
    if (!parent) return;
    const Vec2 room = parent->Size();
    const float scale = std::min({_grow, room.x / _least.x, room.y / _least.y});
    if (scale <= 0) return;
    const Vec2 size = glm::clamp(room / scale, _least, _most.value_or(_least));
    if (Object().Size() != size) Object().SetSize(size);
    Object().SetLocalScale(scale);
}

void LineByShape::Describe(Fields& fields) {
    fields.Required("column", _column);
    fields.Required("row", _row);
}

void LineByShape::OnLateUpdate() {
    const Vec2 screen = Screen::Size();
    const bool wide = screen.x > screen.y;
    if (_row->Enabled() != wide) _row->SetEnabled(wide);
    if (_column->Enabled() == wide) _column->SetEnabled(!wide);
}
