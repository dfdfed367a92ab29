/*
 * Dresses, tints and sounds a flower model, and keeps its anchor points on the moving layers. A
 * look arrives through UpdateSprite, which reads it from the current flower and so needs one to be
 * bound. Pictures go to one of three sprite renderers, while a style changes the skin of the
 * layers in `_listColoring`, the same list that takes the tint. Anchors are placed in the late
 * update while the body's model is on screen, and also when the flower is selected.
 */
#include "care/buttons/ClicksFlowerButtons.h"
#include "core/ExtensionMethods.h"
#include "economy/catalogue/Item.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "flower/view/FlowerCurls.h"
#include "platform/animation/Animator.h"
#include "platform/animation/CharacterModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/graphics/SpriteRenderer.h"
#include "platform/physics/Collider.h"
#include "ui/sound/SoundSettings.h"
#include "ui/widgets/SceneReferences.h"

void FlowerAnimation::DescribePresentation(Fields& fields) {
    fields.Required("sizeFlowe", _sizeFlowe);
    fields.Optional("listColoring", _listColoring);
    fields.Required("bodyCollider", _bodyCollider);
    fields.Required("headCollider", _headCollider);
    fields.Required("spriteHat", _spriteHat);
    fields.Required("spriteMouth", _spriteMouth);
    fields.Required("spriteNeck", _spriteNeck);
    fields.Optional("canEquipItem", _canEquipItem);
    fields.Required("pointForHat", _hat.point);
    fields.Required("pointForMouth", _mouth.point);
    fields.Required("pointForNeck", _neck.point);
    fields.Required("pointForBody", _body.point);
    fields.Required("cPointFollowForHat", _hat.follow);
    fields.Required("cPointFollowForMouth", _mouth.follow);
    fields.Required("cPointFollowForNeck", _neck.follow);
    fields.Required("cPointFollowForBody", _body.follow);
    fields.Optional("changeDecoratePosition", _changeDecoratePosition);
    fields.Optional("scaleNormalSkin", _scaleNormalSkin);
    // PlaceAnchors divides by `scaleNormalSkin.x`, whose default is 0.
    fields.Check(!_changeDecoratePosition || _scaleNormalSkin.x != 0, "changeDecoratePosition needs scaleNormalSkin");
}

void FlowerAnimation::OnCreate() {
    // A list set in the model's own fields is kept; otherwise every layer below the object is
    // taken.
    if (_listColoring.empty()) CollectRenderers();
}

void FlowerAnimation::UpdateSprite(LooksType type) {
    const FlowerObject& flower = *_currentFlower;
    const Ref<Sprite> sprite = flower.GetLooksSprite(type);
    UpdateFlowerDecoration(type, sprite, flower.GetLooksPosition(type), flower.GetLooksRotation(type),
                           flower.GetLooksScale(type), flower.IsMirrorImage(type));
    // An empty sprite is still passed on above, but is not announced.
    if (sprite) UpdateFlowerSprite.Raise();
}

Ref<SpriteRenderer> FlowerAnimation::Clothes(LooksType type) const {
    if (type == LooksType::Hat) return _spriteHat;
    if (type == LooksType::Mouth) return _spriteMouth;
    return type == LooksType::Neck ? _spriteNeck : Ref<SpriteRenderer>();
}

void FlowerAnimation::UpdateFlowerDecoration(LooksType type, Ref<Sprite> sprite, Vec3 position, Vec3 eulerAngle,
                                             Vec3 scale, bool isMirror) {
    // A style has no sprite renderer: it is worn here, even where `canEquipItem` is off, and the
    // empty result of Clothes then ends the method.
    if (type == LooksType::Style) WearStyle();
    const Ref<SpriteRenderer> clothes = Clothes(type);
    if (!clothes || !_canEquipItem) return;
    clothes->SetSprite(sprite);
    clothes->Object().SetLocalPosition(position);
    // Mirroring is a half turn about y, and the look's own y angle is not used: a mirrored {0, 30,
    // 20} becomes {0, 180, 20}.
    clothes->Object().SetLocalEuler({eulerAngle.x, isMirror ? 180 : 0, eulerAngle.z});
    clothes->Object().SetLocalScale(scale);
}

