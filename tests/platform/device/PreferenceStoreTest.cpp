#include "platform/device/PreferenceStore.h"

#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <thread>

#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;

class SavingTest : public GameTest {
protected:
    static void Save(const std::string& key, const std::string& value) {
        Preferences::Set(key, value);
        Preferences::Save();
    }
    fs::path File(const std::string& suffix = "") const { return DataFolder() / ("preferences.db" + suffix); }
};

TEST_F(SavingTest, AFramesSavesAreOneCommitAtItsEnd) {
    const std::string odd("№√\0'\n", 9);
    LaunchScene();
    Save("gold", "5");
    Save("item", odd);
    Save("empty", "");
    EXPECT_EQ(Stored("gold"), std::nullopt);
    RunFrames();
    EXPECT_EQ(Commits(), 1);

    Save("gold", "5");
    RunFrames();
    EXPECT_EQ(Commits(), 1) << "an unchanged value costs no commit";

    Preferences::Set("unsaved", "1");
    RunFrames();
    Save("gold", "0");
    Kill();
    Restart();
    EXPECT_EQ(Preferences::Get("gold"), "5");
    EXPECT_EQ(Preferences::Get("item"), odd);
    EXPECT_EQ(Preferences::Get("empty"), "");
    EXPECT_EQ(Preferences::Get("unsaved"), std::nullopt);
}

TEST_F(SavingTest, KilledAtAnyMomentItKeepsWholeFramesOnly) {
    int reached = 0;
    for (int round = 0; round < 40; ++round) {
        const pid_t child = fork();
        if (child == 0) {
            PreferenceStore store(DataFolder());
            for (int frame = reached + 1;; ++frame) {
                for (const char* key : {"price", "item"})
                    store.Set(key, std::to_string(frame) + std::string(9000, ' '));
                store.Save();
                frame % 5 == 0 ? void(store.Secure()) : store.EndFrame(0);
            }
        }
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        kill(child, SIGKILL);
        waitpid(child, nullptr, 0);

        PreferenceStore store(DataFolder());
        ASSERT_EQ(store.TakeNotice(), std::nullopt);
        ASSERT_TRUE(store.Get("price") == store.Get("item"));
        ASSERT_GE(std::stoi(store.Get("price").value_or("0")), reached);
        reached = std::stoi(store.Get("price").value_or("0"));
    }
}

TEST_F(SavingTest, AFullDiskIsToldOnceAndTheCommitIsTriedAgain) {
    Store("gold", "1");
    LaunchScene();
    {
        const FullDisk full;
        Save("gold", "2");
        Run(5);
        Pause();
        Resume();
    }
    EXPECT_EQ(Stored("gold"), "1");
    EXPECT_EQ(Preferences::Get("gold"), "2");
    EXPECT_EQ(Preferences::TakeNotice(), SaveNotice::CommitFailed);
    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Cannot save the game")));

    Run(3);
    EXPECT_EQ(Stored("gold"), "2");
}

TEST_F(SavingTest, AFullDiskIsNeverTakenForDamageNorAFailedQuitForSuccess) {
    Store("gold", "1");
    LaunchScene();
    Save("gold", "2");
    bool saved = true;
    bool refused = false;
    {
        const FullDisk full;
        saved = Game().App().Quit();
        Kill();
        try {
            Restart();
        } catch (const StartupError&) {
            refused = true;
        }
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(refused);
    Restart();
    EXPECT_EQ(Preferences::Get("gold"), "1");
    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
}

TEST_F(SavingTest, ADamagedStoreIsSetAsideAndTheCopyUsed) {
    Store("gold", std::string(20000, '7'));
    const std::string good = *ReadWholeFile(File());
    const std::vector<std::string> damages{"not a database at all", "", good.substr(0, good.size() / 2),
                                           std::string(good).replace(4096, 8192, 8192, 'x')};
    int number = 0;
    for (const std::string& damaged : damages) {
        SCOPED_TRACE(++number);
        ReplaceFile(File(), damaged);
        LaunchScene();
        EXPECT_TRUE(Preferences::Get("gold") == std::string(20000, '7'));
        EXPECT_EQ(Preferences::TakeNotice(), SaveNotice::RestoredFromCopy);
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(ReadWholeFile(File(".damaged-" + std::to_string(number))) == damaged);
        Restart();
        EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
        Quit();
    }
}

TEST_F(SavingTest, WithNoGoodCopyItStartsAfreshAndKeepsBothFiles) {
    Store("gold", "1");
    ReplaceFile(File(), "broken store");
    ReplaceFile(DataFolder() / "preferences.backup.db", "broken copy");
    LaunchScene();
    EXPECT_EQ(Preferences::Get("gold"), std::nullopt);
    EXPECT_EQ(Preferences::TakeNotice(), SaveNotice::StartedAfresh);
    EXPECT_EQ(ReadWholeFile(File(".damaged-1")), "broken store");
    EXPECT_EQ(ReadWholeFile(DataFolder() / "preferences.backup.db.damaged-1"), "broken copy");
}

TEST_F(SavingTest, AFileWithOnlyTheTableIsAValidStore) {
    {
        Database written(File());
        written.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        written.Run("INSERT INTO preferences VALUES('gold', 12)");
    }
    LaunchScene();
    EXPECT_EQ(Preferences::Get("gold"), "12");
    EXPECT_EQ(Preferences::TakeNotice(), std::nullopt);
}

TEST_F(SavingTest, ASecondGameOnTheFolderIsRefusedAndTheFirstPlaysOn) {
    LaunchScene();
    EXPECT_THAT([&] { Application second(Hardware(), DataFolder()); },
                ThrowsMessage<StartupError>(HasSubstr("already running")));
    Save("gold", "3");
    RunFrames();
    EXPECT_EQ(Stored("gold"), "3");
}

TEST_F(SavingTest, AReadOnlyFolderIsRefused) {
    Store("gold", "1");
    fs::permissions(DataFolder(), fs::perms(0555));
    const auto launchAsNobody = [&] {
        // Permissions do not bind root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        try {
            Application refused(Hardware(), DataFolder());
        } catch (const StartupError& error) {
            std::fputs(error.what(), stderr);
            _exit(1);
        }
    };
    EXPECT_EXIT(launchAsNobody(), testing::ExitedWithCode(1), "Cannot save the game in .*: Permission denied");
    fs::permissions(DataFolder(), fs::perms::owner_all);
    EXPECT_EQ(Stored("gold"), "1");
}

}  // namespace
