#pragma once

#include "platform/scene/Component.h"

/// The gate of the boot scene. It loads the room once, half a second after consent and sign-in have both ended.
class FirstLoading : public Component {
public:
    static inline Ref<FirstLoading> instance;

    static void AcceptPrivacy();
    static void EndAuthorization();
    /// Notes that the first-launch slideshow is over. The gate does not wait for it.
    static void EndTutorial();
    static bool HasTutorialEnded();
    static void CheckLoadLobby();

private:
    void OnCreate() override;
};
