#pragma once

#include <functional>
#include <optional>
#include <string>
#include <vector>

enum class CloudStatus { Success, InternalError, AuthenticationError };

/// The name of a status, for the log.
const char* ToString(CloudStatus status);

struct LocalUser {
    std::string id;
    std::string displayName;
};

/// A saved game that has been opened or listed.
struct SavedGame {
    std::string name;
};

/// Sign-in and cloud saved games. Every answer comes on a later frame and in any order, so a callback holds its
/// component by `Ref`.
class GamesService {
public:
    using SavedGameCallback = std::function<void(CloudStatus, const std::optional<SavedGame>&)>;
    using DataCallback = std::function<void(CloudStatus, const std::optional<std::string>&)>;
    using ListCallback = std::function<void(CloudStatus, const std::vector<SavedGame>&)>;

    virtual ~GamesService() = default;
    static GamesService& Current();

    virtual void SignIn(std::function<void(bool success)> done) = 0;
    /// Nobody until a sign-in has succeeded.
    virtual std::optional<LocalUser> User() const = 0;

    /// Opens a saved game, which need not exist yet. A failure gives no saved game.
    virtual void Open(const std::string& name, SavedGameCallback done) = 0;
    /// Gives no data for a saved game that was never committed.
    virtual void Read(const SavedGame& game, DataCallback done) = 0;
    /// Success means that the data is safely stored.
    virtual void Commit(const SavedGame& game, std::string data, SavedGameCallback done) = 0;
    virtual void FetchAll(ListCallback done) = 0;
    virtual void Delete(const SavedGame& game) = 0;
};
