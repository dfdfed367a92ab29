#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

class StartupError;

/// Words a start that failed for a player who has no terminal to read: in the language the garden was played in, or
/// else the system's, and without touching the garden.
class StartupNotice {
public:
    /// Nothing where no window could show it.
    static std::optional<std::string> Text(const StartupError& error, const std::filesystem::path& dataFolder,
                                           std::string_view systemLanguage);
};
