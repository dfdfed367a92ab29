/*
 * Small components that sit beside a flower's view. Taps and strokes find the shown flower's model
 * through ShownModel at the moment they happen and do nothing if there is none. The others follow
 * a layer, play tween sequences or fade sprites, using only what their fields refer to.
 */
#include "flower/view/ViewCompanions.h"

#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/animation/CharacterModel.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/animation/UIAnimator.h"

REGISTER_COMPONENT(ClickJump);
REGISTER_COMPONENT(PressFlower);
REGISTER_COMPONENT(MoveForDolvoObject);
REGISTER_COMPONENT(AnimationOnClick);
REGISTER_COMPONENT(FlowerDecorate);
REGISTER_COMPONENT(CampMove);
REGISTER_COMPONENT(FlowerDolvoModelController);

namespace {

constexpr float STROKE_PIXELS = 30;

FlowerAnimation* ShownModel() {
    const FlowerObject* flower = FlowerController::Shown();
    return flower ? flower->CurrentAnimation().Get() : nullptr;
}

}  // namespace

void ClickJump::OnClick() {
    if (FlowerAnimation* model = ShownModel()) model->OnClickFlower();
}

void PressFlower::OnDrag(const PointerEvent& pointer) {
    // Measured in a straight line from the press: from (100, 100), a drag to (120, 120) is about
    // 28 pixels and too short, while (125, 120) is about 32 and pets.
    if (!_pressedAt || glm::distance(pointer.position, *_pressedAt) <= STROKE_PIXELS) return;
    // Cleared before petting, so the rest of the drag is ignored until OnDragPossible sets a new
    // start.
    _pressedAt.reset();
    if (FlowerAnimation* model = ShownModel()) model->PetFlower();
}

void MoveForDolvoObject::Describe(Fields& fields) {
    fields.Required("dolvoRenderer", _dolvoRenderer);
}

void MoveForDolvoObject::OnLateUpdate() {
    if (_dolvoRenderer->Model().IsOffScreen()) return;
    // The centre is in the model's space and is used as a local position, so the object's parent
    // has to share that space.
    Object().SetLocalPosition(Vec3(_dolvoRenderer->MeshBounds().Center(), 0));
}

void AnimationOnClick::Describe(Fields& fields) {
    fields.Required("listAnimations", _listAnimations);
    fields.Action("OnClick", &AnimationOnClick::OnClick);
}

void AnimationOnClick::OnClick() {
    for (const Ref<UIAnimator>& animation : _listAnimations) animation->Play();
}

void FlowerDecorate::Describe(Fields& fields) {
    fields.Required("listSprites", _listSprites);
    fields.Action("SetAlphaClothes", &FlowerDecorate::SetAlphaClothes);
}

void FlowerDecorate::SetAlphaClothes(float alpha) {
    for (const Ref<SpriteRenderer>& sprite : _listSprites) sprite->SetColor(sprite->GetColor().WithAlpha(alpha));
}
