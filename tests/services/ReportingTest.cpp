/*
 * Checks what the game reports to the outside: analytics events and scheduled notifications. The
 * analytics tests launch a small scene with consent given, call the reporting functions or raise
 * the ad event, and compare the recorded events in their order. The notification test reads the
 * schedule back from the host service. Everything runs through GameTest, so a fault that is not
 * taken fails these tests too.
 */
#include "platform/host/Analytics.h"
#include "platform/host/Notifications.h"
#include "services/NotificationTest.h"
#include "services/ads/AdsController.h"
#include "services/ads/CheckAdsShow.h"
#include "tests/support/GameTest.h"

namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class ReportingTest : public GameTest {
protected:
    void LaunchWithConsent() {
        // The hook stays set for the whole test, so a Restart gives consent again before its scene
        // wakes.
        beforeStart = [] { Analytics::Current().SetConsent(true); };
        LaunchScene("<Object name='Analytics'><AnalyricsWrapper/></Object>");
    }
    /// The events whose name begins with `prefix`, each as its name and parameters.
    std::vector<std::string> Sent(const std::string& prefix) {
        std::vector<std::string> sent;
        for (const Json& event : AnalyticsEvents()) {
            const std::string name = event["name"].AsString().value();
            // The prefix also picks the service: "GameTime" leaves out events whose names begin
            // with "New_", while an empty prefix lets everything through.
            if (name.starts_with(prefix)) sent.push_back(name + event["parameters"].ToString());
        }
        return sent;
    }
};

TEST_F(ReportingTest, EachEventGoesToBothServicesWithTheFirstOfARepeatedParameter) {
    LaunchWithConsent();
    AnalyricsWrapper::AddAnalystic("Test", {{"n", 2}, {"n", 3}});
    AnalyricsWrapper::SendPlayGame(TypeMiniGame::Runner, TypeComplexity::Hard, TypeEndGame::Win);
    EXPECT_THAT(Sent(""),
                ElementsAre(R"(New_Test{"n":2})", R"(Test{"n":"2"})", R"(New_SendPlayGame{"Runner_Hard":"Win"})",
                            R"(SendPlayGame{"Runner_Hard":"Win"})"));
}

TEST_F(ReportingTest, AmountsAreReportedAsTheFirstBoundAboveThem) {
    LaunchWithConsent();
    // The bound has to lie strictly above the amount: 899.5 gives 900, but 900 itself goes on to
    // 666666. A count of 0 is reported as 0, while a time of 0 gives 60.
    for (const float time : {0.f, 899.5f, 900.f}) AnalyricsWrapper::SendPlayTime(time);
    for (const int count : {0, 5, 100}) AnalyricsWrapper::ShowAdsByDay(count);
    EXPECT_THAT(Sent("GameTime"), ElementsAre(R"(GameTime{"PlayTime":"60"})", R"(GameTime{"PlayTime":"900"})",
                                              R"(GameTime{"PlayTime":"666666"})"));
    EXPECT_THAT(Sent("AdsByDay"), ElementsAre(R"(AdsByDay{"Ads Count":"0"})", R"(AdsByDay{"Ads Count":"10"})",
                                              R"(AdsByDay{"Ads Count":"666666"})"));
}

TEST_F(ReportingTest, WatchedVideosAreCountedAndReportedOnAnotherDay) {
    LaunchWithConsent();
    SceneObject::Create("Counter")->Add<CheckAdsShow>();
    AdsController::onShowVideo.Raise(AdsController::AdsCause::Game);
    EXPECT_THAT(Sent("ShowVideo"), ElementsAre(R"(ShowVideo{"Game":"True"})"));
    EXPECT_THAT(Sent("AdsByDay"), IsEmpty());

    // The launched scene holds no counter, so each run needs its own. One video was counted, and
    // the first bound above 1 is 5.
    Restart(24 * 3600);
    SceneObject::Create("Counter")->Add<CheckAdsShow>();
    RunFrames();
    EXPECT_THAT(Sent("AdsByDay"), ElementsAre(R"(AdsByDay{"Ads Count":"5"})"));
    EXPECT_EQ(Stored(CheckAdsShow::COUNT_KEY), "0");
}

TEST_F(ReportingTest, AHundredCareRemindersAtMostAndAClearSparesTheOthers) {
    LaunchScene();
    NotificationTest::ShowNotify(201, 500, "quests");
    // One more than fits: 100 of these and the quest reminder make the 101 expected below.
    for (int count = 0; count < 101; ++count) NotificationTest::ShowNotification(60, "thirsty");
    EXPECT_EQ(Notifications::Current().Scheduled().size(), 101u);

    NotificationTest::ClearNotification();
    NotificationTest::ShowNotification(90, "again");
    const std::vector<Notification> left = Notifications::Current().Scheduled();
    ASSERT_EQ(left.size(), 2u);
    // Numbering starts again at 1 after a clear.
    EXPECT_EQ(left[0].id, 1);
    EXPECT_EQ(left[0].delay, std::chrono::seconds(90));
    EXPECT_EQ(left[1].text, "quests");
}

}  // namespace
