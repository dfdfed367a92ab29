/*
 * Checks the clock, random numbers, the settings file, the data folder and JSON. Tests on the game
 * fixture set their options or write their files before launching, because the launch is what
 * reads them. Where a launch must be refused, they check both the reason given and that the
 * offending file is still there. The JSON tests run without a game.
 */
#include <sys/stat.h>

#include "platform/device/Clock.h"
#include "platform/device/Json.h"
#include "platform/device/Random.h"
#include "tests/support/GameTest.h"

namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

namespace fs = std::filesystem;
using DeviceTest = GameTest;

TEST_F(DeviceTest, TheLocalClockFollowsTheZoneAcrossALeapYearsEnd) {
    // The given time is local: nine hours ahead of UTC, it is 14:59:58 there. Two seconds later
    // the local year has turned while UTC still has day 366 of 2028.
    options.now = "2028-12-31T23:59:58";
    options.utcOffset = 9 * 3600;
    LaunchScene();
    EXPECT_EQ(Clock::UnixTime(), 1861887598);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2028, 12, 31, 366, 23, 59, 58}));
    const auto today = Clock::Today();

    Run(2);
    EXPECT_EQ(Clock::LocalNow(), (DateTime{2029, 1, 1, 1, 0, 0, 0}));
    EXPECT_EQ(Clock::UtcNow(), (DateTime{2028, 12, 31, 366, 15, 0, 0}));
    EXPECT_TRUE(Clock::Today() == today + std::chrono::days(1));
    EXPECT_EQ(Clock::ToUnixTime(Clock::LocalNow()), Clock::UnixTime());

    // In turn: nothing, no time of day, a day February lacks, an hour past 23, and a zone mark at
    // the end.
    for (const char* bad : {"", "2027-05-03", "2027-02-30T12:00:00", "2027-05-03T25:00:00", "2027-05-03T12:00:00Z"}) {
        EXPECT_THROW(DateTime::Parse(bad), std::invalid_argument) << bad;
    }
}

