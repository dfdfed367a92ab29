/*
 * Draws a weed's mark with its row of hit points, and the effect shown for a cut weed.
 * FlowerScratch lights the whole row through SetScratchHealth and dims it hit by hit through
 * RemoveScratch. The lit state lives only in the pips' own objects, where IsLit reads it back.
 */
#include "care/weeding/ScratchUI.h"

#include "platform/device/Random.h"
#include "platform/graphics/SpriteRenderer.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/widgets/Rows.h"
#include "ui/widgets/SmallBehaviours.h"

REGISTER_COMPONENT(ScratchHP);
REGISTER_COMPONENT(ScratchUI);
REGISTER_COMPONENT(WeedEffect);

void ScratchHP::Describe(Fields& fields) {
    fields.Required("healthBar", _healthBar);
    fields.Required("deactivateHealthBar", _deactivateHealthBar);
}

void ScratchHP::ActivateHealth(bool value) {
    _healthBar->SetActive(value);
    _deactivateHealthBar->SetActive(!value);
}

void ScratchUI::Describe(Fields& fields) {
    fields.Required("colliderOnMouseDown", _colliderOnMouseDown);
    fields.Required("miniPoolMono", _miniPoolMono);
    fields.Required("gridComponent", _gridComponent);
    fields.Required("rotateObject", _rotateObject);
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Required("startColor", _startColor);
    fields.Required("endColor", _endColor);
}

void ScratchUI::ActivateHealth(bool value) {
    _rotateObject->SetEuler(Vec3(0));
    for (const Ref<ScratchHP>& pip : _scratchHPs) pip->Object().SetEuler(Vec3(0));
    _gridComponent->Object().SetActive(value);
}

void ScratchUI::SetScratchHealth(int count) {
    // Pips from an earlier weeding are used again: with 3 in the row and a count of 5, only 2 are
    // fetched.
    while (std::ssize(_scratchHPs) < count) {
        SceneObject& pip = _scratchHPs.emplace_back(_miniPoolMono->Get<ScratchHP>())->Object();
        pip.SetActive(true);
        pip.SetEuler(Vec3(0));
        _gridComponent->AddTransformComponent(&pip);
    }
    for (const Ref<ScratchHP>& pip : _scratchHPs) pip->ActivateHealth(true);
}

void ScratchUI::RemoveScratch(int count) {
    for (const Ref<ScratchHP>& pip : _scratchHPs | std::views::reverse) {
        // A dim pip must not use up a hit, so IsLit is asked first. With 4 pips of which the first
        // 3 are lit, removing 2 skips the fourth, dims the third and second, and leaves one lit.
        if (pip->IsLit() && count-- > 0) pip->ActivateHealth(false);
    }
}

void ScratchUI::OnUpdate() {
    _pulse.Advance();
    _spriteRenderer->SetColor(Lerp(_startColor, _endColor, _pulse.value));
}

void WeedEffect::Describe(Fields& fields) {
    fields.Required("spriteRenderer", _spriteRenderer);
    fields.Optional("offset", _offset);
    fields.Optional("size", _size);
}

void WeedEffect::ChangeTilling() {
    Object().SetEuler(Vec3(0, 0, Random::Range(0, 360)));
    _spriteRenderer->SetTextureOffset(_offset);
    _spriteRenderer->SetTextureScale(_size);
}
