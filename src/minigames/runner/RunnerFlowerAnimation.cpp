/*
 * Passes movement cues on to the flower's animator and changes the model's texture to suit a
 * flower kind. The cues go straight through, while the texture is looked up by kind and put on a
 * list of renderers. SetFlowerTexture makes that call once as it starts, unless its kind is None.
 */
#include "minigames/runner/RunnerFlowerAnimation.h"

#include "platform/animation/Animator.h"
#include "platform/animation/CharacterModel.h"

REGISTER_COMPONENT(RunnerFlowerAnimation);
REGISTER_COMPONENT(SetFlowerTexture);

void RunnerFlowerAnimation::Describe(Fields& fields) {
    fields.Required("animator", _animator);
    fields.Optional("listRenderer", _listRenderer);
}

void RunnerFlowerAnimation::ChangeIdle(float value) {
    _animator->SetFloat("Idle", value);
}

void RunnerFlowerAnimation::StartJump() {
    _animator->SetTrigger("StartJump");
}

void RunnerFlowerAnimation::EndJump() {
    _animator->SetTrigger("EndJump");
}

void RunnerFlowerAnimation::Hit() {
    _animator->SetTrigger("Hit");
}

void RunnerFlowerAnimation::SetFlowerTexture(FlowerType type) {
    // The enumerator's name is part of the resource path, so renaming just one of the two leaves
    // the flower in its old look.
    const auto texture = Resources::Find<CharacterSkin>(fmt::format("RunnerTextures/texture_{}", EnumName(type)));
    if (!texture) return;
    // What the search finds is kept for later calls.
    if (_listRenderer.empty()) _listRenderer = _animator->Object().GetAllInChildren<CharacterRenderer>();
    for (const Ref<CharacterRenderer>& renderer : _listRenderer) renderer->SetMainTexture(texture);
}

void SetFlowerTexture::Describe(Fields& fields) {
    fields.Required("runnerFlowerAnimation", _runnerFlowerAnimation);
    fields.Optional("flowerType", _flowerType);
}

void SetFlowerTexture::OnStart() {
    if (_flowerType != FlowerType::None) _runnerFlowerAnimation->SetFlowerTexture(_flowerType);
}
