/*
 * Drives one draggable droplet from the drag events that OnCreate subscribes to. A drag's start
 * sets _startDrag, OnLateUpdate stretches and leans the picture while that holds, and a drop or a
 * cancel restores it through ResetQuaternion. The weight's index in WEIGHTS picks both the tint
 * and the scale.
 */
#include "minigames/ants/AntWeightUI.h"

#include "core/localization/Numbers.h"
#include "platform/graphics/Sprite.h"
#include "platform/scene/Time.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "ui/sound/SoundsButton.h"

REGISTER_COMPONENT(AntWeightUI);

namespace {

constexpr float SCALES[] = {0.45f, 0.55f, 0.65f};
constexpr Vec3 STRETCHED{1, 1.5f, 1};
/// How much more slowly a drop that is held still comes upright than a moving one leans.
constexpr float SETTLING = 0.8f;

}  // namespace

void AntWeightUI::Describe(Fields& fields) {
    BaseDragObject::Describe(fields);
    fields.Required("image", _image);
    fields.Required("count", _count);
    fields.Required("listColor", _listColor);
    fields.Check(_listColor.size() == std::size(WEIGHTS), "each weight needs a colour");
    fields.Required("water", _water);
    fields.Required("moveWater", _moveWater);
    fields.Required("rotateHolder", _rotateHolder);
    fields.Required("shadow", _shadow);
    fields.Required("canvasGroup", _canvasGroup);
    fields.Optional("rotationSpeed", _rotationSpeed);
}

void AntWeightUI::OnCreate() {
    BaseDragObject::OnCreate();
    DragObject& drag = *GetDragObject();
    drag.OnStartDrag.Add(this, &AntWeightUI::OnStartDrag);
    drag.OnDropObject.Add(this, &AntWeightUI::ResetQuaternion);
    drag.OnCancelDrop.Add(this, &AntWeightUI::ResetQuaternion);
    drag.OnEndDragObject.Add(this, [this] {
        // A drop that was accepted has already cleared _startDrag through ResetQuaternion; if it
        // is still set, nothing took the drop.
        if (_startDrag) GetDragObject()->CancelDrop();
    });
}

void AntWeightUI::InitAntWeight(int weight) {
    _weight = weight;
    _count->SetText(Numbers::Count(weight));
    GetDragObject()->Reset();
    UpdateScale();
}

void AntWeightUI::UpdateScale() {
    // Weight 5 has index 2 and so scale 0.65. A weight outside WEIGHTS gives 3, for which at()
    // throws before SCALES is read.
    const auto index = std::ranges::find(WEIGHTS, _weight) - WEIGHTS;
    _image->SetColor(_listColor.at(index));
    Object().SetLocalScale(SCALES[index]);
}

void AntWeightUI::CanDrag(bool value) {
    // Only a change goes further, so locking a locked drop does not call StopDrag again.
    if (_canvasGroup->BlocksTouch() == value) return;
    _canvasGroup->SetBlocksTouch(value);
    if (!value) GetDragObject()->StopDrag();
}

void AntWeightUI::OnStartDrag() {
    _startDrag = true;
    _lastPosition = Object().Position();
    // Lowers the picture by half its height, so that its top edge hangs from the drag point.
    _image->Object().SetLocalPosition({0, -_image->Object().Size().y / 2, 0});
    ActivateShadow(false);
    SoundsButton::instance->PlayGetBubble();
}

void AntWeightUI::ResetQuaternion() {
    SoundsButton::instance->PlayDropBubble();
    _startDrag = false;
    _rotateHolder->SetLocalEuler(Vec3(0));
    _image->SetSprite(_water);
    _image->Object().SetLocalScale(1);
    _image->Object().SetLocalPosition(Vec3(0));
    ActivateShadow(true);
}

void AntWeightUI::OnLateUpdate() {
    Object().SetEuler(Vec3(0));
    // Recorded even while no drag is on, so that the first dragged frame does not see an old move
    // as a jump.
    const Vec3 moved = Object().Position() - std::exchange(_lastPosition, Object().Position());
    if (!_startDrag) return;

    // It hangs from the finger, so its weight trails behind the movement.
    float lean = 0;
    float speed = _rotationSpeed * SETTLING;
    if (moved != Vec3(0)) {
        // One unit to the right in a frame leans it by -45 degrees, and atan keeps any speed below
        // 90. A purely vertical move stretches it without a lean.
        lean = -glm::degrees(std::atan(moved.x));
        speed = _rotationSpeed;
        _image->SetSprite(_moveWater);
        _image->Object().SetLocalScale(STRETCHED);
    }
    const float angle = _rotateHolder->LocalEuler().z;
    // Covers part of the shortest way round: at a speed of 20, a frame of 0.02 seconds closes 0.4
    // of the gap. The clamp keeps a long frame from overshooting.
    _rotateHolder->SetLocalEuler({0, 0, angle + DeltaAngle(angle, lean) * Clamp01(speed * Time::Delta())});
}
