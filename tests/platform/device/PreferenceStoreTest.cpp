/*
 * Checks that saved values outlive kills, full disks, damaged or missing files and vanished
 * folders, and that the player is told the right thing once. Most tests drive a whole game: Save
 * marks values, the end of a frame commits them, and a pause or quit also renews the backup copy.
 * Some use a PreferenceStore directly to control each commit and copy. What reached the disk is
 * then compared with what the game remembers, and files set aside are checked for their old
 * content.
 */
#include "platform/device/PreferenceStore.h"

#include <sys/mount.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fmt/format.h>

#include <csignal>
#include <functional>
#include <thread>

#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Kind = SaveNotice::Kind;
using Values = std::map<std::string, std::string>;

/// A disk of its own, small enough to fill.
class SmallDisk {
public:
    // Mounting needs rights that the test run may lack. A failure is kept in _mounted, and the
    // test using the disk skips itself.
    explicit SmallDisk(const fs::path& path) : _path(path) {
        fs::create_directories(path);
        _mounted = mount("tmpfs", path.c_str(), "tmpfs", 0, "size=1m") == 0;
    }
    // A copy would unmount the same path a second time.
    SmallDisk(const SmallDisk&) = delete;
    SmallDisk& operator=(const SmallDisk&) = delete;
    ~SmallDisk() {
        // Detaching works even while files on the disk are still open.
        if (_mounted) umount2(_path.c_str(), MNT_DETACH);
    }
    explicit operator bool() const { return _mounted; }
    const fs::path& Path() const { return _path; }

    /// Takes the room on the disk, leaving about `bytes` of it.
    void Fill(std::size_t bytes) const {
        struct statvfs room {};
        statvfs(_path.c_str(), &room);
        // Free blocks are counted in units of f_frsize. The comparison below keeps the unsigned
        // subtraction from wrapping round when less is free than should be left.
        const std::size_t free = room.f_bavail * room.f_frsize;
        ReplaceFile(_path / "filler", std::string(free > bytes ? free - bytes : 0, 'f'));
    }
    void Empty() const { fs::remove(_path / "filler"); }

private:
    fs::path _path;
    bool _mounted = false;
};

class SavingTest : public GameTest {
protected:
    // Nothing is on disk when this returns: the commit comes at the end of the frame.
    static void Save(const std::string& key, const std::string& value) {
        Preferences::Set(key, value);
        Preferences::Save();
    }
    // The suffix reaches the files beside the store, such as SQLite's "-wal" log and the ones set
    // aside as ".damaged-1".
    fs::path File(const std::string& suffix = "") const { return DataFolder() / ("preferences.db" + suffix); }
    fs::path Copy(const std::string& suffix = "") const { return DataFolder() / ("preferences.backup.db" + suffix); }
    // Taking a notice removes it, so a second call returns nothing unless something new has
    // happened.
    static std::optional<Kind> Told() {
        const std::optional<SaveNotice> notice = Preferences::TakeNotice();
        return notice ? std::optional(notice->kind) : std::nullopt;
    }
    /// What a store file holds, read as another program would.
    static Values Read(const fs::path& file) {
        Values values;
        for (const auto& row : Database(file, Database::Access::Read).Run("SELECT key, value FROM preferences")) {
            values[row[0]] = row[1];
        }
        return values;
    }
    // Secure also writes the backup copy, and the store is closed on return, so a test can then
    // alter the files.
    void Plant(const fs::path& folder, const Values& values) const {
        PreferenceStore store(folder);
        for (const auto& [key, value] : values) store.Set(key, value);
        store.Secure();
    }
};

TEST_F(SavingTest, AFramesSavesAreOneCommitAtItsEnd) {
    // The length is given because the text contains a zero byte, which would otherwise end it: two
    // signs of three bytes each and three single bytes make 9.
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

    // Set without Save is not committed, though a frame ends after it. The later change of gold to
    // 0 is saved, but the kill comes before its frame ends, so 5 remains.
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
        // The child writes the same frame number under both keys until it is killed. Differing
        // values afterwards would mean that half a frame was kept.
        const pid_t child = fork();
        if (child == 0) {
            PreferenceStore store(DataFolder());
            for (int frame = reached + 1;; ++frame) {
                for (const char* key : {"price", "item"})
                    store.Set(key, std::to_string(frame) + std::string(9000, ' '));
                store.Save();
                // Every fifth frame renews the copy as well, so that kills can also strike during
                // that work.
                frame % 5 == 0 ? void(store.Secure()) : store.EndFrame(0);
            }
        }
        // The wait grows from 0 to 11.7 milliseconds over the rounds, which moves the kill from
        // the opening of the store into its later writes.
        std::this_thread::sleep_for(std::chrono::microseconds(round * 300));
        kill(child, SIGKILL);
        // The child must be gone before the parent opens the store, or it might still hold the
        // files.
        waitpid(child, nullptr, 0);

        PreferenceStore store(DataFolder());
        ASSERT_EQ(store.TakeNotice(), std::nullopt);
        ASSERT_TRUE(store.Get("price") == store.Get("item"));
        // The number may not fall below that of the round before, since those frames were already
        // read back from disk. stoi stops at the spaces that pad the value.
        ASSERT_GE(std::stoi(store.Get("price").value_or("0")), reached);
        reached = std::stoi(store.Get("price").value_or("0"));
    }
}

