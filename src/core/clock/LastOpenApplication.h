#pragma once

#include <optional>
#include <string>
#include <vector>

/// When the player came back to the game over the last days, by the play-time counter. The rating offer reads it.
struct LastOpenApplication {
    /// Oldest first.
    std::vector<int> listTimeLastOpen;
    /// Stamps older than this many seconds are forgotten.
    int timeForRemove = 259200;
    /// The span of seconds that the stamps of a regular player exceed.
    int time = 172800;

    /// A new record for the empty text, and nothing for a text that is no such record.
    static std::optional<LastOpenApplication> FromJson(const std::string& text);
    std::string ToJson() const;

    void RemoveByTime(double currentTime);
    bool CanShowByTime() const;
};
