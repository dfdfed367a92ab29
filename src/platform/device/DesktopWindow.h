#pragma once

#include <filesystem>
#include <string>

#include "platform/device/System.h"

/// Plays the game in a resizable window until the player closes it or the process is told to quit. Answers whether
/// the game was saved at the end; throws StartupError when there is no display or the data folder cannot be used.
bool PlayInWindow(const std::filesystem::path& dataFolder, ScreenArea size);

/// The language that the desktop asks programs to speak: a lower-case code without a region, "en" where none is set.
std::string DesktopLanguage();

/// Tells the player why the game cannot start, in a box of the desktop's, and waits until it is dismissed. Without a
/// display, nothing is shown.
void ShowStartupFailure(const std::string& text);