TEST_F(SavingTest, AFullDiskIsToldOnceAndTheCommitIsTriedAgain) {
    Store("gold", "1");
    LaunchScene();
    {
        // The disk is full until this scope ends. Several attempts to commit fail in it, yet there
        // is one notice and one message; meanwhile the game goes on with the new value in memory.
        const FullDisk full;
        Save("gold", "2");
        Run(5);
        Pause();
        Resume();
    }
    EXPECT_EQ(Stored("gold"), "1");
    EXPECT_EQ(Preferences::Get("gold"), "2");
    EXPECT_EQ(Told(), Kind::DiskFull);
    EXPECT_EQ(Told(), std::nullopt);
    EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("Cannot save the game")));
    EXPECT_TRUE(Preferences::Lasts({Kind::DiskFull}));

    Run(3);
    EXPECT_EQ(Stored("gold"), "2");
    EXPECT_FALSE(Preferences::Lasts({Kind::DiskFull})) << "the notice closes once saving works again";
}

TEST_F(SavingTest, OnASmallDiskEachShortageIsToldForWhatItStopsAndClosesWhenRoomComesBack) {
    const SmallDisk disk(DataFolder() / "disk");
    if (!disk) GTEST_SKIP() << "no small disk can be mounted here";
    PreferenceStore store(disk.Path());
    // Sixty values of 4000 bytes make about 240 KB, twice the 120 KB left free below, so a frame's
    // commit fits but a second whole copy does not.
    for (int key = 0; key < 60; ++key) store.Set(fmt::format("key{}", key), std::string(4000, 'g'));
    store.Secure();

    // Room for a frame's commit, but not for a new copy of the whole garden.
    disk.Fill(120 << 10);
    store.Set("gold", "1");
    store.Save();
    store.EndFrame(0);
    EXPECT_EQ(store.TakeNotice(), std::nullopt);
    // The commit already went through, so this shortage concerns the copy and gets a notice of its
    // own kind.
    store.Secure();
    const std::optional<SaveNotice> copy = store.TakeNotice();
    ASSERT_TRUE(copy);
    EXPECT_EQ(copy->kind, Kind::CopyNoRoom);
    disk.Empty();
    store.Set("gold", "2");
    store.Secure();
    EXPECT_FALSE(store.Lasts(*copy));
    EXPECT_EQ(Read(disk.Path() / "preferences.backup.db").at("gold"), "2");

    // No room at all: the commit waits, and goes through once there is room again.
    disk.Fill(0);
    store.Set("gold", "3");
    store.Save();
    store.EndFrame(0);
    const std::optional<SaveNotice> full = store.TakeNotice();
    ASSERT_TRUE(full);
    EXPECT_EQ(full->kind, Kind::DiskFull);
    disk.Empty();
    // Passing three seconds instead of none brings the waiting commit round again. No new Save is
    // needed.
    store.EndFrame(3);
    EXPECT_FALSE(store.Lasts(*full));
    EXPECT_EQ(store.Get("gold"), "3");
    TakeMessages();
}

TEST_F(SavingTest, AFullDiskIsNeverTakenForDamageNorAFailedQuitForSuccess) {
    Store("gold", "1");
    LaunchScene();
    Save("gold", "2");
    // Both flags start with the opposite of what is expected, so a step that was skipped cannot
    // pass.
    bool saved = true;
    bool refused = false;
    {
        const FullDisk full;
        saved = Game().App().Quit();
        Kill();
        // The restart is tried while the disk is still full. It must be refused outright: taking
        // the failure for damage would set a good store aside.
        try {
            Restart();
        } catch (const StartupError&) {
            refused = true;
        }
    }
    EXPECT_FALSE(saved);
    EXPECT_TRUE(refused);
    // With room again the old value is back and no notice appears. The 2 was never committed,
    // which is what the failed quit reported.
    Restart();
    EXPECT_EQ(Preferences::Get("gold"), "1");
    EXPECT_EQ(Told(), std::nullopt);
}