void FlowerAnimation::WearStyle() {
    const auto style = _currentFlower->Worn(LooksType::Style).As<ItemFlowerStyle>();
    const Ref<CharacterSkin> skin = style ? Resources::Find<CharacterSkin>(style->Path(_sizeFlowe)) : nullptr;
    // With no style worn, or no skin found for this size, the model keeps the skin and tint it
    // has.
    if (!skin) return;
    _currentFlower->ChangeColor();
    SetTexture(skin);
}

void FlowerAnimation::SetAlphaClothes(float alpha) {
    for (const Ref<SpriteRenderer>& clothes : {_spriteHat, _spriteMouth, _spriteNeck}) {
        clothes->SetColor(clothes->GetColor().WithAlpha(alpha));
    }
}

void FlowerAnimation::ChangeColor(Color color) {
    if (color == _currentColor) return;
    _currentColor = color;
    for (const Ref<CharacterRenderer>& layer : _listColoring) layer->SetColor(color);
    // The new colour has replaced the alpha of the layers as well, including any curls among them,
    // so the curls have to be shown or hidden anew.
    if (_flowerCurls) _flowerCurls->MatchNeed();
}

void FlowerAnimation::SetTexture(Ref<CharacterSkin> texture) {
    for (const Ref<CharacterRenderer>& layer : _listColoring) layer->SetMainTexture(texture);
}

void FlowerAnimation::CollectRenderers() {
    _listColoring = Object().GetAllInChildren<CharacterRenderer>();
}

Ref<SceneObject> FlowerAnimation::GetPoint(LooksType type) const {
    if (const Ref<SpriteRenderer> clothes = Clothes(type)) return &clothes->Object();
    return type == LooksType::Body ? _body.point : Ref<SceneObject>();
}

void FlowerAnimation::OnLateUpdate() {
    // Off screen the anchors stay where they were last placed.
    if (!_body.follow->Model().IsOffScreen()) PlaceAnchors();
}

void FlowerAnimation::PlaceAnchors() {
    // Offsets and scales follow a resized model: an x scale of 1.5 against a normal 0.5 gives a
    // factor of 3.
    const float factor = _changeDecoratePosition ? _animation->Object().LocalScale().x / _scaleNormalSkin.x : 1;
    for (const Anchor* anchor : {&_hat, &_mouth, &_neck, &_body}) {
        const Mat4& pose = anchor->follow->Pose();
        anchor->point->SetLocalPosition(Vec3(anchor->follow->MeshBounds().Center() * factor, 0));
        // The first two columns of the pose are the layer's x and y axes. With (0, 2) and (-2, 0)
        // the angle is 90 degrees and both scales are 2 before the factor.
        anchor->point->SetLocalEuler({0, 0, glm::degrees(std::atan2(pose[0].y, pose[0].x))});
        anchor->point->SetLocalScale({glm::length(pose[0]) * factor, glm::length(pose[1]) * factor, 1});
    }
}

void FlowerAnimation::SelectFlower() {
    // Does not wait for the next late update, so the anchors fit the model at once, even where
    // there are no buttons to set up.
    PlaceAnchors();
    if (!ClicksFlowerButtons::instance) return;
    // A reach of 0 gives the origin of the box's object, and 1 the point a full Size() away from
    // it in x and y, both carried over to the canvas.
    const auto onCanvas = [](const BoxCollider& box, float reach) {
        const Vec3 point = box.Object().ToWorld(Vec3(box.Size() * reach, 0));
        return ExtensionMethods::WorldToUISpace(*CanvasReference::MainCanvas, point, *MainGameCamera::mainCamera);
    };
    ClicksFlowerButtons::instance->SetBodyCollider(onCanvas(*_bodyCollider, 0), onCanvas(*_bodyCollider, 1));
    ClicksFlowerButtons::instance->SetHeadCollider(onCanvas(*_headCollider, 0), onCanvas(*_headCollider, 1));
}

void FlowerAnimation::Mute(bool mute) {
    // Kept in a field so that a later change of the sound settings cannot undo the mute.
    _mute = mute;
    OnChangeSoundSettings();
}

void FlowerAnimation::PlaySound(Ref<AudioClip> clip) {
    _source->PlayOneShot(clip);
}

void FlowerAnimation::OnChangeSoundSettings() {
    const int volume = _mute ? 0 : SoundSettings::GetSoundValue(SoundTypeSettings::Sound);
    // The cast makes this a float division, so half of FULL_VOLUME gives 0.5 and not 0.
    _source->SetVolume(static_cast<float>(volume) / SoundSettings::FULL_VOLUME);
}
