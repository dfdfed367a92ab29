/*
 * Makes a row of cells look endless by carrying the cell at one end over to the other. The list
 * keeps the given order and the index of the choice, while the sequence keeps the order on screen,
 * with the choice in its second slot. A step chooses and zooms first, then moves the spare cell,
 * then slides the parent object.
 */
#include "minigames/menu/HorizontalEndlessGrid.h"

#include "platform/animation/Tween.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(HorizontalEndlessGrid);

namespace {

constexpr float ZOOM_SECONDS = 0.7f;

float Distance(const IEndlessGridSelectCell& one, const IEndlessGridSelectCell& neighbour) {
    return (one.GetRect().SizeDelta().x + neighbour.GetRect().SizeDelta().x) / 2;
}

void PlaceBeside(const IEndlessGridSelectCell& cell, const IEndlessGridSelectCell& neighbour, int side) {
    const float x = neighbour.GetRect().LocalPosition().x + static_cast<float>(side) * Distance(cell, neighbour);
    cell.GetRect().SetLocalPosition({x, 0, 0});
}

}  // namespace

void IEndlessGridSelectCell::Describe(Fields& fields) {
    fields.Required("canvasGroup", _canvasGroup);
}

void IEndlessGridSelectCell::Zoom(float scale, float alpha) {
    Tween::Scale(Object(), scale, ZOOM_SECONDS);
    Tween::Fade(_canvasGroup, alpha, ZOOM_SECONDS);
}

void HorizontalEndlessGrid::Describe(Fields& fields) {
    fields.Optional("speed", _speed);
    fields.Check(_speed > 0, "speed must be positive");
    fields.Action("MoveNext", &HorizontalEndlessGrid::MoveNext);
    fields.Action("MovePrev", &HorizontalEndlessGrid::MovePrev);
}

void HorizontalEndlessGrid::AddListRects(std::vector<Ref<IEndlessGridSelectCell>> cells) {
    _listRects = std::move(cells);
    ResetGrid();
}

void HorizontalEndlessGrid::ResetGrid() {
    Object().SetLocalPosition(_endPosition = Vec3(0));
    _index = 0;
    IEndlessGridSelectCell& first = *_listRects.at(0);
    first.GetRect().SetLocalPosition(Vec3(0));
    first.SelectCell();
    first.ZoomIn();
    _listSequence = {&first};
    // The last cell goes to the left of the first, so that the first has a neighbour there from
    // the start: A B C D lies as D A B C.
    for (const Ref<IEndlessGridSelectCell>& cell : _listRects | std::views::drop(1)) {
        cell->ZoomOut();
        if (cell == _listRects.back()) {
            PlaceBeside(*cell, first, -1);
            _listSequence.push_front(cell);
        } else {
            PlaceBeside(*cell, *_listSequence.back(), 1);
            _listSequence.push_back(cell);
        }
    }
}

void HorizontalEndlessGrid::Step(int direction) {
    // A lone cell would be placed beside itself, so it does not step.
    if (_moveTo || _listRects.size() < 2) return;
    IEndlessGridSelectCell& old = *_listRects[_index];
    const int count = static_cast<int>(_listRects.size());
    // Adding the count keeps the remainder from going negative: with three cells, a step back from
    // 0 gives (0 - 1 + 3) % 3 = 2.
    _index = (_index + direction + count) % count;
    IEndlessGridSelectCell& chosen = *_listRects[_index];
    old.ZoomOut();
    chosen.SelectCell();
    chosen.ZoomIn();

    // The far cell is moved before the slide uncovers its new place: when B is chosen, D A B C
    // becomes A B C D.
    if (direction > 0) {
        PlaceBeside(*_listSequence.front(), *_listSequence.back(), 1);
        std::ranges::rotate(_listSequence, _listSequence.begin() + 1);
    } else {
        PlaceBeside(*_listSequence.back(), *_listSequence.front(), -1);
        std::ranges::rotate(_listSequence, _listSequence.end() - 1);
    }
    _moveTo = StartRoutine(Slide(static_cast<float>(-direction) * Distance(old, chosen)));
}

Routine HorizontalEndlessGrid::Slide(float distance) {
    const Vec3 start = Object().LocalPosition();
    // Kept in a member because OnDisable puts the strip there if it is switched off in mid-slide.
    _endPosition = start + Vec3(distance, 0, 0);
    co_await NextFrame();
    for (float progress = 0; progress < 1;) {
        co_await NextFrame();
        // Progress is a share of the way, not a distance: at a speed of 5 a slide takes about 0.2
        // seconds, however wide the cells are.
        progress += _speed * Time::Delta();
        Object().SetLocalPosition(Lerp(start, _endPosition, progress));
    }
}