TEST_F(SavingTest, ADamagedStoreIsSetAsideAndTheCopyUsed) {
    Store("gold", std::string(20000, '7'));
    const std::string good = *ReadWholeFile(File());
    // The damages are a foreign text, an empty file, the first half of the store, and a store of
    // full length with 8192 bytes overwritten after the first 4096, so that its start still looks
    // right.
    const std::vector<std::string> damages{"not a database at all", "", good.substr(0, good.size() / 2),
                                           std::string(good).replace(4096, 8192, 8192, 'x')};
    int number = 0;
    for (const std::string& damaged : damages) {
        // The number also names the file set aside in this round, from ".damaged-1" to
        // ".damaged-4", as earlier ones are not overwritten.
        SCOPED_TRACE(++number);
        ReplaceFile(File(), damaged);
        LaunchScene();
        EXPECT_TRUE(Preferences::Get("gold") == std::string(20000, '7'));
        EXPECT_EQ(Told(), Kind::RestoredFromCopy);
        EXPECT_THAT(TakeMessages(), ElementsAre(HasSubstr("damaged")));
        EXPECT_TRUE(ReadWholeFile(File(".damaged-" + std::to_string(number))) == damaged);
        // The restored store is sound, so the second start has nothing to tell.
        Restart();
        EXPECT_EQ(Told(), std::nullopt);
        Quit();
    }
}

TEST_F(SavingTest, WithNoGoodCopyItStartsAfreshAndKeepsBothFiles) {
    Store("gold", "1");
    // Neither file can be read, so there is nothing to restore. Both are kept under new names, in
    // case something can still be saved from them.
    ReplaceFile(File(), "broken store");
    ReplaceFile(DataFolder() / "preferences.backup.db", "broken copy");
    LaunchScene();
    EXPECT_EQ(Preferences::Get("gold"), std::nullopt);
    EXPECT_EQ(Told(), Kind::StartedAfresh);
    EXPECT_EQ(ReadWholeFile(File(".damaged-1")), "broken store");
    EXPECT_EQ(ReadWholeFile(DataFolder() / "preferences.backup.db.damaged-1"), "broken copy");
}

TEST_F(SavingTest, AStoreThatIsMissingOrHoldsNothingGivesWayToItsCopy) {
    // The log and shared memory files go too, since SQLite could otherwise pair them with whatever
    // takes the store's place.
    const auto remove = [](const fs::path& file) {
        for (const char* part : {"", "-wal", "-shm"}) fs::remove(file.string() + part);
    };
    // The last loss is a valid database without a single row. That too counts as a loss when the
    // copy still holds values.
    const std::pair<const char*, std::function<void(const fs::path&)>> losses[] = {
        {"deleted", remove},
        {"a link to nothing", [&](const fs::path& file) { remove(file), fs::create_symlink("/nowhere/garden", file); }},
        {"a folder", [&](const fs::path& file) { remove(file), fs::create_directories(file / "inside"); }},
        {"a link to a device", [&](const fs::path& file) { remove(file), fs::create_symlink("/dev/null", file); }},
        {"emptied", [](const fs::path& file) { Database(file).Run("DELETE FROM preferences"); }},
    };
    Store("gold", "7");
    for (const auto& [loss, make] : losses) {
        SCOPED_TRACE(loss);
        make(File());
        LaunchScene();
        EXPECT_EQ(Preferences::Get("gold"), "7");
        EXPECT_EQ(Told(), Kind::RestoredFromCopy);
        // No half-made store may stay behind after the copy is put in place.
        EXPECT_FALSE(fs::exists(File(".new")));
        Quit();
        EXPECT_EQ(Read(File()).at("gold"), "7");
        EXPECT_EQ(Read(Copy()).at("gold"), "7");
    }
    // The deleted store left nothing to set aside, so the link of the second round has number 1
    // and the folder of the third number 2.
    EXPECT_TRUE(fs::is_directory(File(".damaged-2") / "inside")) << "what stood in the store's place is kept";
    EXPECT_EQ(fs::read_symlink(File(".damaged-1")), "/nowhere/garden");
}

