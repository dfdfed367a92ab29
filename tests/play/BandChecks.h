#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

/// The long bands of a picture that show nothing but the striped wall behind a page, where a tall screen leaves bare
/// wallpaper in place of content; each as "bare from Y to Y".
std::vector<std::string> BareBands(const Bitmap& picture);

/// The long bands of a picture that show nothing but a backdrop of any colour, flat or patterned: a cloth, a sky, snow,
/// soil, a wall or the dim behind a window, where a game leaves its board floating on a screen that is taller than it
/// needs. Each as "plain from Y to Y".
std::vector<std::string> PlainBands(const Bitmap& picture);
