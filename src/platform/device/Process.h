#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>

#include "platform/device/System.h"

/// What the game and the driver share as programs of the operating system.
class Process {
public:
    /// Runs a program's body with warnings and faults going to the terminal. A failure that escapes it becomes one
    /// line there and a non-zero exit status.
    static int Main(const std::function<int()>& body);
    /// Prints one line of the game's on the terminal.
    static void Say(const std::string& message);
    /// True once the process has been interrupted, terminated or has lost its terminal.
    static bool QuitRequested();

    /// The game's folder under the XDG data home.
    static std::filesystem::path DefaultDataFolder();
    /// Reads "540x960"; throws StartupError for anything else.
    static ScreenArea ParseWindowSize(std::string_view text);
};
