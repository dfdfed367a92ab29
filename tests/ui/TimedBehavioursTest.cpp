/*
 * Sets the device's clock, launches a scene and lets time run, to check parts that change with the
 * hour, the date or the seconds since a tap. Tests that depend on the date set options.now before
 * LaunchScene, because the scene must start at that time. Shown looks at the whole hierarchy, so
 * an object under a hidden parent counts as hidden.
 */
#include <fmt/format.h>

#include "core/clock/TimerSystem.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Image.h"
#include "tests/support/GameTest.h"
#include "ui/widgets/TimedBehaviours.h"

namespace {

class TimedBehavioursTest : public GameTest {
protected:
    static bool Shown(const std::string& path) { return Find(path)->ActiveInHierarchy(); }
    static std::string PictureOf(const std::string& path) { return Get<Image>(path)->ShownSprite()->Path(); }
};

TEST_F(TimedBehavioursTest, TheRoomOpensAtNightAndTurnsToDayAtEight) {
    options.now = "2027-05-03T07:59:55";
    LaunchScene(R"(
        <Use template="Sounds/Sound"/>
        <Object name="Clock"><TimerSystem cheaterPanel="Lock"/></Object>
        <Object name="Lock" active="false"><Label/><CheaterPanel time="."/></Object>
        <Object name="Canvas">
          <Canvas/>
          <Use template="Room/Room"/>
          <Object name="Rug"><Image color="#FF0000"/><ColorAtNight image="." nightColor="#0000FF"/></Object>
          <Object name="Late" active="false">
            <ActivateAtNight arrayObject="Lamp"/>
            <Object name="Lamp" active="false"/>
          </Object>
        </Object>)");
    // Late is off during the launch, so its Lamp shows that a part switched on later still picks
    // up the night.
    Find("Late")->SetActive(true);
    EXPECT_TRUE(Shown("NightSky") && Shown("Lamp") && !Shown("DaySky"));
    EXPECT_EQ(Get<Image>("Rug")->GetColor(), Color(0, 0, 1));

    TimerSystem::instance->SetCanCalculate(true);
    // Seven seconds from 07:59:55 lead to 08:00:02, just past the change. Rug then gets back its
    // own red.
    Run(7);
    EXPECT_TRUE(!Shown("NightSky") && !Shown("Lamp") && Shown("DaySky"));
    EXPECT_EQ(Get<Image>("Rug")->GetColor(), Color(1, 0, 0));
}

TEST_F(TimedBehavioursTest, DateGatesDecideOnceFromTheirVerySecond) {
    options.now = "2027-01-01T00:00:00";
    // This is the same moment as options.now, in Unix seconds read as UTC. The stamps are this
    // second and the next: a stamp equal to now already counts as reached. The other one passes
    // during Run(3) and still changes nothing, since the decision was made at the start.
    constexpr int NOW = 1798761600;
    // Doubled braces come out of fmt::format as single ones, which leaves {i} and {stamp} for
    // Repeat to fill in.
    LaunchScene(fmt::format(R"(
        <Repeat each="{}, {}" as="stamp" index="i">
          <Object name="Old{{i}}"><DeactivateByTime timeStamp="{{stamp}}"/></Object>
          <Object name="View{{i}}">
            <Image sprite="Room/Sun"/>
            <ChangeBackgroundByTime image="." timeStamp="{{stamp}}" PATH="Room/Moon"/>
          </Object>
        </Repeat>)",
                            NOW, NOW + 1));
    Run(3);
    EXPECT_FALSE(Shown("Old0"));
    EXPECT_TRUE(Shown("Old1"));
    EXPECT_EQ(PictureOf("View0"), "Room/Moon");
    EXPECT_EQ(PictureOf("View1"), "Room/Sun");
}

TEST_F(TimedBehavioursTest, AHintStaysSixSecondsAfterTheLastTapAndGoesWithItsObject) {
    LaunchScene(R"(<Object name="Hint"><CanvasGroup alpha="0"/><ActivateOnClickAlpha canvasGroup="."/></Object>)");
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    for (int tap = 0; tap < 2; ++tap) {
        Get<ActivateOnClickAlpha>()->OnClick();
        // The second check comes 11 s after the first tap, so it holds only if the second tap
        // starts the six seconds anew. Another 1.2 s makes 6.7 s since that tap, and the hint is
        // gone.
        Run(5.5);
        EXPECT_EQ(group->Alpha(), 1);
    }
    Run(1.2);
    EXPECT_EQ(group->Alpha(), 0);

    Get<ActivateOnClickAlpha>()->OnClick();
    Run(0.2);
    Find("Hint")->SetActive(false);
    Run(1);
    EXPECT_EQ(group->Alpha(), 0);
}

TEST_F(TimedBehavioursTest, SlidesGoRoundAndStartOverWhenShownAgain) {
    LaunchScene(R"(<Object name="Slides">
                     <Image/><SlideShow imageForSlide="." timeForChangeSlide="1" listSprites="Room/Sun, Room/Moon"/>
                   </Object>)");
    // The half second moves each check to the middle of a slide, at 1.5, 2.5 and 3.5 s, away from
    // the moments of change.
    Run(0.5);
    for (const char* expected : {"Room/Moon", "Room/Sun", "Room/Moon"}) {
        Run(1);
        EXPECT_EQ(PictureOf("Slides"), expected);
    }
    Find("Slides")->SetActive(false);
    Find("Slides")->SetActive(true);
    EXPECT_EQ(PictureOf("Slides"), "Room/Sun");
}

}  // namespace
