/*
 * Mutes the animation of the flower on show and holds on to it until Unmute() or the next Mute()
 * releases it.
 */
#include "economy/shop/FlowerMute.h"

#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"

void FlowerMute::Mute() {
    Unmute();
    if (const Ref<FlowerObject> flower = FlowerController::Shown()) _muted = flower->CurrentAnimation();
    if (_muted) _muted->Mute(true);
}

void FlowerMute::Unmute() {
    if (_muted) _muted->Mute(false);
    _muted = nullptr;
}
