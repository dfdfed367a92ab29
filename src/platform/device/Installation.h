#pragma once

#include <string_view>

/// How the desktop knows the game, and where its files lie once installed. The build fills these in.
namespace Installation {

/// The reverse-DNS name shared by the desktop entry, the icon, the description and the window.
extern const std::string_view APP_ID;
/// The game's icon, as the text of an SVG picture.
extern const std::string_view ICON;
/// Where an installed game's content folder is, relative to the folder of its program.
extern const std::string_view CONTENT_FROM_PROGRAM;

}  // namespace Installation
