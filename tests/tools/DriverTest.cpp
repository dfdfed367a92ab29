/*
 * Feeds the driver lines of commands and checks the one line of JSON that it answers to each. A
 * small boot scene stands in for the game's, with buttons that log the device's state, throw, or
 * cannot be pressed. Since the log line holds language, time and a random number, it shows whether
 * a run can be repeated. Runs within one test share a data folder.
 */
#include "tools/simulation/Driver.h"

#include <sstream>

#include "platform/content/ContentNode.h"
#include "platform/content/Resources.h"
#include "platform/device/Clock.h"
#include "platform/device/Random.h"
#include "tests/support/GameTest.h"

namespace {

using testing::HasSubstr;
using testing::StartsWith;

/// Logs and stores what the device says when its button is pressed.
class DeviceReporter : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Action("Report", &DeviceReporter::Report);
        fields.Action("Break", &DeviceReporter::Break);
    }

private:
    void Report() {
        const DateTime now = Clock::LocalNow();
        Log::Info("{} {}:{}:{} {}", System::Language(), now.hour, now.minute, now.second, Random::Range(0, 1000000));
        Preferences::Set("pressed", "yes");
        // This is the one commit that the stats command reports after a single press.
        Preferences::Save();
    }
    // The exception has to end up as a fault in the log, with the run going on.
    void Break() { throw std::runtime_error("broken on purpose"); }
};

REGISTER_COMPONENT(DeviceReporter);

class DriverTest : public testing::Test {
protected:
    void SetUp() override {
        _content.Write("Scenes/Boot.xml", R"(<Scene><Object name="Canvas"><Canvas/><DeviceReporter/>
            <Object name="Report" position="0 200" size="200 100"><Button onClick="DeviceReporter.Report"/></Object>
            <Object name="Break" size="200 100"><Button onClick="DeviceReporter.Break"/></Object>
            <Object name="Off" position="0 -200" size="200 100"><Button interactable="false"/></Object>
            <Object name="Title" position="0 400" size="400 80"><Label text="Сад"/></Object>
        </Object></Scene>)");
        Resources::SetFolders({_content.Path(), Resources::DefaultFolder()});
    }
    // The folders are set for the whole process, so later tests would otherwise look in a folder
    // that is gone.
    void TearDown() override { Resources::SetFolders({Resources::DefaultFolder()}); }

    std::vector<std::string> Answers(const std::string& commands, const SimulatedDevice::Options& options = {}) {
        std::istringstream input(commands);
        std::ostringstream output;
        EXPECT_TRUE(Drive(options, data.Path(), input, output));
        const std::string text = output.str();
        const std::vector<std::string_view> lines = SplitList(text, '\n');
        // The lines are views into the text, so they are copied into strings before it goes.
        return {lines.begin(), lines.end()};
    }

    TempFolder data;

private:
    TempFolder _content;
};

TEST_F(DriverTest, ListsTheScreenTapsAndReports) {
    const auto answers =
        Answers("screen\ntap Report\ntap 270 480\nlog\nlog\nstats\nshot " + (data / "a b.png").string());
    ASSERT_EQ(answers.size(), 7u);
    EXPECT_THAT(answers[0], StartsWith(R"({"ok":true,"scene":"Boot","controls":[)"));
    EXPECT_THAT(answers[0],
                HasSubstr(R"({"name":"Report","path":"/Canvas/Report","tags":[],"enabled":true,"held":false,)"
                          R"("x":270,"y":330,"w":150,"h":75})"));
    EXPECT_THAT(answers[0], HasSubstr(R"("texts":[{"text":"Сад","path":"/Canvas/Title","fits":true}])"));
    const Json log = *Json::Parse(answers[3]);
    EXPECT_THAT(*log["messages"].Items().at(0).AsString(), StartsWith("en 12:0:0 "));
    ASSERT_EQ(log["faults"].Items().size(), 1u);
    EXPECT_THAT(*log["faults"].Items()[0].AsString(), HasSubstr("broken on purpose"));
    // The first log command took everything, so the second finds nothing.
    EXPECT_EQ(answers[4], R"({"ok":true,"messages":[],"faults":[],"sounds":[]})");
    EXPECT_EQ((*Json::Parse(answers[5]))["commits"].AsInt(), 1);
    EXPECT_THAT(ReadWholeFile(data / "a b.png").value_or(""), StartsWith("\x89PNG"));
}

TEST_F(DriverTest, TheSameArgumentsGiveTheSameRun) {
    const std::string commands = "run 10\npause\nrun 20\nresume\nclock -3600\ntap Report\nlog";
    const SimulatedDevice::Options options{.now = "2027-01-01T08:15:00", .seed = 7, .language = "ja"};
    const std::string first = Answers(commands, options).back();
    // 8:15:00 plus 10 and 20 seconds, less an hour, is 7:15:30: the clock also runs during the
    // pause.
    EXPECT_THAT(first, HasSubstr("\"ja 7:15:30 "));
    EXPECT_EQ(Answers(commands, options).back(), first);
    EXPECT_NE(Answers(commands, {.now = options.now, .seed = 8, .language = "ja"}).back(), first);
}

TEST_F(DriverTest, EveryBadLineGetsOneErrorAndTheRunGoesOn) {
    for (const std::string bad :
         {"", "dance", "run", "run -1", "run nan", "run 1e99", "run 1 2", "down 1", "up 1 2 0.5", "tap", "tap Missing",
          "tap Off", "key Q", "clock soon", "shot /no/such/folder/a.png"}) {
        // The good line after each bad one proves that the run goes on, and its carriage return
        // must not become part of the name.
        EXPECT_THAT(Answers(bad + "\ntap Report\r\n"),
                    testing::ElementsAre(StartsWith(R"({"ok":false,"error":")"), R"({"ok":true})"))
            << bad;
    }
}

TEST_F(DriverTest, AFingerHeldIntoAPauseClicksNothing) {
    // The point is the middle of Report, so a click that survived the pause would leave a message
    // in the log.
    const auto answers = Answers("down 270 330\npause\nup 270 330\nresume\nup 270 330\nlog");
    EXPECT_THAT(answers.at(2), HasSubstr("paused"));
    EXPECT_THAT(answers.back(), HasSubstr(R"("messages":[])"));
}

}  // namespace
