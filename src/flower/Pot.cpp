/*
 * Remembers the pot size last asked for and switches four sets of scene objects on or off to match
 * it.
 */
#include "flower/Pot.h"

void Pot::Describe(Fields& fields) {
    fields.Required("littlePot", _littlePot);
    fields.Required("bigPot", _bigPot);
    fields.Required("waterPot", _waterPot);
    fields.Required("waterBigPot", _waterBigPot);
}

void Pot::ActivatePot(SizePot size) {
    _currentChoosePot = size;
    if (size == SizePot::None) return;
    _littlePot->SetActive(size == SizePot::Little);
    _bigPot->SetActive(size == SizePot::Big);
    // BigWater shows both lists, as the second adds to the first instead of replacing it.
    for (const auto& piece : _waterPot) piece->SetActive(size == SizePot::Water || size == SizePot::BigWater);
    for (const auto& piece : _waterBigPot) piece->SetActive(size == SizePot::BigWater);
}

REGISTER_COMPONENT(Pot);
