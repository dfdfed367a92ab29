/*
 * Lays elements out in a centred row, and slides a row of cells aside and back. GridComponent
 * places everything anew after each addition or removal, while GridMoving flips a flag at each
 * click and moves its container accordingly.
 */
#include "ui/widgets/Rows.h"

#include "platform/animation/Tween.h"
#include "platform/widgets/Layout.h"

REGISTER_COMPONENT(GridComponent);
REGISTER_COMPONENT(GridMoving);

namespace {

constexpr float SLIDE_SECONDS = 1.5f;

}  // namespace

void GridComponent::Describe(Fields& fields) {
    fields.Required("spacing", _spacing);
    fields.Optional("listTransform", _listTransform);
}

void GridComponent::AddTransformComponent(SceneObject* element) {
    _listTransform.emplace_back(element);
    LayOut();
}

void GridComponent::RemoveLast() {
    if (_listTransform.empty()) return;
    _listTransform.pop_back();
    LayOut();
}

void GridComponent::LayOut() {
    // Starting one spacing below zero puts the first element at 0: three elements with spacing 100
    // stand at 0, 100 and 200, and the row moves to -100.
    float x = -_spacing;
    for (const Ref<SceneObject>& element : _listTransform) element->SetLocalPosition({x += _spacing, 0, 0});
    Object().SetLocalPosition({-x / 2, 0, 0});
}

void GridMoving::Describe(Fields& fields) {
    fields.Required("gridComponents", _gridComponents);
    fields.Required("container", _container);
    fields.Required("grid", _grid);
    fields.Action("ClickButton", &GridMoving::ClickButton);
}

void GridMoving::ClickButton() {
    Tween::Kill(this);
    isMove = !isMove;
    Vec3 end = _startPosition;
    if (isMove) {
        end = _container->LocalPosition();
        for (const Ref<SceneObject>& cell : _gridComponents) {
            // Hidden cells take no room: three active cells 100 wide with spacing 10 move the
            // target by -330.
            if (cell->ActiveInHierarchy()) end.x -= cell->Size().x + _grid->Spacing();
        }
    }
    Tween::MoveLocal(_container, end, SLIDE_SECONDS).SetEase(Ease::Linear).SetTarget(this);
}
