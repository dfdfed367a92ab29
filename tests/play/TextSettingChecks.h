#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/widgets/ScreenListing.h"

/// What a reader of `language` ("en", "ru"...) would find wrong in how the visible labels are set, one line for each
/// fault: a line that begins with a mark that may not begin one, parts a katakana word from its end, a number from its
/// unit, or a word at a hyphen where the language forbids it, or ends in a word of one letter or an opening «¡No»; a
/// wrapped text whose last line holds one short word, or in Japanese one or two kana, that the line above could have
/// shared; a label whose glyphs differ in size.
std::vector<std::string> BadlySetTexts(const ScreenListing& listing, std::string_view language);

/// The visible labels whose smallest letters are drawn fewer window pixels high than `least` says for them, one line
/// for each. What is still fading in may be growing, and is let be.
std::vector<std::string> SmallTexts(const std::function<float(const SceneObject&)>& least);
