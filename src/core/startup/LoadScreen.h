#pragma once

#include "platform/scene/Component.h"

/// Covers the room until the models of all owned flowers have loaded, and half a second more. Then it destroys itself.
class LoadScreen : public Component {
public:
    /// Set to 1 when the first flower is planted.
    static constexpr const char* KEY_FOR_START_GAME = "gbhjklmdfcgvhbjnkfghjkl";

    /// Raised once, when the room comes into view.
    static inline Event<> OnFlowerWasLoaded;

    void Describe(Fields& fields) override;

private:
    void OnCreate() override;
    void OnStart() override;
    void WaitHalSeconds();

    Ref<SceneObject> _containder;
    RoutineHandle _wait;
};