TEST_F(SavingTest, ACopyIsRenewedOnlyFromItsOwnGardenFurtherOn) {
    const TempFolder elsewhere;
    Plant(elsewhere.Path(), {{"gold", "100"}});
    Store("gold", "7");

    // Another garden's store in this one's place: it is played, and this garden's copy is kept.
    for (const char* part : {"", "-wal", "-shm"}) fs::remove(File(part));
    fs::copy_file(elsewhere / "preferences.db", File());
    LaunchScene();
    EXPECT_EQ(Preferences::Get("gold"), "100");
    const std::optional<SaveNotice> notice = Preferences::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Kind::OtherSetAside);
    EXPECT_EQ(notice->place, Copy(".other-1").string());
    Quit();
    EXPECT_EQ(Read(Copy(".other-1")).at("gold"), "7");
    // Once the old copy has been moved out of the way, the copy belongs to the garden now being
    // played.
    EXPECT_EQ(Read(Copy()).at("gold"), "100");

    // A store behind its own copy, as when its log is lost, gives way to the copy.
    const std::string behind = *ReadWholeFile(File());
    Store("gold", "101");
    fs::remove(File("-wal"));
    // The store goes back to gold 100 while its copy already has 101. Both are of the same garden,
    // so the one further on wins.
    ReplaceFile(File(), behind);
    LaunchScene();
    EXPECT_EQ(Preferences::Get("gold"), "101");
    EXPECT_EQ(Told(), Kind::RestoredFromCopy);
    EXPECT_EQ(Read(File(".damaged-1")).at("gold"), "100");
}

TEST_F(SavingTest, WithNoCopyEveryRowThatStillReadsIsKept) {
    Values garden;
    // Keys of equal width make every search for "key150" land on a whole key. The short values
    // pack many rows into the first pages, and the long ones spread the rest over more of them.
    for (int row = 0; row < 300; ++row) garden[fmt::format("key{:03}", row)] = std::string(row < 45 ? 8 : 400, 'v');
    // The header of a page of the index alone, where every row still reads, and of a leaf amid the table's rows.
    // A row's key is followed by its value in the table, and by its row's number in the index.
    for (const auto& [inIndex, rowsAtLeast] : {std::pair{true, 300}, {false, 280}}) {
        SCOPED_TRACE(inIndex ? "index" : "table");
        Plant(DataFolder(), garden);
        // Without the copy, the values can come from the damaged file alone.
        fs::remove(Copy());
        std::string bytes = *ReadWholeFile(File());
        std::size_t found = bytes.find("key150");
        while ((bytes.at(found + 6) == 'v') == inIndex) found = bytes.find("key150", found + 1);
        // Dividing by the page size of 4096 gives the page that holds the key. Flipping bits in
        // its first 8 bytes spoils the header but leaves the rows themselves untouched.
        const std::size_t page = found / 4096;
        for (std::size_t at = 0; at < 8; ++at) bytes[page * 4096 + at] ^= 0x5A;
        ReplaceFile(File(), bytes);

        LaunchScene();
        EXPECT_EQ(Told(), Kind::Repaired);
        int kept = 0;
        for (const auto& [key, value] : garden) kept += Preferences::Get(key) == value;
        EXPECT_GE(kept, rowsAtLeast);
        // For the index the bound of 301 lets all 300 rows pass. For the table at least one row
        // must be lost, or the damage missed its mark.
        EXPECT_LT(kept, inIndex ? 301 : 300) << "the damage must reach rows of the table";
        Quit();
        EXPECT_TRUE(ReadWholeFile(File(".damaged-1")) == bytes);
        // Removing both files lets the second pass start with an empty folder and find its own
        // ".damaged-1".
        for (const fs::path& file : {File(), File(".damaged-1")}) fs::remove(file);
    }
}

TEST_F(SavingTest, AFolderTakenAwayUnderTheGameIsWrittenAnew) {
    const fs::path moved = DataFolder().string() + "-moved";
    LaunchScene();
    Save("gold", "1");
    Save("item", "kept");
    RunFrames();
    const std::pair<const char*, std::function<void()>> ways[] = {
        {"renamed", [&] { fs::rename(DataFolder(), moved); }},
        {"deleted", [&] { fs::remove_all(DataFolder()); }},
    };
    int gold = 1;
    for (const auto& [way, takeAway] : ways) {
        SCOPED_TRACE(way);
        takeAway();
        // Gold alone changes here, yet item must be in the new file too: the whole garden is
        // written from memory, not just the latest change.
        Save("gold", std::to_string(++gold));
        RunFrames();
        EXPECT_EQ(Stored("gold"), std::to_string(gold));
        EXPECT_EQ(Stored("item"), "kept");
        EXPECT_EQ(Told(), std::nullopt);
    }
    EXPECT_EQ(Read(moved / "preferences.db").at("gold"), "1") << "the folder taken away keeps what it had";
    fs::remove_all(moved);

    // Where no folder can be made, the player is told why, and saving resumes once it can.
    fs::remove_all(DataFolder());
    // A file with the folder's name keeps the folder from being made, so the commit fails for a
    // reason other than space.
    ReplaceFile(DataFolder(), "in the way");
    Save("gold", "9");
    RunFrames();
    const std::optional<SaveNotice> notice = Preferences::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Kind::CommitRefused);
    fs::remove(DataFolder());
    Run(3);
    EXPECT_FALSE(Preferences::Lasts(*notice));
    Quit();
    Restart();
    EXPECT_EQ(Preferences::Get("gold"), "9");
    EXPECT_EQ(Preferences::Get("item"), "kept");
}

