#include "platform/device/PreferenceStore.h"

#include <fmt/format.h>
#include <sys/stat.h>

#include <algorithm>
#include <limits>
#include <random>
#include <utility>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "platform/device/Log.h"

namespace fs = std::filesystem;
using Garden = PreferenceStore::Garden;
using FileIdentity = PreferenceStore::FileIdentity;
using Kind = SaveNotice::Kind;

namespace {

constexpr float RETRY_SECONDS = 2;
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* CREATE_GARDEN =
    "CREATE TABLE IF NOT EXISTS garden(stamp TEXT NOT NULL, generation INTEGER NOT NULL)";
constexpr const char* WRITE_VALUE = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";
/// Enough to step over every unreadable page of a store of any size that the game writes.
constexpr int MOST_SALVAGE_PROBES = 4000;

bool Holds(const std::optional<Garden>& garden) {
    return garden && !garden->values.empty();
}

std::string NewStamp() {
    std::random_device source;
    std::uniform_int_distribution<std::uint64_t> any;
    return fmt::format("{:016x}{:016x}", any(source), any(source));
}

std::optional<FileIdentity> IdentityOf(const fs::path& file) {
    struct stat status {};
    if (stat(file.c_str(), &status) != 0) return std::nullopt;
    return FileIdentity{status.st_dev, status.st_ino,
                        std::int64_t{status.st_mtim.tv_sec} * 1'000'000'000 + status.st_mtim.tv_nsec};
}

/// The stamp and generation of a store, when it has them; a store from before stamps has neither.
void ReadStamp(Database& database, Garden& garden) {
    const bool stamped = !database.Run("SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'garden'").empty();
    if (!stamped) return;
    const std::vector<Database::Row> rows = database.Run("SELECT stamp, generation FROM garden LIMIT 1");
    if (rows.empty()) return;
    garden.stamp = rows[0].at(0);
    try {
        garden.generation = std::stoll(rows[0].at(1));
    } catch (const std::logic_error&) {
        throw DatabaseError("its generation is not a number", true);
    }
}

Garden ReadChecked(Database& database) {
    try {
        const std::string verdict = database.Run("PRAGMA integrity_check(1)").at(0).at(0);
        if (verdict != "ok") throw DatabaseError("it fails its integrity check", true);
        // Reading works on a view too, but writing would not.
        const std::vector<Database::Row> kind =
            database.Run("SELECT type FROM sqlite_master WHERE name = 'preferences'");
        if (kind.empty() || kind[0].at(0) != "table") throw DatabaseError("it has no table of preferences", true);
        Garden garden;
        for (Database::Row& row : database.Run("SELECT key, value FROM preferences")) {
            garden.values[std::move(row[0])] = std::move(row[1]);
        }
        ReadStamp(database, garden);
        return garden;
    } catch (const DatabaseError&) {
        database.KeepLogAtClose();
        throw;
    }
}

/// Every row of a damaged store that can still be read. The rows are walked in storage order; where a page cannot be
/// read, the walk starts again ever further on, until it passes the damage.
std::optional<Garden> Salvage(const fs::path& file) {
    Garden garden;
    try {
        Database database(file, Database::Access::Read);
        std::int64_t after = std::numeric_limits<std::int64_t>::min();
        std::int64_t leap = 1;
        for (int probe = 0; probe < MOST_SALVAGE_PROBES; ++probe) {
            bool progressed = false;
            try {
                database.Each(
                    "SELECT rowid, key, value FROM preferences NOT INDEXED WHERE rowid > CAST(? AS INTEGER) "
                    "ORDER BY rowid",
                    {std::to_string(after)}, [&](Database::Row& row) {
                        after = std::stoll(row.at(0));
                        progressed = true;
                        garden.values.try_emplace(std::move(row.at(1)), std::move(row.at(2)));
                    });
                break;
            } catch (const DatabaseError&) {
                constexpr std::int64_t MOST = std::numeric_limits<std::int64_t>::max();
                // Past every number a row can have, nothing further on can be read.
                if (!progressed && leap > MOST / 2) break;
                leap = progressed ? 1 : leap * 2;
                if (after > MOST - leap) break;
                after += leap;
            }
        }
        try {
            ReadStamp(database, garden);
        } catch (const DatabaseError&) {
            garden.stamp.clear();
        }
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
    return garden;
}

/// Gives a store its garden's stamp, in place of any it had.
void WriteStamp(Database& database, const std::string& stamp, std::int64_t generation) {
    database.Run(CREATE_GARDEN);
    database.Run("DELETE FROM garden");
    database.Run("INSERT INTO garden(stamp, generation) VALUES(?, ?)", {stamp, std::to_string(generation)});
}

/// Writes a whole store beside `file`. Renaming the result puts it in place in one step.
fs::path WriteDraft(const fs::path& file, const Garden& garden) {
    fs::path draft = file.string() + ".new";
    fs::remove(draft);
    try {
        Database database(draft);
        database.Run("PRAGMA journal_mode=MEMORY");
        database.Transaction([&] {
            database.Run(CREATE_TABLE);
            WriteStamp(database, garden.stamp, garden.generation);
            for (const auto& [key, value] : garden.values) database.Run(WRITE_VALUE, {key, value});
        });
    } catch (const DatabaseError&) {
        // A draft that the disk refused is of no use to anyone.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    return draft;
}

/// Whether two looks at a name found the same file, however it was written in between.
bool SameFile(const std::optional<FileIdentity>& one, const std::optional<FileIdentity>& other) {
    return one && other && one->device == other->device && one->node == other->node;
}

const char* WhatIsUsed(Kind used) {
    if (used == Kind::RestoredFromCopy) return "The last good copy is used.";
    return used == Kind::Repaired ? "There is no good copy: what could still be read is kept."
                                  : "There is no good copy and nothing could be read: starting afresh.";
}

bool IsThere(const fs::path& file) {
    std::error_code ignored;
    return fs::symlink_status(file, ignored).type() != fs::file_type::not_found;
}

fs::path FreeName(const fs::path& file, std::string_view why) {
    for (int number = 1;; ++number) {
        fs::path aside = fmt::format("{}.{}-{}", file.string(), why, number);
        if (!IsThere(aside)) return aside;
    }
}

/// Keeps what stands at `file` under a name not yet taken. A store is copied with its log, and stays, so that an
/// interrupted recovery starts over; anything else there (a folder, a link to nothing or to a device) is moved.
fs::path SetAside(const fs::path& file, std::string_view why) {
    const fs::path aside = FreeName(file, why);
    std::error_code ignored;
    if (fs::is_regular_file(file, ignored)) {
        fs::copy_file(file, aside);
        if (const fs::path log = file.string() + "-wal"; IsThere(log)) fs::rename(log, aside.string() + "-wal");
        fs::remove(file.string() + "-shm", ignored);
    } else {
        fs::rename(file, aside);
    }
    return aside;
}

bool FillsTheDisk(const std::runtime_error& error) {
    if (const auto* database = dynamic_cast<const DatabaseError*>(&error)) return database->IsDiskFull();
    if (const auto* files = dynamic_cast<const fs::filesystem_error*>(&error)) {
        return files->code() == std::errc::no_space_on_device || files->code() == std::errc::file_too_large;
    }
    return false;
}

}  // namespace

PreferenceStore::PreferenceStore(const fs::path& folder, FolderLock* lock)
    : _folder(folder), _file(folder / "preferences.db"), _copyFile(folder / "preferences.backup.db"), _lock(lock) {
    try {
        Load();
    } catch (const std::runtime_error& error) {
        throw StartupError(fmt::format("Cannot open the saved game {}: {}.", _file.string(), error.what()),
                           FillsTheDisk(error) ? StartupError::Cause::DiskFull : StartupError::Cause::StoreRefused,
                           _file.string());
    }
    RenewCopy();
}

void PreferenceStore::Load() {
    _copy = ReadCopy();
    std::error_code ignored;
    if (!fs::is_regular_file(_file, ignored)) {
        // Nothing there, or nothing that a store can be: a folder, or a link to nothing or to a device.
        const bool odd = IsThere(_file);
        if (odd) {
            Log::Warning("{} is not a saved game, and is kept as {}.", _file.string(),
                         SetAside(_file, "damaged").string());
        }
        if (Holds(_copy)) {
            UseCopy("is missing");
        } else {
            Install({.stamp = NewStamp()});
            if (odd) Tell(Kind::StartedAfresh);
        }
        return;
    }
    try {
        OpenInPlace();
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        Recover(error);
        return;
    }
    if (_values.empty() && Holds(_copy)) {
        // An empty store holds no garden, so nothing is lost by putting the copy in its place.
        UseCopy("is empty");
    } else if (_stamp.empty()) {
        StampOldStore();
    } else if (Holds(_copy) && _copy->stamp == _stamp && _copy->generation > _generation) {
        // A lost log, or an older file put back: the copy is further on than the store.
        _database.reset();
        UseCopy(fmt::format("is older than its copy, and is kept as {}", SetAside(_file, "damaged").string()));
    }
}

void PreferenceStore::UseCopy(const std::string& why) {
    Log::Warning("The saved game {} {}, so its last good copy is used.", _file.string(), why);
    _database.reset();
    Install(*_copy);
    Tell(Kind::RestoredFromCopy);
}

void PreferenceStore::StampOldStore() {
    // A store from before stamps continues the copy beside it, as the game then renewed the copy from it alone.
    const bool continuesCopy = Holds(_copy) && !_copy->stamp.empty();
    _stamp = continuesCopy ? _copy->stamp : NewStamp();
    _generation = continuesCopy ? _copy->generation : 0;
    _database->Transaction([this] { WriteStamp(*_database, _stamp, _generation); });
}

void PreferenceStore::Recover(const DatabaseError& damage) {
    _database.reset();
    std::optional<Garden> source = _copy;
    Kind kind = Kind::RestoredFromCopy;
    if (!Holds(source)) {
        kind = Kind::Repaired;
        source = Salvage(_file);
        if (!Holds(source) && !_damagedCopy.empty()) source = Salvage(_damagedCopy);
        if (!Holds(source)) {
            kind = Kind::StartedAfresh;
            source = Garden();
        }
    }
    if (source->stamp.empty()) source->stamp = NewStamp();
    // The draft comes first, so that a full disk stops the recovery before anything is moved.
    const fs::path draft = WriteDraft(_file, *source);
    const fs::path aside = SetAside(_file, "damaged");
    PutInPlace(draft);

    Log::Warning("The saved game was damaged ({}) and is kept as {}. {}", damage.what(), aside.string(),
                 WhatIsUsed(kind));
    Tell(kind);
}

void PreferenceStore::Install(const Garden& garden) {
    PutInPlace(WriteDraft(_file, garden));
}

void PreferenceStore::PutInPlace(const fs::path& draft) {
    // SQLite pairs a log with its store by name alone, so a log left behind would be read into the new store.
    if (const fs::path log = _file.string() + "-wal"; IsThere(log)) {
        const fs::path aside = FreeName(log, "damaged");
        fs::rename(log, aside);
        Log::Warning("A log without its store, {}, is kept as {}.", log.string(), aside.string());
    }
    std::error_code ignored;
    fs::remove(_file.string() + "-shm", ignored);
    fs::rename(draft, _file);
    OpenInPlace();
}

void PreferenceStore::OpenInPlace() {
    Garden garden = ReadChecked(_database.emplace(_file));
    _database->Run("PRAGMA journal_mode=WAL");
    _values = std::move(garden.values);
    _stamp = std::move(garden.stamp);
    _generation = garden.generation;
    _storeIdentity = IdentityOf(_file);
}

std::optional<Garden> PreferenceStore::ReadCopy() {
    _copyIdentity = IdentityOf(_copyFile);
    std::error_code ignored;
    if (!fs::is_regular_file(_copyFile, ignored)) {
        if (IsThere(_copyFile)) SetAside(_copyFile, "damaged");
        return std::nullopt;
    }
    try {
        Database copy(_copyFile, Database::Access::Read);
        return ReadChecked(copy);
    } catch (const DatabaseError& error) {
        if (!error.IsDamage()) throw;
        _damagedCopy = SetAside(_copyFile, "damaged");
        Log::Warning("The copy of the saved game was damaged ({}) and is kept as {}.", error.what(),
                     _damagedCopy.string());
        return std::nullopt;
    }
}

std::optional<std::string> PreferenceStore::Peek(const fs::path& folder, const std::string& key) {
    const fs::path file = folder / "preferences.db";
    std::error_code error;
    if (!fs::is_regular_file(file, error)) return std::nullopt;
    try {
        Database database(file, Database::Access::Read);
        const std::vector<Database::Row> rows = database.Run("SELECT value FROM preferences WHERE key = ?", {key});
        return rows.empty() ? std::nullopt : std::optional(rows[0].at(0));
    } catch (const DatabaseError&) {
        return std::nullopt;
    }
}

std::optional<std::string> PreferenceStore::Get(const std::string& key) const {
    const auto found = _values.find(key);
    return found == _values.end() ? std::nullopt : std::optional(found->second);
}

void PreferenceStore::Set(const std::string& key, std::string value) {
    const auto [entry, added] = _values.try_emplace(key);
    if (!added && entry->second == value) return;
    entry->second = std::move(value);
    _changed.insert(key);
    _copyIsCurrent = false;
}

std::optional<SaveNotice> PreferenceStore::TakeNotice() {
    if (_notices.empty()) return std::nullopt;
    SaveNotice notice = std::move(_notices.front());
    _notices.pop_front();
    return notice;
}

bool PreferenceStore::Lasts(const SaveNotice& notice) const {
    if (notice.kind == Kind::CopyNotRenewed || notice.kind == Kind::CopyNoRoom) return _copyFailing;
    return notice.Passes() ? _failing : true;
}

void PreferenceStore::Tell(Kind kind, const fs::path& place) {
    _notices.push_back({kind, place.string()});
}

void PreferenceStore::Forget(Kind kind) {
    std::erase_if(_notices, [kind](const SaveNotice& notice) { return notice.kind == kind; });
}

void PreferenceStore::EndFrame(float seconds) {
    if (_failing) _retryIn -= seconds;
    if (_failing ? _retryIn <= 0 : _saveWanted) Commit();
}

bool PreferenceStore::Secure() {
    const bool committed = Commit();
    RenewCopy();
    return committed;
}

bool PreferenceStore::Commit() {
    _saveWanted = false;
    try {
        if (!_database || !SameFile(IdentityOf(_file), _storeIdentity)) {
            Reinstate();
        } else if (!_changed.empty()) {
            _database->Transaction([this] {
                for (const std::string& key : _changed) _database->Run(WRITE_VALUE, {key, _values.at(key)});
            });
        } else {
            return true;
        }
    } catch (const std::runtime_error& error) {
        _retryIn = RETRY_SECONDS;
        if (!std::exchange(_failing, true)) {
            Log::Warning("Cannot save the game to {}: {}. Trying again.", _file.string(), error.what());
            Tell(FillsTheDisk(error) ? Kind::DiskFull : Kind::CommitRefused, _folder);
        }
        return false;
    }
    _changed.clear();
    _failing = false;
    Forget(Kind::DiskFull);
    Forget(Kind::CommitRefused);
    ++_commits;
    return true;
}

void PreferenceStore::Reinstate() {
    // The folder or the file was taken away under the game, which would otherwise go on saving into a file that no
    // longer has a name. The whole garden is in memory: write it all where it belongs.
    if (_database)
        Log::Warning("The saved game {} was taken away while the game ran. It is written anew.", _file.string());
    _database.reset();
    fs::create_directories(_folder);
    if (_lock && !_lock->Renew()) Log::Warning("Cannot claim {} for this game again.", _folder.string());
    if (IsThere(_file)) {
        const fs::path aside = SetAside(_file, "other");
        Log::Warning("Another file took the place of the saved game, and is kept as {}.", aside.string());
        Tell(Kind::OtherSetAside, aside);
    }
    Install({.stamp = _stamp, .generation = _generation, .values = _values});
    _copyIsCurrent = false;
}

void PreferenceStore::RenewCopy() {
    // An empty store is not worth a copy, and must not replace one that holds a game.
    if (_copyIsCurrent || _values.empty() || !_database) return;
    try {
        if (IdentityOf(_copyFile) != _copyIdentity) _copy = ReadCopy();
        if (Holds(_copy) && !_copy->stamp.empty() && _copy->stamp != _stamp) {
            const fs::path aside = SetAside(_copyFile, "other");
            Log::Warning("{} held another garden, and is kept as {}.", _copyFile.string(), aside.string());
            Tell(Kind::OtherSetAside, aside);
        }
        // The store counts its copies first, so that a store is never found behind a copy that it wrote.
        const std::int64_t generation = _generation + 1;
        _database->Transaction(
            [&] { _database->Run("UPDATE garden SET generation = ?", {std::to_string(generation)}); });
        _generation = generation;
        Garden garden{.stamp = _stamp, .generation = _generation, .values = _values};
        fs::rename(WriteDraft(_copyFile, garden), _copyFile);
        _copy = std::move(garden);
        _copyIdentity = IdentityOf(_copyFile);
        _copyIsCurrent = true;
        _copyFailing = false;
        Forget(Kind::CopyNotRenewed);
        Forget(Kind::CopyNoRoom);
    } catch (const std::runtime_error& error) {
        if (_failing) return;
        Log::Warning("Cannot renew {}: {}.", _copyFile.string(), error.what());
        if (!std::exchange(_copyFailing, true))
            Tell(FillsTheDisk(error) ? Kind::CopyNoRoom : Kind::CopyNotRenewed, _folder);
    }
}
