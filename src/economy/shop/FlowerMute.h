#pragma once

#include "platform/scene/Ref.h"

class FlowerAnimation;

/// Keeps the shown flower quiet behind a page. It remembers the model it muted, because a purchase or a growth spurt
/// may put another one on show before the page closes.
class FlowerMute {
public:
    void Mute();
    void Unmute();

private:
    Ref<FlowerAnimation> _muted;
};
