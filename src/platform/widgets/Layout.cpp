/*
 * Places an object's children in a line or a grid, and can size the object around them. Refit
 * collects the children, lets Arrange set their sizes and offsets within a block, then aligns the
 * block and writes the results to the children. It does nothing while the rectangle, the lineup
 * and the sizes are those it left behind, which is what lets the fitting passes end.
 */
#include "platform/widgets/Layout.h"

#include "platform/scene/Scene.h"

REGISTER_COMPONENT(Row);
REGISTER_COMPONENT(Column);
REGISTER_COMPONENT(Grid);
REGISTER_COMPONENT(IgnoreLayout);

namespace {

bool Stretches(const SceneObject& object, int axis) {
    return object.AnchorMin()[axis] != object.AnchorMax()[axis];
}

}  // namespace

void Layout::Describe(Fields& fields) {
    fields.Optional("spacing", _spacing);
    fields.Optional("padding", _padding);
    fields.Optional("align", _align);
    fields.Optional("fit", _fit);
}

Vec2 Layout::Alignment() const {
    const int index = static_cast<int>(_align);
    // The enum must run row by row from the top left, three to a row. Index 5 gives (1, 0.5): the
    // right edge, half way down.
    return Vec2(index % 3, index / 3) / 2.f;
}

std::vector<Layout::Item> Layout::CollectItems() const {
    std::vector<Item> items;
    for (const auto& child : Object().ChildList()) {
        if (child->ActiveSelf() && !child->FindComponent<IgnoreLayout>()) {
            items.push_back({child.get(), child->LineupRevision(), child->Size()});
        }
    }
    return items;
}

bool Layout::IsAtRest() {
    if (_placedIn != Object().LocalRect()) return false;
    // The children are collected again only if the scene's revision has moved since the last look;
    // otherwise comparing sizes is enough.
    if (std::exchange(_revision, Scene::Revision()) != Scene::Revision()) {
        const auto lineupOf = [](const Item& item) { return std::pair(item.object.Get(), item.lineup); };
        if (!std::ranges::equal(_items, CollectItems(), {}, lineupOf, lineupOf)) return false;
    }
    return std::ranges::all_of(_items,
                               [](const Item& item) { return item.object && item.object->Size() == item.size; });
}

bool Layout::Refit() {
    if (IsAtRest()) return false;

    const Vec2 padding(_padding.x + _padding.z, _padding.y + _padding.w);
    Vec2 size = Object().Size();
    _items = CollectItems();
    const Vec2 block = Arrange(_items, size - padding);
    for (int axis : {0, 1}) {
        if (FitsAxis(_fit, axis)) size[axis] = block[axis] + padding[axis];
    }
    bool resized = Resize(Object(), size);

    const Rect rect = Object().LocalRect();
    // With a width of 300, padding of 10 on both sides and a block of 100, 180 is left over;
    // centred, the block starts at 10 + 90 = 100.
    const Vec2 start = Vec2(_padding.x, _padding.y) + (size - padding - block) * Alignment();
    for (Item& item : _items) {
        SceneObject& child = *item.object;
        resized |= Resize(child, item.size);
        // Resize ignores differences below 0.01, but IsAtRest compares exactly, so the size the
        // child really has must be kept.
        item.size = child.Size();
        // Offsets run down from the top and positions run up, so the child's height is taken off
        // too, giving its lower left corner.
        const Vec2 corner(rect.min.x + start.x + item.offset.x, rect.max.y - start.y - item.offset.y - item.size.y);
        child.SetLocalPosition(Vec3(corner + item.size * child.Pivot(), child.LocalPosition().z));
    }
    // This is the rectangle after the object's own resize; the earlier one would make the next
    // IsAtRest fail.
    _placedIn = rect;
    return resized;
}

void LineLayout::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("spread", _spread);
    fields.Optional("sideBySide", _sideBySide);
    fields.Check(!_spread || !FitsAxis(_fit, _axis), "a spread line cannot also fit its length");
    fields.Check(!_sideBySide || (_axis == 1 && _fit == Fit::None),
                 "only a column that fits nothing may stand side by side");
}

