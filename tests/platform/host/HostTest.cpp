/*
 * Drives sign-in, saved games, rewarded video, analytics, reminders and links through a launched
 * game, and checks their answers and the traces they leave. Callbacks come in on later frames, so
 * a test makes its requests, runs frames and then looks. Commits log their outcome in one shared
 * list, which shows the order of answers as well as their status.
 */
#include "platform/host/Links.h"
#include "tests/support/GameTest.h"

namespace {

using namespace std::chrono_literals;
using testing::ElementsAre;
using testing::IsEmpty;

class HostTest : public GameTest {
protected:
    static GamesService& Games() { return GamesService::Current(); }
    static RewardedVideo& Video() { return RewardedVideo::Current(); }

    // Launches the scene anew, so a second call within a test also checks what outlives a launch.
    // The lambda writes to a local, so the answer has to arrive in RunFrames; value() throws if
    // none did.
    bool SignInAs(const std::string& account) {
        WriteSettings(Json::Object().Set("account", account).ToString());
        LaunchScene();
        std::optional<bool> result;
        Games().SignIn([&](bool success) { result = success; });
        EXPECT_FALSE(result) << "answers come on a later frame";
        RunFrames();
        return result.value();
    }
    void Commit(const std::string& name, const std::string& data) {
        Games().Commit({name}, data, [this, name](CloudStatus status, const auto&) {
            answers.push_back(name + " " + ToString(status));
        });
    }
    std::optional<std::string> Read(const std::string& name) {
        std::optional<std::string> result;
        Games().Read({name}, [&](CloudStatus, const auto& data) { result = data; });
        RunFrames();
        return result;
    }
    // Without a loaded video the result is Failed, whatever ending is passed in.
    std::optional<VideoResult> ShowAndEnd(VideoResult ending) {
        std::optional<VideoResult> result;
        Video().Show("wheel", [&](VideoResult given) { result = given; });
        RunFrames();
        Video().Finish(ending);
        return result;
    }

