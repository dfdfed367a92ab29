/*
 * Mirrors local values to the player's saved games and reads them back. `SaveToCloud` notes a
 * value in `saveInfo`, stores that map as one text record, and sends it only once `BeginSending`
 * has been called after a sign-in. A write runs from `Send` through `Commit` to `EndWrite`, and
 * its entry leaves `saveInfo` when the service confirms that same value. Reads go through
 * `OpenAndRead` and `Read` into `loadData`, and their end is announced by `ReadKey`. The state
 * lives in one `Mirror` per run, whose pending entries are taken from the stored record.
 */
#include "services/cloud/GooglePlayController.h"

#include <map>

#include "core/Storage.h"
#include "platform/device/Log.h"
#include "platform/device/Preferences.h"
#include "platform/scene/PerRun.h"

namespace {

// These marks divide the stored record, so neither may occur in a key or a value. Two entries a=1
// and b=2 are stored as a*$@1^%@b*$@2^%@.
constexpr std::string_view AFTER_KEY = "*$@";
constexpr std::string_view AFTER_VALUE = "^%@";
constexpr int OPEN_ATTEMPTS = 3;

using OpenedGame = std::optional<SavedGame>;

struct Mirror {
    /// Takes over what the last run left pending.
    Mirror() {
        const std::string stored = Storage::Get<std::string>(GooglePlayController::KEY_SAVE_DATA);
        for (const std::string& text : Record(stored, AFTER_VALUE, Record::Empty::Drop)) {
            const Record entry(text, AFTER_KEY);
            if (entry.Count() >= 2) {
                saveInfo[entry[0]] = entry[1];
            } else {
                Storage::ReportDamaged(GooglePlayController::KEY_SAVE_DATA);
            }
        }
    }

    bool isAutorization = false;
    // Kept apart from `isAutorization`: after sign-in, writes still wait until it is settled
    // whether the account's own save has to be downloaded first.
    bool isSending = false;
    std::map<std::string, std::string> loadData;
    std::map<std::string, std::string> saveInfo;
    /// The keys being written now, and whether each was asked for again meanwhile. Answers come in any order, so with
    /// two writes of one key under way the older value could land last.
    std::map<std::string, bool> underWay;
};

PerRun<Mirror> mirror;

/// Needs no flush of its own: the record then reaches the disk together with the values that it is about.
void StorePending() {
    Storage::Set(GooglePlayController::KEY_SAVE_DATA, GooglePlayController::SaveData(), false, false);
}

void Confirm(const std::string& key) {
    mirror->saveInfo.erase(key);
    StorePending();
    // Only this record is flushed: the moment is the service's choice, and other changes may be half made.
    Preferences::Set(GooglePlayController::KEY_SAVE_DATA, GooglePlayController::SaveData());
    Preferences::Save();
}

void Send(const std::string& key);

void EndWrite(const std::string& key) {
    // The entry is removed before `Send` is called again; if it stayed, `Send` would take the
    // write as still running and only set the flag. `mapped()` needs the entry to exist, which
    // holds because `Send` puts it there before opening the game.
    const bool askedAgain = mirror->underWay.extract(key).mapped();
    // The repeat is needless when the newer value was already picked up by the running write and
    // confirmed, or when the pending values were dropped.
    if (askedAgain && mirror->saveInfo.contains(key)) Send(key);
}

void Commit(const SavedGame& game, const std::string& value) {
    GamesService::Current().Commit(game, value, [key = game.name, value](CloudStatus status, const OpenedGame& saved) {
        const auto pending = mirror->saveInfo.find(key);
        // Confirms only the value that was written. If 5 is being committed while 7 is saved, the
        // pending 7 differs from 5 and stays, and `EndWrite` then sends it. After a failure the
        // entry also stays, for a later `Send` or the next run.
        if (status == CloudStatus::Success && saved && pending != mirror->saveInfo.end() && pending->second == value) {
            Confirm(key);
        }
        EndWrite(key);
    });
}

void Send(const std::string& key) {
    const auto [write, isFirst] = mirror->underWay.try_emplace(key, false);
    if (!isFirst) {
        write->second = true;
        return;
    }
    GamesService::Current().Open(key, [key](CloudStatus status, const OpenedGame& game) {
        // The pending values may have been dropped while the game was opening; without this test
        // `operator[]` would add an empty entry and commit it. The value is read only now, so a
        // save made in the meantime is included.
        if (status == CloudStatus::Success && game && mirror->saveInfo.contains(key)) {
            Commit(*game, mirror->saveInfo[key]);
        } else {
            EndWrite(key);
        }
    });
}

void Read(const SavedGame& game) {
    GamesService::Current().Read(game, [key = game.name](CloudStatus status, const std::optional<std::string>& data) {
        Log::Info("SavedGameOpenedRead  {} status {}", key, ToString(status));
        // Stored before the event is raised, because the listener may copy the downloaded values
        // as soon as the last key is announced.
        if (status == CloudStatus::Success && data) mirror->loadData[key] = *data;
        GooglePlayController::ReadKey.Raise(key, status == CloudStatus::Success);
    });
}

void OpenAndRead(const std::string& key, int attemptsLeft) {
    GamesService::Current().Open(key, [key, attemptsLeft](CloudStatus status, const OpenedGame& game) {
        // Retries only when no game came back, three attempts in all. A game that comes with
        // another status is reported as failed at once. Each chain of attempts ends in a single
        // `ReadKey`, on which the progress count relies.
        if (!game && attemptsLeft > 1) {
            OpenAndRead(key, attemptsLeft - 1);
        } else if (game && status == CloudStatus::Success) {
            Read(*game);
        } else {
            GooglePlayController::ReadKey.Raise(key, false);
        }
    });
}

}  // namespace

