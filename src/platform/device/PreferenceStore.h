#pragma once

#include <sys/types.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/device/Database.h"
#include "platform/device/Preferences.h"

class FolderLock;

/// The file behind Preferences, held whole in memory, with a copy of the last good store beside it. Every garden bears
/// a stamp from its first start, and the copy is only ever renewed from the garden it holds, further on: a store that
/// is missing, empty or behind its copy gives way to the copy, and a copy of another garden is set aside. No file that
/// holds a garden is ever deleted; damaged and foreign ones are set aside under names of their own.
class PreferenceStore {
public:
    /// Throws StartupError when the store cannot be opened for a reason other than damage. The lock, when given, is
    /// claimed again should the folder be taken away under the game.
    explicit PreferenceStore(const std::filesystem::path& folder, FolderLock* lock = nullptr);

    /// A value of the store in `folder`, read without opening the store for the game: nothing there is written, and
    /// nothing is answered when it cannot be read.
    static std::optional<std::string> Peek(const std::filesystem::path& folder, const std::string& key);

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Save() { _saveWanted = true; }
    std::optional<SaveNotice> TakeNotice();
    /// Whether the trouble that a passing notice told of is still there.
    bool Lasts(const SaveNotice& notice) const;

    /// Commits what the frame saved. After a failure it waits a moment of frame time before it tries again.
    void EndFrame(float seconds);
    /// Commits all that is set and renews the copy, for a pause or the end of the run. False when the disk refused.
    bool Secure();

    int Commits() const { return _commits; }
    /// What tells this garden from every other.
    const std::string& Stamp() const { return _stamp; }

    /// One garden as a file holds it.
    struct Garden {
        std::string stamp;
        std::int64_t generation = 0;
        std::map<std::string, std::string> values;
    };
    /// Which file a path names now; a file replaced under the same name is another.
    struct FileIdentity {
        dev_t device = 0;
        ino_t node = 0;
        std::int64_t modified = 0;
        bool operator==(const FileIdentity&) const = default;
    };

private:
    void Load();
    void Recover(const DatabaseError& damage);
    /// Puts the copy in the store's place, saying in the log why.
    void UseCopy(const std::string& why);
    void Install(const Garden& garden);
    void PutInPlace(const std::filesystem::path& draft);
    void OpenInPlace();
    void StampOldStore();
    std::optional<Garden> ReadCopy();
    bool Commit();
    void Reinstate();
    void RenewCopy();
    void Tell(SaveNotice::Kind kind, const std::filesystem::path& place = {});
    void Forget(SaveNotice::Kind kind);

    std::filesystem::path _folder;
    std::filesystem::path _file;
    std::filesystem::path _copyFile;
    FolderLock* _lock;
    std::optional<Database> _database;
    std::optional<FileIdentity> _storeIdentity;
    std::optional<FileIdentity> _copyIdentity;
    /// What the copy held when it was last read or written; nothing when there is no readable copy.
    std::optional<Garden> _copy;
    /// Where a damaged copy was set aside in this run, to read what still can be read from it.
    std::filesystem::path _damagedCopy;
    std::string _stamp;
    std::int64_t _generation = 0;
    std::map<std::string, std::string> _values;
    std::set<std::string> _changed;
    std::deque<SaveNotice> _notices;
    bool _saveWanted = false;
    bool _failing = false;
    bool _copyFailing = false;
    bool _copyIsCurrent = false;
    float _retryIn = 0;
    int _commits = 0;
};
