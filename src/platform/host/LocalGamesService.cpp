/*
 * Each request is posted to the queue and does its work only when answered there, against the
 * database that a sign-in opened. Reads query it at once, while commits and deletions gather in
 * `_writes` until `Flush` carries them out together, so a read before that still finds the old
 * data. The posted callbacks hold `this`, so the service must outlive its waiting requests.
 */
#include "platform/host/LocalGamesService.h"

#include <fmt/format.h>

#include <utility>

#include "platform/device/Log.h"
#include "platform/host/HostQueue.h"
#include "platform/scene/Guard.h"

namespace {

std::optional<SavedGame> GameIfSuccess(CloudStatus status, const SavedGame& game) {
    return status == CloudStatus::Success ? std::optional(game) : std::nullopt;
}

}  // namespace

const char* ToString(CloudStatus status) {
    switch (status) {
        case CloudStatus::Success: return "Success";
        case CloudStatus::AuthenticationError: return "AuthenticationError";
        case CloudStatus::InternalError: break;
    }
    return "InternalError";
}

LocalGamesService::LocalGamesService(HostQueue& queue, std::filesystem::path folder, std::string account)
    : _queue(queue), _folder(std::move(folder)), _account(std::move(account)) {}

// Bytes other than plain letters, digits, dashes and underscores become percent codes: "a.b" gives
// "a%2Eb.db". The percent sign is itself encoded, so two accounts are never spelt alike.
std::string LocalGamesService::FileName(const std::string& account) {
    std::string name;
    for (const unsigned char byte : account) {
        const bool plain = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                           (byte >= '0' && byte <= '9') || byte == '-' || byte == '_';
        name += plain ? std::string(1, static_cast<char>(byte)) : fmt::format("%{:02X}", byte);
    }
    return name + ".db";
}

void LocalGamesService::SignIn(std::function<void(bool success)> done) {
    // A failure or an empty account answers before `Connect` touches the disk.
    _queue.Post(HostCall::SignIn, [this, done](bool fail) { done(!fail && !_account.empty() && Connect()); });
}

bool LocalGamesService::Connect() {
    try {
        std::filesystem::create_directories(_folder);
        _database.emplace(_folder / FileName(_account));
        _database->Run("CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY, data BLOB NOT NULL)");
        return true;
    } catch (const std::runtime_error& error) {
        // The table may fail after the database has opened. Without this, `User` would name
        // somebody although the sign-in failed.
        _database.reset();
        Log::Warning("Cannot sign in to {}: {}.", (_folder / FileName(_account)).string(), error.what());
        return false;
    }
}

std::optional<LocalUser> LocalGamesService::User() const {
    return _database ? std::optional(LocalUser{_account, _account}) : std::nullopt;
}

// Runs `work` only when signed in, so it may use `_database` unchecked. Not being signed in takes
// precedence over a failure asked for, and only a `DatabaseError` is turned into a status.
CloudStatus LocalGamesService::Attempt(bool fail, const std::function<void()>& work) {
    if (!_database) return CloudStatus::AuthenticationError;
    if (fail) return CloudStatus::InternalError;
    try {
        work();
        return CloudStatus::Success;
    } catch (const DatabaseError& error) {
        Log::Info("The games service failed: {}.", error.what());
        return CloudStatus::InternalError;
    }
}

void LocalGamesService::Open(const std::string& name, SavedGameCallback done) {
    _queue.Post(HostCall::Open, [this, name, done](bool fail) {
        // There is no work to do: opening creates nothing, and a name that was never stored
        // succeeds too.
        const CloudStatus status = Attempt(fail, [] {});
        done(status, GameIfSuccess(status, {name}));
    });
}

void LocalGamesService::Read(const SavedGame& game, DataCallback done) {
    _queue.Post(HostCall::Read, [this, game, done](bool fail) {
        std::optional<std::string> data;
        const CloudStatus status = Attempt(fail, [&] {
            // The name is the primary key, so there is one row at most. With none, `data` stays
            // empty and the status is still Success.
            for (auto& row : _database->Run("SELECT data FROM saved_games WHERE name = ?", {game.name})) data = row[0];
        });
        done(status, data);
    });
}

void LocalGamesService::FetchAll(ListCallback done) {
    _queue.Post(HostCall::FetchAll, [this, done](bool fail) {
        std::vector<SavedGame> games;
        const CloudStatus status = Attempt(fail, [&] {
            for (auto& row : _database->Run("SELECT name FROM saved_games ORDER BY name")) games.push_back({row[0]});
        });
        done(status, games);
    });
}

void LocalGamesService::Commit(const SavedGame& game, std::string data, SavedGameCallback done) {
    _queue.Post(HostCall::Commit, [this, write = Write{game, std::move(data), std::move(done)}](bool fail) {
        if (fail) return write.done(CloudStatus::InternalError, std::nullopt);
        // Not answered yet: `done` waits for `Flush`, which also finds out whether anybody is
        // signed in.
        _writes.push_back(write);
    });
}

void LocalGamesService::Delete(const SavedGame& game) {
    _queue.Post(HostCall::Delete, [this, game](bool fail) {
        // Missing data is what marks a deletion in `Flush`, and there is no callback to tell.
        if (!fail) _writes.push_back({game, std::nullopt, nullptr});
    });
}

void LocalGamesService::Flush() {
    if (_writes.empty()) return;
    // Taken out whatever the outcome, so failed writes are not tried again; their callbacks hear
    // of it instead.
    const std::vector<Write> writes = std::exchange(_writes, {});
    const CloudStatus status = Attempt(false, [&] {
        // The writes run in the order they were answered, so a commit followed by a deletion of
        // the same name leaves nothing. They share one status: if one throws, every commit of the
        // batch is told of the failure.
        _database->Transaction([&] {
            for (const auto& [game, data, done] : writes) {
                if (data) {
                    _database->Run("INSERT OR REPLACE INTO saved_games(name, data) VALUES(?, CAST(? AS BLOB))",
                                   {game.name, *data});
                } else {
                    _database->Run("DELETE FROM saved_games WHERE name = ?", {game.name});
                }
            }
        });
    });
    // Callbacks wait until the transaction is over, so that none hears of success while a later
    // write could still fail.
    for (const Write& write : writes) {
        if (write.done) Guard(nullptr, [&] { write.done(status, GameIfSuccess(status, write.game)); });
    }
}
