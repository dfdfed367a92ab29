#pragma once

#include "platform/scene/Component.h"

class Energy;
class Label;

/// Shows an energy counter, and the wait for its next unit while it is not full.
class EnergyUI : public Component {
public:
    void Describe(Fields& fields) override;
    void SetEnergy(Energy& energy);

private:
    void OnUpdate() override;
    void Refresh();

    Ref<Label> textEnergy;
    Ref<Label> timer;
    Ref<SceneObject> timerContainer;
    Ref<Energy> _currentEnergy;
};