TEST_F(DeviceTest, RandomNumbersKeepToTheirRanges) {
    LaunchScene();
    std::map<int, int> counts;
    for (int i = 0; i < 4000; ++i) {
        // The upper bound is left out for whole numbers, so four values share 4000 draws, about
        // 1000 each. For fractions both ends are allowed.
        ++counts[Random::Range(-2, 2)];
        const float fraction = Random::Range(1.5f, 2.5f);
        ASSERT_TRUE(fraction >= 1.5f && fraction <= 2.5f);
    }
    const auto even = AllOf(testing::Gt(900), testing::Lt(1100));
    using testing::Pair;
    EXPECT_THAT(counts, testing::ElementsAre(Pair(-2, even), Pair(-1, even), Pair(0, even), Pair(1, even)));
    // An empty range gives its lower bound. The range after it is wider than an int can hold, so
    // its width must not be computed in one.
    EXPECT_EQ(Random::Range(3, 3), 3);
    EXPECT_LT(Random::Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST_F(DeviceTest, SettingsAreReadAndAMalformedFileStopsTheLaunch) {
    // The relative cloud folder is taken from the data folder, and the unknown key "later" is
    // passed over.
    WriteSettings(R"({"account": "", "cloudFolder": "sync", "links": {"store": "https://a.test"}, "later": 1})");
    const UserSettings settings = UserSettings::Load(DataFolder());
    EXPECT_EQ(settings.account, "");
    EXPECT_EQ(settings.cloudFolder, DataFolder() / "sync");
    EXPECT_EQ(settings.links.at("store"), "https://a.test");

    const std::pair<const char*, const char*> cases[] = {
        {"{\n\"account\": }", "line 2"},
        {"[]", "one JSON object"},
        {R"({"account": 5})", "\"account\" must be a text"},
        {R"({"links": "https://a.test"})", "\"links\" must be an object"},
    };
    for (const auto& [text, reason] : cases) {
        WriteSettings(text);
        EXPECT_THAT([&] { LaunchScene(); },
                    ThrowsMessage<StartupError>(AllOf(HasSubstr("settings.json"), HasSubstr(reason))));
        // A refused file keeps its text, so the player can still mend it.
        EXPECT_EQ(ReadWholeFile(DataFolder() / "settings.json"), text);
    }

    // Only a small plain file is read: a pipe would hang the start, a device or a huge file fill the memory.
    const fs::path file = DataFolder() / "settings.json";
    const std::pair<std::function<void()>, const char*> odd[] = {
        {[&] { fs::create_directory(file); }, "it is a folder"},
        {[&] { mkfifo(file.c_str(), 0600); }, "not a plain file"},
        {[&] { fs::create_symlink("/dev/zero", file); }, "not a plain file"},
        {[&] { WriteSettings("{\"account\": \"" + std::string(2 << 20, 'a') + "\"}"); }, "larger than"},
    };
    for (const auto& [make, reason] : odd) {
        // remove_all deletes a symbolic link itself and not what it points to, so the device is
        // left alone.
        fs::remove_all(file);
        make();
        EXPECT_THAT([&] { LaunchScene(); },
                    ThrowsMessage<StartupError>(AllOf(HasSubstr("settings.json"), HasSubstr(reason))));
        // The status of the link is asked for, not that of its target; whatever stood there must
        // survive the refusal.
        EXPECT_TRUE(fs::exists(fs::symlink_status(file)));
    }
}

TEST_F(DeviceTest, ADataFolderThatIsAFileSaysSo) {
    const fs::path file = DataFolder() / "garden";
    ReplaceFile(file, "not a folder");
    // The file stands where the data folder should be, and the refusal must not replace or change
    // it.
    EXPECT_THAT([&] { Application refused(Hardware(), file); },
                ThrowsMessage<StartupError>(HasSubstr("it is a file, not a folder")));
    EXPECT_EQ(ReadWholeFile(file), "not a folder");
}

TEST(JsonTest, WritesCompactlyInOrderAndReadsBack) {
    // "z" comes first since members keep the order they were set in, not that of the alphabet.
    const Json record = Json::Object()
                            .Set("z", std::vector{1, -2})
                            .Set("name", "Ро\"за\n")
                            .Set("list", Json::Array().Add(Json::Object().Set("on", true).Set("part", 0.5)));
    const std::string text = R"({"z":[1,-2],"name":"Ро\"за\n","list":[{"on":true,"part":0.5}]})";
    EXPECT_EQ(record.ToString(), text);
    EXPECT_EQ(Json::Parse(text)->ToString(), text);
    // The lone byte begins a two-byte UTF-8 character that never ends, so the replacement
    // character is written and the output stays valid UTF-8.
    EXPECT_EQ(Json("cut \xD0").ToString(), "\"cut \uFFFD\"");
}

TEST(JsonTest, DamagedRecordsReadAsAbsent) {
    // The last text is properly closed but nested 100000 deep, which could exhaust the stack of a
    // reader that calls itself for each level.
    for (const std::string& text : {std::string(), std::string("{\"a\":"), std::string("{} x"),
                                    std::string(100000, '[') + std::string(100000, ']')}) {
        EXPECT_FALSE(Json::Parse(text)) << text.substr(0, 10);
    }
    // The first number is one more than the largest int, and the second is the largest unsigned
    // 64-bit value. Neither is cut down to fit, the text "1" is not converted, and 1.5 is not
    // rounded.
    const Json record = *Json::Parse(R"({"big": 2147483648, "huge": 18446744073709551615, "text": "1", "part": 1.5})");
    for (const char* name : {"big", "huge", "text", "part", "missing"}) EXPECT_FALSE(record[name].AsInt()) << name;
    // Looking inside a text gives an empty value instead of failing, so lookups can be chained
    // without checking each step.
    EXPECT_TRUE(record["text"]["deeper"].Items().empty());
}

}  // namespace