REGISTER_COMPONENT(GooglePlayController);

void GooglePlayController::OnCreate() {
    Object().KeepAcrossScenes();
}

void GooglePlayController::OnStart() {
    GamesService::Current().SignIn([](bool success) {
        // Set before the event, since its listeners call `LoadAllFromCloud` and `BeginSending`,
        // which both test it.
        mirror->isAutorization = success;
        OnAuthorizationSuccess.Raise(success);
    });
}

bool GooglePlayController::IsAutorization() {
    return mirror->isAutorization;
}

void GooglePlayController::SaveToCloud(const std::string& key, const std::string& value) {
    mirror->saveInfo[key] = value;
    // Recorded before sending, so that a write the service never confirms is still pending.
    StorePending();
    if (mirror->isSending) Send(key);
}

void GooglePlayController::BeginSending() {
    mirror->isSending = IsAutorization();
}

void GooglePlayController::SendPending() {
    if (!mirror->isSending) return;
    for (const auto& [key, value] : mirror->saveInfo) Send(key);
}

void GooglePlayController::DropPending() {
    mirror->saveInfo.clear();
    StorePending();
}

std::string GooglePlayController::SaveData() {
    std::string text;
    for (const auto& [key, value] : mirror->saveInfo) {
        text.append(key).append(AFTER_KEY).append(value).append(AFTER_VALUE);
    }
    return text;
}

void GooglePlayController::LoadAllFromCloud() {
    // Without a sign-in neither event is raised, so a caller that waits for the list must be
    // signed in.
    if (!IsAutorization()) return;
    OnStartLoadFromCloud.Raise();
    GamesService::Current().FetchAll(
        [](CloudStatus status, const std::vector<SavedGame>& games) { OnLoadedAllFromCloud.Raise(status, games); });
}

void GooglePlayController::ReadAllFromCloud(const std::vector<SavedGame>& games) {
    for (const SavedGame& game : games) LoadFromCloud(game.name);
}

void GooglePlayController::LoadFromCloud(const std::string& key) {
    // Likewise raises no `ReadKey` without a sign-in.
    if (IsAutorization()) OpenAndRead(key, OPEN_ATTEMPTS);
}

void GooglePlayController::DeleteKey(const std::string& key) {
    if (!IsAutorization()) return;
    GamesService::Current().Open(key, [](CloudStatus status, const OpenedGame& game) {
        if (status == CloudStatus::Success && game) GamesService::Current().Delete(*game);
    });
}

void GooglePlayController::ClearDataFromCloud() {
    if (!IsAutorization()) return;
    GamesService::Current().FetchAll([](CloudStatus, const std::vector<SavedGame>& games) {
        for (const SavedGame& game : games) {
            Log::Info("Loading game progress from the cloud {}", game.name);
            DeleteKey(game.name);
        }
    });
}

bool GooglePlayController::HasKey(const std::string& key) {
    return mirror->loadData.contains(key);
}

bool GooglePlayController::HasDownloaded() {
    return !mirror->loadData.empty();
}

std::string GooglePlayController::GetValue(const std::string& key) {
    // The test keeps `operator[]` from adding an empty entry, which would make `HasKey` and
    // `HasDownloaded` true. A missing key and an empty value both give an empty string; `HasKey`
    // tells them apart.
    return HasKey(key) ? mirror->loadData[key] : std::string();
}
