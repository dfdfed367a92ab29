#pragma once

#include "platform/scene/Component.h"

/// The burst of light over the room when a flower is given sunshine. The flash object hides itself again.
class FlashUI : public Component {
public:
    static inline Ref<FlashUI> instance;

    void Describe(Fields& fields) override;
    void ActivateFlash();

private:
    void OnCreate() override { instance = this; }

    Ref<SceneObject> _flash;
};
