#pragma once

#include <string>
#include <vector>

#include "platform/host/GamesService.h"
#include "platform/scene/Component.h"

/// Signs the player in and mirrors stored values to the cloud, one saved game per key. A write stays pending, from run
/// to run, until the cloud has confirmed that very value.
class GooglePlayController : public Component {
public:
    /// The record of the pending writes.
    static constexpr const char* KEY_SAVE_DATA = "KEY_SAVE_DATA";

    /// Raised once, with the result of signing in.
    static inline Event<bool> OnAuthorizationSuccess;
    static inline Event<> OnStartLoadFromCloud;
    static inline Event<CloudStatus, const std::vector<SavedGame>&> OnLoadedAllFromCloud;
    /// Raised when the read of a saved game has ended, with its name and whether it succeeded.
    static inline Event<const std::string&, bool> ReadKey;

    static bool IsAutorization();

    /// Makes the value the key's pending write, and sends it if sending has begun.
    static void SaveToCloud(const std::string& key, const std::string& value);
    /// Lets writes through from now on. Until it is known that they cannot overwrite a cloud save which this device has
    /// never loaded, they only wait.
    static void BeginSending();
    static void SendPending();
    static void DropPending();
    /// The pending writes as they are stored.
    static std::string SaveData();

    // These do nothing while the player is signed out.

    /// Fetches the list of saved games, for `OnLoadedAllFromCloud`.
    static void LoadAllFromCloud();
    static void ReadAllFromCloud(const std::vector<SavedGame>& games);
    static void LoadFromCloud(const std::string& key);
    static void DeleteKey(const std::string& key);
    static void ClearDataFromCloud();

    /// Whether a value for the key was read from the cloud in this run.
    static bool HasKey(const std::string& key);
    /// That value, or the empty text.
    static std::string GetValue(const std::string& key);
    /// Whether any value was read from the cloud in this run.
    static bool HasDownloaded();

private:
    void OnCreate() override;
    void OnStart() override;
};
