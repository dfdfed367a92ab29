#include "core/startup/StartupNotice.h"

#include <unistd.h>

#include <map>

#include "platform/device/Device.h"
#include "platform/device/Files.h"
#include "tests/support/FullDisk.h"
#include "tests/support/GameTest.h"

namespace {

namespace fs = std::filesystem;
using Cause = StartupError::Cause;
using testing::HasSubstr;

constexpr const char* LANGUAGE_KEY = "LocalizationManager_CurrentLanguage";

/// Every file under a folder with a digest of what it holds.
std::map<std::string, std::size_t> Contents(const fs::path& folder) {
    std::map<std::string, std::size_t> contents;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(folder)) {
        const std::string name = fs::relative(entry.path(), folder).string();
        // The log's index holds nothing of the garden: SQLite rebuilds it from the log whenever a reader comes.
        if (entry.is_regular_file() && !name.ends_with("-shm"))
            contents[name] = std::hash<std::string>()(ReadWholeFile(entry.path()).value_or("?"));
    }
    return contents;
}

class StartupNoticeTest : public GameTest {
protected:
    /// Starts a game on the folder, which must be refused for `cause` and leave every file as it was, and answers
    /// what the player is told on a system that speaks `system`.
    std::string Refused(Cause cause, const std::string& system, bool onFullDisk = false) {
        const auto before = Contents(DataFolder());
        std::optional<std::string> told;
        try {
            std::optional<FullDisk> full;
            if (onFullDisk) full.emplace();
            const Application refused(Hardware(), DataFolder());
            ADD_FAILURE() << "the game started";
        } catch (const StartupError& error) {
            EXPECT_EQ(error.GetCause(), cause) << error.what();
            told = StartupNotice::Text(error, DataFolder(), system);
        }
        // SQLite may leave an empty log beside a store that it could not open; it holds nothing.
        auto after = Contents(DataFolder());
        std::erase_if(after,
                      [&](const auto& file) { return file.first.ends_with("-wal") && !before.contains(file.first); });
        EXPECT_EQ(after, before);
        return told.value_or("");
    }
};

TEST_F(StartupNoticeTest, ARefusedStartIsToldInTheGardensLanguageAndChangesNothing) {
    Store("gold", "7");
    Store(LANGUAGE_KEY, "2");
    LaunchScene();
    RunFrames();
    EXPECT_THAT(Refused(Cause::AlreadyRunning, "en"), HasSubstr("Игра уже открыта с этим садом."));
    Quit();

    WriteSettings("[1, 2]");
    EXPECT_THAT(Refused(Cause::BadSettings, "en"), HasSubstr((DataFolder() / "settings.json").string()));
    fs::remove(DataFolder() / "settings.json");
    fs::create_directory(DataFolder() / "settings.json");
    EXPECT_THAT(Refused(Cause::SettingsFolder, "en"), HasSubstr("это папка, а игра ждёт на этом месте файл настроек"));
    fs::remove(DataFolder() / "settings.json");

    // Under the game's store the disk is full once the store's log is left to fold in.
    LaunchScene();
    Kill();
    EXPECT_THAT(Refused(Cause::DiskFull, "en", true), HasSubstr("Диск заполнен"));
    Restart();
    EXPECT_EQ(Stored("gold"), "7");
}

TEST_F(StartupNoticeTest, AFirstStartSpeaksTheSystemsLanguageOrEnglish) {
    const std::pair<const char*, const char*> cases[] = {
        {"ja", "ディスクの空き容量が足りないので"}, {"pt", "O disco está cheio"}, {"de", "The disk is full"}};
    for (const auto& [system, words] : cases) {
        EXPECT_THAT(Refused(Cause::DiskFull, system, true), HasSubstr(words)) << system;
    }
}

TEST_F(StartupNoticeTest, AFolderThatCannotBeWrittenIsNamed) {
    Store(LANGUAGE_KEY, "4");
    fs::permissions(DataFolder(), fs::perms(0555));
    const auto launchAsNobody = [&] {
        // Permissions do not bind root.
        if (geteuid() == 0 && setuid(65534) != 0) _exit(2);
        std::fputs(Refused(Cause::FolderRefused, "en").c_str(), stderr);
        _exit(testing::Test::HasFailure() ? 3 : 1);
    };
    EXPECT_EXIT(launchAsNobody(), testing::ExitedWithCode(1),
                "Verdalune no puede guardar tu jardín en " + DataFolder().string());
    fs::permissions(DataFolder(), fs::perms::owner_all);
}

/// A folder is named as it is spelt, though its name holds what marks a line break in the game's texts.
TEST_F(StartupNoticeTest, AFolderIsNamedAsItIsSpelt) {
    const std::string folder = "/home/nina/notes";
    const std::string told =
        StartupNotice::Text(StartupError("refused", Cause::FolderRefused, folder), DataFolder(), "en").value_or("");
    EXPECT_THAT(told, HasSubstr(folder));
    EXPECT_THAT(told, HasSubstr("\n"));
}

TEST_F(StartupNoticeTest, NoWindowMeansNoNotice) {
    EXPECT_EQ(StartupNotice::Text(StartupError("no display", Cause::NoDisplay), DataFolder(), "en"), std::nullopt);
}

}  // namespace