int LineLayout::AxisIn(const std::vector<Item>& items, Vec2 room) const {
    if (!_sideBySide || items.empty()) return _axis;
    // Three children 100 wide with a spacing of 10 need 320, and become a row from that width on.
    // A child that stretches sideways has no width of its own to count, so it keeps the column.
    float width = _spacing.x * static_cast<float>(items.size() - 1);
    for (const Item& item : items) {
        if (Stretches(*item.object, 0)) return _axis;
        width += item.size.x;
    }
    return width <= room.x ? 0 : _axis;
}

Vec2 LineLayout::Arrange(std::vector<Item>& items, Vec2 room) const {
    const int along = AxisIn(items, room);
    const int across = 1 - along;
    Vec2 block(0);
    block[along] = _spacing[along] * std::max(static_cast<float>(items.size()) - 1, 0.f);
    block[across] = FitsAxis(_fit, across) ? 0 : room[across];
    int sharers = 0;
    for (const Item& item : items) {
        if (Stretches(*item.object, along)) {
            ++sharers;
        } else {
            block[along] += item.size[along];
        }
        if (FitsAxis(_fit, across) && !Stretches(*item.object, across)) {
            block[across] = std::max(block[across], item.size[across]);
        }
    }
    const bool shares = sharers > 0 || (_spread && !items.empty());
    // Children that stretch along the line share all the spare length, and only without them does
    // a spread turn it into gaps. A line that fits its length has none to give.
    const float spare = shares && !FitsAxis(_fit, along) ? std::max(room[along] - block[along], 0.f) : 0;
    block[along] += spare;
    // In a room of 400, three children of 80 with a spacing of 20 leave 120, so the gap is 30.
    // They start at 30, 160 and 290, and 30 remains after the last.
    const float gap = sharers > 0 ? 0 : spare / static_cast<float>(items.size() + 1);

    float cursor = gap;
    for (Item& item : items) {
        if (Stretches(*item.object, along)) item.size[along] = spare / static_cast<float>(sharers);
        if (Stretches(*item.object, across)) item.size[across] = block[across];
        item.offset[along] = cursor;
        // Turned into a row, the children stand about its middle rather than hang from its top.
        const float align = along == _axis ? Alignment()[across] : 0.5f;
        item.offset[across] = (block[across] - item.size[across]) * align;
        cursor += item.size[along] + _spacing[along] + gap;
    }
    return block;
}

void Grid::Describe(Fields& fields) {
    Layout::Describe(fields);
    fields.Optional("cell", _cell);
    fields.Optional("columns", _columns);
    fields.Optional("spread", _spread);
    fields.Check(_columns >= 0, "columns cannot be negative");
    fields.Check(!_spread || !FitsAxis(_fit, 1), "a spread grid cannot also fit its height");
    fields.Check(_columns > 0 || !FitsAxis(_fit, 0), "a grid that fits its width needs a number of columns");
}

Vec2 Grid::Arrange(std::vector<Item>& items, Vec2 room) const {
    if (items.empty()) return Vec2(0);
    // Without a set cell the first child's size serves for all; the others keep their own size and
    // are centred in it.
    const Vec2 cell = _cell.value_or(items.front().size);
    const Vec2 step = cell + _spacing;
    const int count = static_cast<int>(items.size());
    // The last column has no spacing after it, so one is added to the room: 320 holds three cells
    // of 100 spaced by 10, as 330 / 110. The 0.01 absorbs rounding.
    const int roomFor = static_cast<int>((room.x + _spacing.x + 0.01f) / std::max(step.x, 1.f));
    const int columns = std::clamp(_columns > 0 ? _columns : roomFor, 1, count);
    // Rounds up, so 7 children in 3 columns take 3 rows.
    const int rows = (count + columns - 1) / columns;
    const Vec2 block = Vec2(columns, rows) * step - _spacing;
    // As a spread column does, it shares the spare height out evenly above, between and below its rows.
    const float gap = _spread ? std::max(room.y - block.y, 0.f) / static_cast<float>(rows + 1) : 0;
    for (int i = 0; i < count; ++i) {
        if (_cell) items[i].size = cell;
        const float row = static_cast<float>(i / columns);
        items[i].offset = Vec2(i % columns, row) * step + Vec2(0, gap * (row + 1)) + (cell - items[i].size) / 2.f;
    }
    // A spread grid reports the whole height, so Refit's alignment does not shift its rows a
    // second time.
    return _spread ? Vec2(block.x, std::max(block.y, room.y)) : block;
}
