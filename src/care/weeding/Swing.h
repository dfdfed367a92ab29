#pragma once

#include "platform/scene/Math.h"
#include "platform/scene/Time.h"

/// A value that runs from 0 to 1 and back, one way a second.
struct Swing {
    void Advance() {
        value = Clamp01(value + (rising ? Time::Delta() : -Time::Delta()));
        if (value == (rising ? 1 : 0)) rising = !rising;
    }

    float value = 0;
    bool rising = true;
};
