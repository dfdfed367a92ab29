/*
 * Plays whole runs of the game against a cloud that is one SQLite file per account in a temporary
 * folder, and checks whether the local save, the pending writes or the cloud decides after
 * restarts, failures and account changes. Settings name the account and the cloud folder, so they
 * are written before a launch. Tests then seed or read the cloud files directly, while host
 * requests can be failed, stalled or reordered to hit one moment of a download or a commit.
 */
#include "core/Storage.h"
#include "core/localization/LocalizationManager.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "platform/device/Database.h"
#include "tests/play/PlayTest.h"

namespace {

using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;
using SavedGames = std::map<std::string, std::string>;

class CloudTest : public PlayTest {
protected:
    void SetUp() override { UseAccount("ann"); }
    void UseAccount(const std::string& account) {
        WriteSettings(Json::Object().Set("account", account).Set("cloudFolder", _cloud.Path().string()).ToString());
    }

    // Creates the table when it is not there, so a test can read or fill the cloud of an account
    // that the game has never sent anything to.
    Database CloudOf(const std::string& account) const {
        Database database(_cloud.Path() / (account + ".db"));
        database.Run("CREATE TABLE IF NOT EXISTS saved_games(name TEXT PRIMARY KEY, data BLOB NOT NULL)");
        return database;
    }
    SavedGames Cloud(const std::string& account = "ann") const {
        SavedGames games;
        for (const auto& row : CloudOf(account).Run("SELECT name, data FROM saved_games")) games[row[0]] = row[1];
        return games;
    }
    // Replaces the named entries and leaves the others, as a second device that had written just
    // these would.
    void PutInCloud(const SavedGames& games) const {
        for (const auto& [name, data] : games) {
            CloudOf("ann").Run("INSERT OR REPLACE INTO saved_games VALUES(?, ?)", {name, data});
        }
    }
    // The writes that the cloud has not confirmed yet, as one string: each is the key, then *$@,
    // the value and ^%@.
    std::string Pending() const { return Stored("KEY_SAVE_DATA").value_or(""); }

private:
    TempFolder _cloud;
};

TEST_F(CloudTest, ASecondInstallationOfTheAccountDownloadsTheGarden) {
    LaunchToRoom();
    MarketController::Grant("Begonia");
    EnterGiftCode("welcome");
    const int gold = MoneyController::GetCountMoney(MoneyType::Gold);
    Quit();
    EXPECT_THAT(Pending(), IsEmpty());

    // Deletes everything local, while the cloud lives in a folder of its own. What the next launch
    // shows can therefore have come only from the download.
    std::filesystem::remove_all(DataFolder());
    UseAccount("ann");
    Launch();
    PassSlideshow();
    WaitAndTap("PrivacyAccept");
    Back();
    Run(3);
    EXPECT_TRUE(Sees("Welcome back, ann!")) << "only OK answers the question";
    GoToRoom();
    EXPECT_EQ(MoneyController::GetCountMoney(MoneyType::Gold), gold);
    EXPECT_EQ(InventoryController::instance->GetFlowers().size(), 1u);
    // The code is refused as already used, so used codes travel with the garden as well.
    EnterGiftCode("welcome");
    ExpectMessage("Enter_Code_Repeate");
}

TEST_F(CloudTest, AGardenThatTheCloudBringsBackIsNotToldAsLost) {
    LaunchToRoom();
    MarketController::Grant("Begonia");
    const int gold = MoneyController::GetCountMoney(MoneyType::Gold);
    Quit();
    // The log and the backup go too. With either left, the garden might return from the disk and
    // the test would say nothing about the cloud.
    ReplaceFile(DataFolder() / "preferences.db", "damaged beyond reading");
    for (const char* file : {"preferences.db-wal", "preferences.backup.db"})
        std::filesystem::remove(DataFolder() / file);

    Launch();
    GoToRoom();
    EXPECT_EQ(MoneyController::GetCountMoney(MoneyType::Gold), gold);
    EXPECT_TRUE(RunUntil([] { return Sees(LocalizationManager::Get("Save_FromCloud")); }, 2));
    EXPECT_FALSE(Sees(LocalizationManager::Get("Save_Lost")));
}

TEST_F(CloudTest, ADownloadIsStoredWholeWithItsAccountAndReplacesThePendingWrites) {
    PutInCloud({{"never read", "Роза"}, {"score", "2"}});
    Store("KEY_PRIVACY_POLICY", "1");
    Store("KEY_SAVE_DATA", "score*$@1^%@");
    Launch();
    PassSlideshow();
    Run(1);
    // Two failed attempts to open must not end the download; it still has to finish within the
    // wait below.
    Requests().Fail(HostCall::Open, 2);
    const int commits = Commits();
    WaitAndTap("MessageOk");
    ASSERT_TRUE(RunUntil([this] { return Stored("KEY_LAST_USER") == "ann"; }));
    // Exactly one commit holds the downloaded values, the account and the removal of the old
    // pending writes. A kill at any moment then leaves either all of them or none.
    EXPECT_EQ(Commits(), commits + 1);
    Kill();
    EXPECT_EQ(Stored("never read"), "Роза");

    LaunchToRoom();
    // The stored account matches, so nothing is downloaded again. The old pending score of 1 is
    // gone too, or it would have overwritten the 2 in the cloud.
    EXPECT_EQ(Requests().Requested(HostCall::FetchAll), 0);
    EXPECT_EQ(Cloud()["score"], "2");
}

TEST_F(CloudTest, AfterAFailedDownloadNothingIsUsedAndNothingIsSent) {
    // Two entries, so that a download which got only one of them through would be noticed.
    const SavedGames saved{{"a", "cloud"}, {"b", "cloud"}};
    PutInCloud(saved);
    for (const auto& failure : {std::pair{HostCall::FetchAll, 1}, {HostCall::Read, 1}, {HostCall::Open, INT_MAX}}) {
        SCOPED_TRACE(EnumName(failure.first));
        // Set through the hook because the download happens inside LaunchToRoom, which leaves no
        // later chance to make it fail.
        beforeStart = [&] { Requests().Fail(failure.first, failure.second); };
        LaunchToRoom();
        Requests().Fail(failure.first, 0);
        EXPECT_FALSE(Storage::HasKey("a") || Storage::HasKey("b"));
        Storage::Set("score", 1, true, true);
        Run(1);
        Quit();
        // With no account recorded, the save does not count as downloaded, and the new score waits
        // in the pending writes instead of reaching the cloud.
        EXPECT_EQ(Stored("KEY_LAST_USER"), std::nullopt);
        EXPECT_EQ(Cloud(), saved);
        EXPECT_THAT(Pending(), HasSubstr("score*$@1^%@"));
    }
}

TEST_F(CloudTest, WritesOfSeveralOfflineRunsAreSentOnceWhenTheAccountIsBack) {
    LaunchToRoom();
    UseAccount("");
    for (const char* key : {"first", "second"}) {
        ReturnAfter();
        Storage::Set(key, 1, true, true);
        Storage::Set(key, 2, true, true);
    }
    UseAccount("ann");
    ReturnAfter();
    EXPECT_EQ(Cloud()["first"], "2");
    EXPECT_EQ(Cloud()["second"], "2");

    // Had the sent writes stayed pending, this launch would send "2" again over the newer value of
    // the other device.
    Kill();
    PutInCloud({{"first", "newer, from another device"}});
    LaunchToRoom();
    EXPECT_EQ(Cloud()["first"], "newer, from another device");
}

TEST_F(CloudTest, AValueWrittenDuringACommitStaysPendingAndLandsLast) {
    LaunchToRoom();
    Requests().Stall(HostCall::Commit);
    for (const int score : {1, 2}) {
        Storage::Set("score", score, true, true);
        RunFrames(3);
    }
    // Were both commits on their way at once, the reversed order would land 2 first and 1 last.
    Requests().Reverse();
    Requests().Release(HostCall::Commit);
    RunFrames();
    // The commit that finishes here carried 1. Its success must not clear the entry, which by now
    // holds 2.
    EXPECT_THAT(Pending(), HasSubstr("score*$@2^%@"));
    RunFrames(5);
    EXPECT_EQ(Cloud()["score"], "2");
    EXPECT_THAT(Pending(), Not(HasSubstr("score")));

    Requests().Fail(HostCall::Commit, 1);
    Storage::Set("score", 3, true, true);
    RunFrames(5);
    EXPECT_THAT(Pending(), HasSubstr("score*$@3^%@"));
}

TEST_F(CloudTest, AnInstallationFillsAnEmptyCloudOnlyOnce) {
    UseAccount("");
    LaunchToRoom();
    MarketController::Grant("Begonia");
    Quit();
    Store("KEY_SAVE_DATA", "");
    // Stored past the controller, so that only a copy of the whole local save can take it to the
    // cloud.
    Store(MoneyController::KeyOf(MoneyType::Crab2022), "12");

    UseAccount("ann");
    LaunchToRoom();
    EXPECT_THAT(Cloud()[InventoryController::KEY_FOR_SAVE], HasSubstr("Begonia"));
    EXPECT_EQ(Cloud()["Begonia0"], Stored("Begonia0"));
    EXPECT_EQ(Cloud()[MoneyController::KeyOf(MoneyType::Crab2022)], "12") << "a currency that this run never used";
    EXPECT_EQ(Cloud()["KEY_TIME_FROM_FIRST_LOAD"], Stored("KEY_TIME_FROM_FIRST_LOAD"));

    UseAccount("bob");
    ReturnAfter();
    // The local garden was already given to ann, so bob's empty cloud must not receive it, and ann
    // stays the recorded owner.
    EXPECT_FALSE(Cloud("bob").contains("KEY_TIME_FROM_FIRST_LOAD"));
    EXPECT_EQ(Stored("KEY_LAST_USER"), "ann");
}

}  // namespace
