#pragma once

#include <filesystem>

#include "platform/device/System.h"

/// Plays the game in a resizable window until the player closes it or the process is told to quit. Answers whether
/// the game was saved at the end; throws StartupError when there is no display or the data folder cannot be used.
bool PlayInWindow(const std::filesystem::path& dataFolder, ScreenArea size);
