#include "platform/device/PreferenceStore.h"

#include <fmt/format.h>

#include <utility>

#include "platform/device/Device.h"
#include "platform/device/Log.h"

namespace fs = std::filesystem;

namespace {

constexpr float RETRY_SECONDS = 2;
constexpr const char* CREATE_TABLE =
    "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL)";
constexpr const char* WRITE_VALUE = "INSERT OR REPLACE INTO preferences(key, value) VALUES(?, ?)";

using Values = std::map<std::string, std::string>;

Values ReadChecked(Database& database) {
    try {
        const std::string verdict = database.Run("PRAGMA integrity_check(1)").at(0).at(0);
        if (verdict != "ok") throw DatabaseError("it fails its integrity check", true);
        Values values;
        for (Database::Row& row : database.Run("SELECT key, value FROM preferences")) values[row[0]] = row[1];
        return values;
    } catch (const DatabaseError&) {
        database.KeepLogAtClose();
        throw;
    }
}

/// Writes a whole store beside `file`. Renaming the result puts it in place in one step.
fs::path WriteDraft(const fs::path& file, const Values& values) {
    fs::path draft = file.string() + ".new";
    fs::remove(draft);
    try {
        Database database(draft);
        database.Run("PRAGMA journal_mode=MEMORY");
        database.Transaction([&] {
            database.Run(CREATE_TABLE);
            for (const auto& [key, value] : values) database.Run(WRITE_VALUE, {key, value});
        });
    } catch (const DatabaseError&) {
        // A draft that the disk refused is of no use to anyone.
        std::error_code ignored;
        fs::remove(draft, ignored);
        throw;
    }
    return draft;
}

/// Copies a store and its log to a name not yet taken. The store stays, so that an interrupted recovery starts over.
fs::path SetAside(const fs::path& file) {
    fs::path aside;
    for (int number = 1; aside.empty() || fs::exists(aside); ++number) {
        aside = fmt::format("{}.damaged-{}", file.string(), number);
    }
    fs::copy_file(file, aside);
    if (const fs::path log = file.string() + "-wal"; fs::exists(log)) fs::rename(log, aside.string() + "-wal");
    fs::remove(file.string() + "-shm");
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

PreferenceStore::PreferenceStore(const fs::path& folder)
    : _file(folder / "preferences.db"), _copyFile(folder / "preferences.backup.db") {
    try {
        try {
            Open();
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            Recover(error);
        }
    } catch (const std::runtime_error& error) {
        throw StartupError(fmt::format("Cannot open the saved game {}: {}.", _file.string(), error.what()),
                           FillsTheDisk(error) ? StartupError::Cause::DiskFull : StartupError::Cause::StoreRefused,
                           _file.string());
    }
    RenewCopy();
}

void PreferenceStore::Open() {
    // A store is born whole, so one without its table, an empty file included, has been damaged.
    if (!fs::exists(_file)) {
        fs::remove(_file.string() + "-wal");
        fs::rename(WriteDraft(_file, {}), _file);
    }
    _values = ReadChecked(_database.emplace(_file));
    _database->Run("PRAGMA journal_mode=WAL");
}

void PreferenceStore::Recover(const DatabaseError& damage) {
    _database.reset();
    std::optional<Values> lastGood;
    if (fs::exists(_copyFile)) {
        try {
            Database copy(_copyFile);
            lastGood = ReadChecked(copy);
        } catch (const DatabaseError& error) {
            if (!error.IsDamage()) throw;
            SetAside(_copyFile);
        }
    }
    const fs::path draft = WriteDraft(_file, lastGood.value_or(Values()));
    const fs::path aside = SetAside(_file);
    fs::rename(draft, _file);
    Open();

    Log::Warning("The saved game was damaged ({}) and is kept as {}. {}", damage.what(), aside.string(),
                 lastGood ? "The last good copy is used." : "There is no good copy: starting afresh.");
    _notices.push_back(lastGood ? SaveNotice::RestoredFromCopy : SaveNotice::StartedAfresh);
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
    const SaveNotice notice = _notices.front();
    _notices.pop_front();
    return notice;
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
    if (_changed.empty()) return true;
    try {
        _database->Transaction([this] {
            for (const std::string& key : _changed) _database->Run(WRITE_VALUE, {key, _values.at(key)});
        });
    } catch (const DatabaseError& error) {
        _retryIn = RETRY_SECONDS;
        if (!std::exchange(_failing, true)) {
            Log::Warning("Cannot save the game to {}: {}. Trying again.", _file.string(), error.what());
            _notices.push_back(SaveNotice::CommitFailed);
        }
        return false;
    }
    _changed.clear();
    _failing = false;
    std::erase(_notices, SaveNotice::CommitFailed);
    ++_commits;
    return true;
}

void PreferenceStore::RenewCopy() {
    // An empty store is not worth a copy, and must not replace one that holds a game.
    if (_copyIsCurrent || _values.empty()) return;
    try {
        fs::rename(WriteDraft(_copyFile, _values), _copyFile);
        _copyIsCurrent = true;
    } catch (const std::runtime_error& error) {
        if (!_failing) Log::Warning("Cannot renew {}: {}.", _copyFile.string(), error.what());
    }
}
