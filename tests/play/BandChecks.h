#pragma once

#include <string>
#include <vector>

#include "platform/graphics/Bitmap.h"

/// The long bands of a picture that show nothing but the striped wall behind a page, where a tall screen leaves bare
/// wallpaper in place of content; each as "bare from Y to Y".
std::vector<std::string> BareBands(const Bitmap& picture);
