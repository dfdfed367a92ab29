/*
 * Listens to three events of `GooglePlayController` and carries the sign-in through to
 * `FirstLoading::EndAuthorization`. `CheckLastUser` handles a failed sign-in and the known account
 * at once; for another account it asks for the list of saved games. A list with entries leads to
 * `OfferDownload`, then one `ReadKey` for each game, and `AcceptLoadNewUser` when the last has
 * arrived. An empty list leads to `MergeData`, unless that was done before.
 */
#include "services/cloud/GoogleAuthorizationCheck.h"

#include "core/Storage.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "core/startup/FirstLoading.h"
#include "economy/wallet/MoneyController.h"
#include "services/cloud/GooglePlayController.h"
#include "services/cloud/GoogleSynchronize.h"
#include "ui/windows/WindowsMessageUI.h"

namespace {

void ShowStatus(const std::string& textKey) {
    GoogleSynchronize::instance->SetStatus(LocalizationManager::Get(textKey));
}

}  // namespace

REGISTER_COMPONENT(GoogleAuthorizationCheck);

void GoogleAuthorizationCheck::OnCreate() {
    GooglePlayController::OnAuthorizationSuccess.Add(this, &GoogleAuthorizationCheck::CheckLastUser);
    GooglePlayController::OnLoadedAllFromCloud.Add(this, &GoogleAuthorizationCheck::OnLoadedAllFromCloud);
    GooglePlayController::ReadKey.Add(this, &GoogleAuthorizationCheck::ReadKey);
}

void GoogleAuthorizationCheck::CheckLastUser(bool success) {
    const std::optional<LocalUser> user = GamesService::Current().User();
    if (!success) {
        FirstLoading::EndAuthorization();
    } else if (!user || user->id.empty()) {
        WindowsMessageUI::instance->ShowText(user ? "имя пустое" : "Локальный юзер нулевой");
        FirstLoading::EndAuthorization();
    } else if (user->id == Storage::Get<std::string>(KEY_LAST_USER)) {
        // Sending has to begin first, since `SendPending` does nothing until then.
        GooglePlayController::BeginSending();
        GooglePlayController::SendPending();
        FirstLoading::EndAuthorization();
    } else {
        GoogleSynchronize::instance->ActivateProgress(false);
        GoogleSynchronize::instance->ActivateStatus(true);
        ShowStatus("Load_data");
        GooglePlayController::LoadAllFromCloud();
    }
}

void GoogleAuthorizationCheck::OnLoadedAllFromCloud(CloudStatus status, const std::vector<SavedGame>& games) {
    if (status != CloudStatus::Success) {
        GoOnWithoutDownload();
    } else if (!games.empty()) {
        _savedGames = games;
        OfferDownload();
    } else {
        GooglePlayController::BeginSending();
        // Runs after `BeginSending`, because the writes made by `MergeData` would otherwise only
        // be recorded as pending.
        if (Storage::Get<int>(KEY_MERG_DATA) == 0) MergeData();
        GoogleSynchronize::instance->ActivateStatus(false);
        FirstLoading::EndAuthorization();
    }
}

void GoogleAuthorizationCheck::OfferDownload() {
    // The names are noted before any read starts, as `ReadKey` ignores a key that is not in this
    // set.
    for (const SavedGame& game : _savedGames) _listTryLoadFromCloud.insert(game.name);
    ShowStatus("Accept_data");
    GoogleSynchronize::instance->SetProgress(0);
    GoogleSynchronize::instance->ActivateProgress(true);
    // `value()` would throw without a user; `CheckLastUser` has already turned that case away
    // before the list was requested.
    const std::string account = GamesService::Current().User().value().displayName;
    WindowsMessageUI::instance->ShowText(LocalizationManager::Format("Log_in", account),
                                         [games = _savedGames] { GooglePlayController::ReadAllFromCloud(games); });
}

void GoogleAuthorizationCheck::ReadKey(const std::string& key, bool success) {
    // Skips reads that this download is not waiting for, including answers that arrive after a
    // failure has emptied the set.
    if (_listTryLoadFromCloud.erase(key) == 0) return;
    if (!success) {
        // One failed read ends the whole download. Nothing has been copied to `Storage` yet, so
        // the local values are still as they were.
        _listTryLoadFromCloud.clear();
        GoOnWithoutDownload();
        return;
    }
    const auto left = static_cast<float>(_listTryLoadFromCloud.size());
    // With four games and one still to come, progress is 1 - 1 / 4 = 0.75.
    GoogleSynchronize::instance->SetProgress(1 - left / static_cast<float>(_savedGames.size()));
    if (_listTryLoadFromCloud.empty()) AcceptLoadNewUser();
}

void GoogleAuthorizationCheck::AcceptLoadNewUser() {
    for (const SavedGame& game : _savedGames) {
        // A read can succeed without data, and then no value was kept under that name; the local
        // one stays.
        if (!GooglePlayController::HasKey(game.name)) continue;
        Storage::Set(game.name, GooglePlayController::GetValue(game.name), false, false);
    }
    // What is still pending dates from before the download. It is dropped before sending begins,
    // so that it cannot be written over the save of this account.
    GooglePlayController::DropPending();
    SetNewUser();
    Storage::ClearAll();
    GooglePlayController::BeginSending();
    ShowStatus("Load_End");
    FirstLoading::EndAuthorization();
}

// Sending never begins in this run: it would overwrite a save that was not loaded.
void GoogleAuthorizationCheck::GoOnWithoutDownload() {
    GoogleSynchronize::instance->ActivateProgress(false);
    ShowStatus("Load_Failed");
    FirstLoading::EndAuthorization();
}

void GoogleAuthorizationCheck::MergeData() {
    *_needMerge = true;
    GooglePlayController::SendPending();
    MoneyController::SaveMoney();
    for (const char* key :
         {TimerSystem::KEY_TIME_FROM_FIRST_LOAD, TimerSystem::KEY_TIME_FROM_LAST_OPEN, TimerSystem::START_PLAY_TIME}) {
        GooglePlayController::SaveToCloud(key, Record::ToText(Storage::Get<int>(key)));
    }
    SetNewUser();
    Storage::Set(KEY_MERG_DATA, 1, true, false);
}

void GoogleAuthorizationCheck::SetNewUser() {
    Storage::Set(KEY_LAST_USER, GamesService::Current().User().value().id, true, false);
}
