#pragma once

#include <vector>

#include "flower/RandomFlowerSaySettings.h"
#include "platform/scene/Component.h"

class ParticleSystem;

/// Switches objects and particles on for a while when a flower model plays certain reactions.
class ActivateObjectByAnimation : public Component {
public:
    struct ActivateAnimationStateInfo {
        void Describe(Fields& fields);
        void Switch(bool on) const;

        /// Without variants it stands for all of them.
        AnimationStateInfo animationStateInfo;
        Ref<ParticleSystem> particleSystem;
        Ref<SceneObject> activateObject;
        float activateByTime = 0;
    };

    void Describe(Fields& fields) override;

    void CheckActivateObject(TriggerAnimationState triggerAnimationState, int stateAnimation);
    void ActivateObject(const ActivateAnimationStateInfo& entry);
    void DeactivateAllCorotune();

private:
    std::vector<ActivateAnimationStateInfo> _animationStateInfos;
};
