#pragma once

#include <functional>
#include <string>
#include <vector>

#include "platform/widgets/ScreenListing.h"

/// What a reader would find wrong in how the visible labels are set, one line for each fault: a line that begins with a
/// mark that may not begin one, or parts a katakana word from its end; a wrapped text whose last line holds one short
/// word, or in Japanese one or two kana, that the line above could have shared; a label whose glyphs differ in size.
std::vector<std::string> BadlySetTexts(const ScreenListing& listing);

/// The visible labels whose smallest letters are drawn fewer window pixels high than `least` says for them, one line
/// for each. What is still fading in may be growing, and is let be.
std::vector<std::string> SmallTexts(const std::function<float(const SceneObject&)>& least);
