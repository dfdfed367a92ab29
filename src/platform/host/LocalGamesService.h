#pragma once

#include <filesystem>

#include "platform/device/Database.h"
#include "platform/host/GamesService.h"

class HostQueue;

/// The games service as a folder with one SQLite file per account, which a synchronised folder can carry between
/// machines. All of a frame's writes are one transaction.
class LocalGamesService final : public GamesService {
public:
    LocalGamesService(HostQueue& queue, std::filesystem::path folder, std::string account);

    /// The account's file name. Whatever the account is called, the name is its own and stays inside the folder.
    static std::string FileName(const std::string& account);

    void SignIn(std::function<void(bool success)> done) override;
    std::optional<LocalUser> User() const override;
    void Open(const std::string& name, SavedGameCallback done) override;
    void Read(const SavedGame& game, DataCallback done) override;
    void Commit(const SavedGame& game, std::string data, SavedGameCallback done) override;
    void FetchAll(ListCallback done) override;
    void Delete(const SavedGame& game) override;

    /// Stores the writes whose turn has come, and only then answers them.
    void Flush();

private:
    struct Write {
        SavedGame game;
        /// Nothing deletes the saved game.
        std::optional<std::string> data;
        SavedGameCallback done;
    };

    bool Connect();
    CloudStatus Attempt(bool fail, const std::function<void()>& work);

    HostQueue& _queue;
    std::filesystem::path _folder;
    std::string _account;
    std::optional<Database> _database;
    std::vector<Write> _writes;
};
