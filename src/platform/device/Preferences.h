#pragma once

#include <optional>
#include <string>

/// Trouble with the saved game that the player must hear of.
enum class SaveNotice {
    /// The disk refused a commit. Nothing is lost while the game runs, and it keeps trying.
    CommitFailed,
    /// The store was damaged and has been set aside; the last good copy is in use.
    RestoredFromCopy,
    /// The store was damaged and has been set aside; there was no good copy, so the game starts afresh.
    StartedAfresh,
};

/// The persistent texts by key. All that one frame saves reaches the disk together, at the frame's end.
class Preferences {
public:
    static std::optional<std::string> Get(const std::string& key);
    static void Set(const std::string& key, std::string value);
    /// Asks for everything set so far to be committed.
    static void Save();

    /// The oldest notice not yet shown. A notice waits until the game, able to show a message, takes it.
    static std::optional<SaveNotice> TakeNotice();
};
