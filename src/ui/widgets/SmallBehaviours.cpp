/*
 * Holds small, independent components that answer a frame, a click, a press or a change of enabled
 * state by changing objects or raising an event. They share no state; scenes connect them through
 * the fields and named actions that they describe.
 */
#include "ui/widgets/SmallBehaviours.h"

#include "platform/animation/CharacterModel.h"
#include "platform/animation/Tween.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/physics/Collider.h"
#include "platform/widgets/Canvas.h"

REGISTER_COMPONENT(KeepUpright);
REGISTER_COMPONENT(Center);
REGISTER_COMPONENT(ShowHideInterface);
REGISTER_COMPONENT(ColliderOnMouseDown);
REGISTER_COMPONENT(OnDisableObject);
REGISTER_COMPONENT(ChangeParentOnDisable);
REGISTER_COMPONENT(HideObjectByClick);
REGISTER_COMPONENT(LoadObject);
REGISTER_COMPONENT(PlayParticleSystem);
REGISTER_COMPONENT(FadeOutWhileShown);

void FadeOutWhileShown::Describe(Fields& fields) {
    fields.Required("groups", _groups);
}

void FadeOutWhileShown::SetAlpha(float alpha) {
    for (const Ref<CanvasGroup>& group : _groups) {
        // An empty entry is passed over, so the remaining groups still get their alpha.
        if (group) group->SetAlpha(alpha);
    }
}

void Center::Describe(Fields& fields) {
    fields.Required("center", _center);
    fields.Required("mesh", _mesh);
}

void Center::OnUpdate() {
    constexpr float IN_FRONT = -0.1f;
    _center->SetPosition(Object().Position() + Vec3(_mesh->MeshBounds().Center(), IN_FRONT));
}

void ShowHideInterface::Describe(Fields& fields) {
    fields.Required("container", _container);
    fields.Action("OnClick", &ShowHideInterface::OnClick);
}

void ShowHideInterface::OnClick() {
    // Each object flips its own flag, so one shown and one hidden object swap rather than end up
    // alike.
    for (const Ref<SceneObject>& object : _container) object->SetActive(!object->ActiveSelf());
}

void ColliderOnMouseDown::OnCreate() {
    // The collider is looked up once, so it must already be on this object at creation.
    Object().Get<Collider>()->onPress.Add(this, [this] { OnClick.Raise(); });
}

void ChangeParentOnDisable::Describe(Fields& fields) {
    fields.Required("par", par);
    fields.Required("child", child);
}

void ChangeParentOnDisable::OnDisable() {
    // A tween, because a routine would not run on a disabled object.
    constexpr float DELAY = 0.1f;
    // Enabling the object again within the delay does not cancel the move.
    Tween::Wait(this, DELAY).OnComplete([this] { child->SetParent(par); });
}

void HideObjectByClick::Describe(Fields& fields) {
    fields.Action("Click", &HideObjectByClick::Click);
    fields.Action("ActivateObject", &HideObjectByClick::ActivateObject);
}

void PlayParticleSystem::Describe(Fields& fields) {
    fields.Required("particleSystem", _particleSystem);
    fields.Action("Play", &PlayParticleSystem::Play);
}

void PlayParticleSystem::Play() {
    _particleSystem->Play();
}

void KeepUpright::OnLateUpdate() {
    // Adds up the turns of all holders and turns back by the sum: holders at 30 and 15 degrees
    // give the object -45. It runs late in the frame, to count turns made in the ordinary updates.
    float turned = 0;
    for (Ref<SceneObject> holder = Object().Parent(); holder; holder = holder->Parent())
        turned += holder->LocalEuler().z;
    Object().SetLocalEuler({0, 0, -turned});
}
