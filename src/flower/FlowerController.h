#pragma once

#include "platform/scene/Component.h"

class FlowerObject;

/// Holds the one flower that is on show, and announces every switch.
class FlowerController : public Component {
public:
    static inline Ref<FlowerController> instance;
    /// The new flower and the old one, which may be null. Raised while the old one is still shown.
    static inline Event<FlowerObject*, FlowerObject*> OnChangeFlower;

    /// The shown flower; empty before the first switch and outside the main scene.
    static Ref<FlowerObject> Shown();

    void Describe(Fields& fields) override;

    const Ref<FlowerObject>& CurrentFlower() const { return _currentFlower; }
    void SetCurrentFlower(FlowerObject* flower);
    /// Where the models stand.
    const Ref<SceneObject>& GetPoint() const { return _pointForFlower; }

private:
    void OnCreate() override { instance = this; }

    Ref<FlowerObject> _currentFlower;
    Ref<SceneObject> _pointForFlower;
};