    std::vector<std::string> answers;
};

TEST_F(HostTest, EachAccountKeepsItsOwnSavedGamesInsideTheCloudFolder) {
    EXPECT_FALSE(SignInAs(""));
    EXPECT_FALSE(Games().User());
    ASSERT_TRUE(SignInAs("../ann"));
    Commit("rose", "Роза");
    Commit("empty", "");
    Commit("gone", "1");
    Games().Delete({"gone"});
    RunFrames();

    // This account is spelled like the file name made for ../ann, so the percent sign must be
    // escaped too, or both accounts would share one database.
    ASSERT_TRUE(SignInAs("%2E%2E%2Fann"));
    EXPECT_EQ(Read("rose"), std::nullopt);
    ASSERT_TRUE(SignInAs("../ann"));
    EXPECT_EQ(Read("rose"), "Роза");
    EXPECT_EQ(Read("empty"), "");
    Database cloud(DataFolder() / "cloud/%2E%2E%2Fann.db");
    // The empty save has to be stored as a blob, not as null, and the deleted one must leave no
    // row.
    EXPECT_THAT(cloud.Run("SELECT name || ' ' || typeof(data) FROM saved_games ORDER BY name"),
                ElementsAre(ElementsAre("empty blob"), ElementsAre("rose blob")));
}

TEST_F(HostTest, ACommitSucceedsOnlyWhenItIsStored) {
    ASSERT_TRUE(SignInAs("ann"));
    Database other(DataFolder() / "cloud/ann.db");
    // Takes SQLite's write lock on a second connection, so the commit of busy cannot be stored and
    // has to report an error.
    other.Run("BEGIN IMMEDIATE");
    Commit("busy", "1");
    RunFrames();
    other.Run("ROLLBACK");

    Requests().Stall(HostCall::Commit);
    for (const char* name : {"a", "b", "c"}) Commit(name, "1");
    RunFrames(5);
    // The held commits a, b, c are now answered as c, b, a, and the single failure falls on c.
    Requests().Reverse();
    Requests().Fail(HostCall::Commit, 1);
    Requests().Release(HostCall::Commit);
    RunFrames();
    EXPECT_THAT(answers, ElementsAre("busy InternalError", "c InternalError", "b Success", "a Success"));
    EXPECT_EQ(Read("c"), std::nullopt);

    // No frame runs between this request and the relaunch, yet the commit made inside its callback
    // must still be stored.
    Games().Open("last", [this](CloudStatus, const auto& game) { Commit(game->name, "at quit"); });
    ASSERT_TRUE(SignInAs("ann"));
    EXPECT_EQ(Read("last"), "at quit");
}

TEST_F(HostTest, OnlyALoadedVideoPlaysAndWatchingUsesItUp) {
    LaunchScene();
    int played = 0;
    Video().SetPlayer([&] { ++played; });
    Video().Initialize("7", [](bool) {});
    EXPECT_EQ(ShowAndEnd(VideoResult::Completed), VideoResult::Failed);
    Video().Load("wheel", [](bool) {});
    // A skipped video stays loaded for another show, while a completed one is used up.
    EXPECT_EQ(ShowAndEnd(VideoResult::Skipped), VideoResult::Skipped);
    EXPECT_EQ(ShowAndEnd(VideoResult::Completed), VideoResult::Completed);
    EXPECT_EQ(ShowAndEnd(VideoResult::Completed), VideoResult::Failed);
    EXPECT_EQ(played, 2);
}

TEST_F(HostTest, AnalyticsWaitForConsentAndKeepTheNewestWithinTheCap) {
    LaunchScene();
    const auto send = [](int number) {
        Analytics::Current().Send(AnalyticsService::Events, std::string(900, 'e'), Json::Object().Set("n", number));
    };
    send(0);
    EXPECT_THAT(AnalyticsEvents(), IsEmpty());
    Analytics::Current().SetConsent(true);
    // The padding alone comes to 600 * 900 = 540,000 bytes; whatever is dropped, the last event
    // must remain.
    for (int number = 1; number <= 600; ++number) send(number);
    EXPECT_LE(std::filesystem::file_size(DataFolder() / "analytics.jsonl"), LocalAnalytics::MAX_BYTES);
    EXPECT_GT(AnalyticsEvents().size(), 100u);
    EXPECT_EQ(AnalyticsEvents().back()["parameters"]["n"].AsInt(), 600);
}

TEST_F(HostTest, RemindersOutliveTheRunAndShowOnlyDuringAPause) {
    LaunchScene();
    Notifications::Current().Schedule({.id = 1, .delay = 2s, .text = "while playing"});
    Notifications::Current().Schedule({.id = 2, .delay = 5s, .text = "replaced"});
    Notifications::Current().Schedule({.id = 2, .delay = 10s, .text = "water"});
    Notifications::Current().Schedule({.id = 3, .delay = 10s, .text = "cancelled"});
    Notifications::Current().Schedule({.id = 4, .delay = 11s, .text = "again", .repeatEvery = 5s});
    Notifications::Current().Cancel(3);
    Restart();
    // Reminder 1 falls due at 2 s, during play, and is never shown. The pause lasts from 4 s to 18
    // s: water shows at 10, again at 11 and 16, and the next repeat at 21 is 3000 ms away.
    Run(4);
    Pause();
    Run(14);
    EXPECT_THAT(Hardware().notificationTexts, ElementsAre("water", "again", "again"));
    ASSERT_EQ(Notifications::Current().Scheduled().size(), 1u);
    EXPECT_EQ(Notifications::Current().Scheduled()[0].delay.count(), 3000);
}

TEST_F(HostTest, OnlyWebAddressesFromTheSettingsOpen) {
    WriteSettings(R"({"links": {"store": "https://a.test/x", "vk": "file:///etc/passwd", "twitter": ""}})");
    LaunchScene();
    // The last entry is an address passed where a name belongs, so it finds no setting and must
    // not open.
    for (const char* name : {"store", "vk", "twitter", "unset", "https://b.test"}) Links::Open(name);
    EXPECT_THAT(Hardware().openedUrls, ElementsAre("https://a.test/x"));
}

}  // namespace
