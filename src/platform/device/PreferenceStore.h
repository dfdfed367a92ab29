#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <set>
#include <string>

#include "platform/device/Database.h"
#include "platform/device/Preferences.h"

/// The file behind Preferences, held whole in memory. It keeps a copy of the last good store, falls back on that copy
/// when the store is damaged, and never deletes a damaged file.
class PreferenceStore {
public:
    /// Throws StartupError when the store cannot be opened for a reason other than damage.
    explicit PreferenceStore(const std::filesystem::path& folder);

    /// A value of the store in `folder`, read without opening the store for the game: nothing there is written, and
    /// nothing is answered when it cannot be read.
    static std::optional<std::string> Peek(const std::filesystem::path& folder, const std::string& key);

    std::optional<std::string> Get(const std::string& key) const;
    void Set(const std::string& key, std::string value);
    void Save() { _saveWanted = true; }
    std::optional<SaveNotice> TakeNotice();

    /// Commits what the frame saved. After a failure it waits a moment of frame time before it tries again.
    void EndFrame(float seconds);
    /// Commits all that is set and renews the copy, for a pause or the end of the run. False when the disk refused.
    bool Secure();

    int Commits() const { return _commits; }

private:
    void Open();
    void Recover(const DatabaseError& damage);
    bool Commit();
    void RenewCopy();

    std::filesystem::path _file;
    std::filesystem::path _copyFile;
    std::optional<Database> _database;
    std::map<std::string, std::string> _values;
    std::set<std::string> _changed;
    std::deque<SaveNotice> _notices;
    bool _saveWanted = false;
    bool _failing = false;
    bool _copyIsCurrent = false;
    float _retryIn = 0;
    int _commits = 0;
};
