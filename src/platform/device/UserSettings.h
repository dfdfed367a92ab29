#pragma once

#include <filesystem>
#include <map>
#include <string>

/// What the optional settings.json of the data folder says.
struct UserSettings {
    /// The account of the games service; when empty, signing in fails.
    std::string account = "player";
    std::filesystem::path cloudFolder;
    /// When empty, the rewarded videos do not initialize.
    std::string advertisingGameId = "1000001";
    /// Web addresses by name: "privacyPolicy", "store", "vk", "facebook", "twitter".
    std::map<std::string, std::string, std::less<>> links;

    /// The settings of the running application.
    static const UserSettings& Current();
    /// Throws StartupError for a malformed file: going on with defaults could sign in to the wrong account.
    static UserSettings Load(const std::filesystem::path& dataFolder);
};
