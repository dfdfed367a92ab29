/*
 * Switches extra objects and particles on when a reaction is played and off again after a set
 * time. CheckActivateObject selects the entries that match the reaction and its variant, and
 * ActivateObject starts each one with a timer of its own. DeactivateAllCorotune turns off every
 * entry at once, whether or not it was on.
 */
#include "flower/view/ActivateObjectByAnimation.h"

#include "platform/graphics/ParticleSystem.h"

REGISTER_COMPONENT(ActivateObjectByAnimation);

void ActivateObjectByAnimation::ActivateAnimationStateInfo::Describe(Fields& fields) {
    animationStateInfo.Describe(fields);
    fields.Optional("particleSystem", particleSystem);
    fields.Optional("activateObject", activateObject);
    fields.Required("activateByTime", activateByTime);
}

void ActivateObjectByAnimation::ActivateAnimationStateInfo::Switch(bool on) const {
    if (activateObject) activateObject->SetActive(on);
    if (particleSystem) on ? particleSystem->Play() : particleSystem->Stop();
}

void ActivateObjectByAnimation::Describe(Fields& fields) {
    fields.Optional("animationStateInfos", _animationStateInfos);
    fields.Action("DeactivateAllCorotune", &ActivateObjectByAnimation::DeactivateAllCorotune);
}

void ActivateObjectByAnimation::CheckActivateObject(TriggerAnimationState triggerAnimationState, int stateAnimation) {
    for (const ActivateAnimationStateInfo& entry : _animationStateInfos) {
        // The names bind by position, so they depend on the order of the fields in
        // AnimationStateInfo.
        const auto& [reaction, variants] = entry.animationStateInfo;
        if (reaction != triggerAnimationState) continue;
        // Several entries may match the same reaction, and each of them is switched on.
        if (variants.empty() || std::ranges::count(variants, stateAnimation) > 0) ActivateObject(entry);
    }
}

void ActivateObjectByAnimation::ActivateObject(const ActivateAnimationStateInfo& entry) {
    entry.Switch(true);
    // The callback keeps a copy of the entry, so it does not depend on the reference passed in.
    After(entry.activateByTime, [entry] { entry.Switch(false); });
}

void ActivateObjectByAnimation::DeactivateAllCorotune() {
    for (const ActivateAnimationStateInfo& entry : _animationStateInfos) entry.Switch(false);
    StopAllRoutines();
}
