#pragma once

#include <string_view>

/// Web pages, opened in the player's browser.
class Links {
public:
    /// Opens the address that `UserSettings::links` holds under this name. One that is unset, or is neither http nor
    /// https, opens nothing.
    static void Open(std::string_view name);
    /// Whether `Open` would open a page: a control whose only use is this link shows only then.
    static bool IsSet(std::string_view name);
};
