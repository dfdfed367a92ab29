#pragma once

#include <optional>
#include <string>

/// Trouble with the saved game that the player must hear of.
struct SaveNotice {
    enum class Kind {
        /// The disk had no room for a commit. Nothing is lost while the game runs, and it keeps trying.
        DiskFull,
        /// A commit was refused for another reason, named in `place`'s folder. The game keeps trying.
        CommitRefused,
        /// The garden is saved, but its copy in `place` cannot be renewed.
        CopyNotRenewed,
        /// The garden is saved, but the disk has no room to renew its copy.
        CopyNoRoom,
        /// The store was damaged or missing; the last good copy is in use.
        RestoredFromCopy,
        /// The store was damaged and had no good copy; what could still be read is kept.
        Repaired,
        /// The store was damaged and nothing in it could be read, so the game starts afresh.
        StartedAfresh,
        /// A file holding another garden stood where this garden's store or copy belongs, and is kept as `place`.
        OtherSetAside,
    };

    Kind kind;
    std::string place;

    /// True for the failures that last only until saving works again.
    bool Passes() const {
        return kind == Kind::DiskFull || kind == Kind::CommitRefused || kind == Kind::CopyNotRenewed;
    }
    bool operator==(const SaveNotice&) const = default;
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
    /// Whether the trouble that a passing notice tells of is still there.
    static bool Lasts(const SaveNotice& notice);
};
