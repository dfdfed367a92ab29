#pragma once

#include "flower/ShownFlowerView.h"

/// The rain behind the window. It falls while the shown flower needs a flash of light.
class BlueBackGround : public ShownFlowerView {
public:
    static inline Ref<BlueBackGround> instance;

    void Describe(Fields& fields) override;
    bool IsRain() const { return activateRain; }

private:
    void OnCreate() override;
    void OnChangeFlower(FlowerObject& newFlower) override;
    void Check();
    void Deactivate();

    Ref<SceneObject> _blueBackground;
    bool activateRain = false;
};
