#pragma once

#include "platform/scene/Component.h"

class BaseCooldownObject;
class FlowerObject;

/// The rain behind the window. It falls while the shown flower needs a flash of light.
class BlueBackGround : public Component {
public:
    static inline Ref<BlueBackGround> instance;

    void Describe(Fields& fields) override;
    bool IsRain() const { return activateRain; }

private:
    void OnCreate() override;
    void OnChangeFlower(FlowerObject* newFlower);
    void Check(BaseCooldownObject* need);
    void Deactivate();

    Ref<SceneObject> _blueBackground;
    Ref<BaseCooldownObject> _flashNeed;
    bool activateRain = false;
};
