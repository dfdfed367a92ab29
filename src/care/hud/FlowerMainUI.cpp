/*
 * Registers the component that hides the controls around the flower.
 */
#include "care/hud/FlowerMainUI.h"

REGISTER_COMPONENT(FlowerMainUI);
