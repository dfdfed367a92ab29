#pragma once

#include <set>
#include <string>
#include <vector>

#include "platform/host/GamesService.h"
#include "platform/scene/Component.h"
#include "platform/scene/PerRun.h"

/// Decides after sign-in what becomes of the cloud: the last account goes on mirroring, another account's save is
/// downloaded whole or not at all, and an empty cloud is filled once. Every path ends by telling the start-up gate.
class GoogleAuthorizationCheck : public Component {
public:
    /// The account that was last downloaded or merged.
    static constexpr const char* KEY_LAST_USER = "KEY_LAST_USER";
    /// 1 once this installation has filled an empty cloud.
    static constexpr const char* KEY_MERG_DATA = "KEY_MERG_DATA";

    /// Whether this run is filling an empty cloud, so that the inventory must send its records when it loads.
    static bool NeedMerge() { return *_needMerge; }

private:
    void OnCreate() override;
    void CheckLastUser(bool success);
    void OnLoadedAllFromCloud(CloudStatus status, const std::vector<SavedGame>& games);
    void OfferDownload();
    void ReadKey(const std::string& key, bool success);
    void AcceptLoadNewUser();
    void GoOnWithoutDownload();
    static void MergeData();
    static void SetNewUser();

    static inline PerRun<bool> _needMerge;
    std::vector<SavedGame> _savedGames;
    /// The saved games whose read has not ended.
    std::set<std::string> _listTryLoadFromCloud;
};