TEST_F(SavingTest, EveryRefusalNamesItsOwnCause) {
    Store("gold", "1");
    // A view in the table's place reads, but could never be written: it is damage.
    {
        // The inner scope closes the database before the game opens it.
        Database store(File());
        store.Run("ALTER TABLE preferences RENAME TO kept");
        store.Run("CREATE VIEW preferences AS SELECT * FROM kept");
    }
    LaunchScene();
    EXPECT_EQ(Told(), Kind::RestoredFromCopy);
    EXPECT_EQ(Preferences::Get("gold"), "1");

    // A second connection plants a trigger that makes each insert fail while the game runs. Once
    // it is dropped, the waiting commit goes through without another Save.
    Database rival(File());
    rival.Run("CREATE TRIGGER refuse BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'refused'); END");
    Save("gold", "2");
    RunFrames();
    EXPECT_EQ(Told(), Kind::CommitRefused) << "a refusal that is not for space must not ask about space";
    rival.Run("DROP TRIGGER refuse");
    Run(3);
    EXPECT_EQ(Stored("gold"), "2");

    // A copy that cannot be renewed is told, and forgotten once it is renewed.
    fs::create_directories(Copy(".new") / "in the way");
    Save("gold", "3");
    Pause();
    Resume();
    const std::optional<SaveNotice> notice = Preferences::TakeNotice();
    ASSERT_TRUE(notice);
    EXPECT_EQ(notice->kind, Kind::CopyNotRenewed);
    EXPECT_TRUE(Preferences::Lasts(*notice));
    fs::remove_all(Copy(".new"));
    // The second pause renews the copy, which ends the notice and brings gold 3 into the copy.
    Pause();
    Resume();
    EXPECT_FALSE(Preferences::Lasts(*notice));
    EXPECT_EQ(Read(Copy()).at("gold"), "3");
    TakeMessages();
}

TEST_F(SavingTest, AFileWithOnlyTheTableIsAValidStore) {
    {
        Database written(File());
        written.Run("CREATE TABLE preferences(key TEXT PRIMARY KEY, value TEXT NOT NULL)");
        // The number goes into a TEXT column, where SQLite turns it into the text "12". A store
        // made by hand, with no more than this table, opens without any notice.
        written.Run("INSERT INTO preferences VALUES('gold', 12)");
    }
    LaunchScene();
    EXPECT_EQ(Preferences::Get("gold"), "12");
    EXPECT_EQ(Told(), std::nullopt);
}

TEST_F(SavingTest, ASecondGameOnTheFolderIsRefusedAndTheFirstPlaysOn) {
    LaunchScene();
    // The first game is still running in this same process, so the refusal must work within one
    // process as well. A save afterwards shows that the attempt did not disturb it.
    EXPECT_THAT([&] { Application second(Hardware(), DataFolder()); },
                ThrowsMessage<StartupError>(HasSubstr("already running")));
    Save("gold", "3");
    RunFrames();
    EXPECT_EQ(Stored("gold"), "3");
}

TEST_F(SavingTest, AReadOnlyFolderIsRefused) {
    Store("gold", "1");
    // The folder can be read and entered but not written to.
    fs::permissions(DataFolder(), fs::perms(0555));
    const auto launchAsNobody = [&] {
        // Permissions do not bind root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        // This runs in the child process of the EXPECT_EXIT below, so giving up root does not
        // affect the other tests. Exit code 2 marks a failed change of user, apart from the 1 of
        // the expected refusal.
        try {
            Application refused(Hardware(), DataFolder());
        } catch (const StartupError& error) {
            // The exit check compares its pattern with what the child wrote to stderr.
            std::fputs(error.what(), stderr);
            _exit(1);
        }
    };
    EXPECT_EXIT(launchAsNobody(), testing::ExitedWithCode(1), "Cannot save the game in .*: Permission denied");
    // Write access must return before the folder can be used or cleared again.
    fs::permissions(DataFolder(), fs::perms::owner_all);
    EXPECT_EQ(Stored("gold"), "1");
}

}  // namespace
