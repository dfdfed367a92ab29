#pragma once

#include "platform/scene/Component.h"

/// The gold display, for the screens that need its place.
class GoldContainer : public Component {
public:
    static inline Ref<GoldContainer> instance;

    void ActivateGoldContainer(bool value);

private:
    void OnCreate() override { instance = this; }
};
