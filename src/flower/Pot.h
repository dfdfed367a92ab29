#pragma once

#include <vector>

#include "flower/FlowerTypes.h"
#include "platform/scene/Component.h"

/// Shows the pieces that make up the pot of one size.
class Pot : public Component {
public:
    static inline Ref<Pot> instance;

    void Describe(Fields& fields) override;

    /// `None` leaves the pieces as they are.
    void ActivatePot(SizePot size);
    SizePot CurrentChoosePot() const { return _currentChoosePot; }

private:
    void OnCreate() override { instance = this; }

    Ref<SceneObject> _littlePot;
    Ref<SceneObject> _bigPot;
    std::vector<Ref<SceneObject>> _waterPot;
    std::vector<Ref<SceneObject>> _waterBigPot;
    SizePot _currentChoosePot = SizePot::None;
};
