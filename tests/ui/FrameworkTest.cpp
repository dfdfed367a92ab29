/*
 * Launches small scenes written as markup and plays them with simulated time and touch, checking
 * animators, the back key, tags, radio groups, dragging, pools, rows and pictures from the
 * outside. Each test starts with LaunchCanvas, fetches objects by name or component, drives them,
 * and compares the state that results. The waits are chosen to land clearly before or after the
 * moment under test.
 */
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GameTest.h"
#include "ui/EscapeController.h"
#include "ui/SelectableButton.h"
#include "ui/animation/UIAnimator.h"
#include "ui/drag/DropObject.h"
#include "ui/pools/MiniPoolMono.h"
#include "ui/pools/PoolManager.h"
#include "ui/tags/MultiTag.h"
#include "ui/tags/UiEvents.h"
#include "ui/widgets/Rows.h"
#include "ui/widgets/TextureLoad.h"

using testing::Contains;
using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class FrameworkTest : public GameTest {
protected:
    // The Canvas element is left open in the first part and closed after the objects, so whatever
    // a test passes becomes a child of Canvas.
    void LaunchCanvas(const std::string& objects) {
        LaunchScene(
            R"(<Object name="Services"><MultiTagManager/><EscapeController/><CanvasReference mainCanvas="Canvas"/></Object>
                       <Object name="Canvas"><Canvas/>)" +
            objects + "</Object>");
    }
};

}  // namespace

TEST_F(FrameworkTest, AnAnimatorPlaysItsUnitsInTurnAndPutsEverythingBackWhenStopped) {
    LaunchCanvas(R"(
        <Object name="Window">
          <CanvasGroup alpha="0.8"/>
          <UIAnimator>
            <sequence duration="0.5">
              <tweenSettings target="." time="1" easeType="Linear" changeStartVector="true" startVector="0" endVector="2"/>
              <tweenSettings target="Star" animationType="SwitchObject" offset="0.2" endBool="false"/>
            </sequence>
            <sequence>
              <tweenSettings target="." animationType="Alpha" time="1" easeType="EaseOutStrong" loop="true"/>
            </sequence>
          </UIAnimator>
          <Object name="Star"/>
        </Object>)");
    const Ref<SceneObject> window = Find("Window");
    const Ref<CanvasGroup> group = Get<CanvasGroup>();
    for (int opening = 0; opening < 2; ++opening) {
        // The scale goes from 0 to 2 in one second, so 0.4 s gives 0.8. The second sequence waits
        // for the first one's duration of 0.5 s, which is why the alpha is still untouched here.
        Run(0.4);
        EXPECT_NEAR(window->LocalScale().x, 0.8, 0.05);
        EXPECT_EQ(group->Alpha(), 0.8f);
        EXPECT_FALSE(Find("Star")->ActiveSelf());
        // Now 2 s in: the looped fade began at 0.5 s, turned at 1.5 s and is half a second into
        // its way back, so half of 0.8 is expected.
        Run(1.6);
        EXPECT_NEAR(group->Alpha(), 0.4, 0.03) << "halfway back";

        // Stopping leaves the scale at the tween's startVector and gives alpha and Star back what
        // they had before. The second pass of the loop shows that reopening plays from the
        // beginning.
        window->SetActive(false);
        Run(0.3);
        EXPECT_EQ(window->LocalScale(), Vec3(0));
        EXPECT_EQ(group->Alpha(), 0.8f);
        EXPECT_TRUE(Find("Star")->ActiveSelf());
        window->SetActive(true);
    }
}

TEST_F(FrameworkTest, AWindowThatPopsInTakesNoTapUntilItStandsAndNoPressBegunBeforeThen) {
    LaunchCanvas(R"(
        <Object name="Window" size="400 400" active="false">
          <Image touch="true"/>
          <UIAnimator holdsTouch="true">
            <sequence duration="0.1">
              <tweenSettings target="." changeStartVector="true" startVector="0.7" endVector="1" time="0.3"/>
            </sequence>
          </UIAnimator>
          <Object name="Yes" size="120 120"><Button/></Object>
        </Object>
        <Object name="Pulsing" position="0 400" size="120 120">
          <Button/>
          <UIAnimator holdsTouch="true">
            <sequence><tweenSettings target="." endVector="1.1" time="0.2" loop="true"/></sequence>
          </UIAnimator>
        </Object>)");
    int yes = 0;
    int pulsing = 0;
    Get<Button>("Window/Yes")->onClick.Add(&*Find("Window"), [&] { ++yes; });
    Get<Button>("Pulsing")->onClick.Add(&*Find("Pulsing"), [&] { ++pulsing; });
    const Ref<SceneObject> window = Find("Window");
    window->SetActive(true);
    // One opening is played to its end so that the tap point is read from the window at its full
    // size.
    Run(1);
    const Vec2 at = PointOf("Yes");
    window->SetActive(false);

    // Down before it opens, up once it stands; then a tap and a press while it opens.
    Down(at);
    window->SetActive(true);
    Run(1);
    Up(at);
    // With 0.0 both press and release fall inside the opening; with 1.0 the finger comes up after
    // it has ended. Neither counts, because the press began while the button was held.
    for (const double held : {0.0, 1.0}) {
        window->SetActive(false);
        window->SetActive(true);
        EXPECT_TRUE(Simulation::FindControl("Yes")->held);
        Down(at);
        Run(held);
        Up(at);
    }
    EXPECT_EQ(yes, 0);
    Run(0.3);
    ASSERT_FALSE(Simulation::FindControl("Yes")->held);
    Tap(at);
    EXPECT_EQ(yes, 1);

    // A motion that never ends holds nothing.
    Tap("Pulsing");
    EXPECT_EQ(pulsing, 1);
}

TEST_F(FrameworkTest, TheBackKeyTakesTheNewestEntryOffBeforeRunningIt) {
    LaunchCanvas(R"(<Object name="A"/><Object name="B"/><Object name="Gone"/>)");
    EscapeController& stack = *EscapeController::instance;
    std::string closed;
    stack.RegisterOnEscape(Find("A"), [&] { closed += "A"; });
    stack.RegisterOnEscape(Find("B"), [&] {
        closed += "B";
        stack.RegisterOnEscape(Find("B"), [&] { closed += "b"; });
    });
    stack.RegisterOnEscape(Find("A"), [&] { closed += "twice"; });
    stack.RegisterOnEscape(Find("Gone"), [&] { closed += "gone"; });
    Find("Gone")->Destroy();
    RunFrames();
    // B's entry is already off when its callback runs, so the callback can register B again and a
    // later press finds the new entry. The second registration of A is ignored while the first one
    // stands, so "twice" is not heard, and the destroyed Gone does not answer.
    for (int press = 0; press < 4; ++press) Back();
    EXPECT_EQ(closed, "BbA");
}

TEST_F(FrameworkTest, TagsFindWhatWasOnceEnabledAndTravelWithAClick) {
    LaunchCanvas(
        R"(<Object name="Shown" size="100 100"><Button/><UiEvents/><MultiTag tags="A"/><MultiTag tags="A, B"/></Object>
                    <Object name="Never" active="false"><MultiTag tags="A"/></Object>)");
    MultiTagManager& registry = *MultiTagManager::instance;
    std::vector<std::string> clicked;
    UiEvents::onClick.Add(&registry, [&](const std::vector<std::string>& tags, SceneObject*) { clicked = tags; });
    // No object is named B, so the tap finds the button by its tag. A sits on both MultiTags yet
    // arrives once.
    Tap("B");
    EXPECT_THAT(clicked, ElementsAre("A", "B"));

    // An object stays registered when it is switched off, while Never, which was not once on, is
    // absent. A tag added while the object is off is not found until UpdateTags.
    Find("Shown")->SetActive(false);
    Get<MultiTag>("Shown")->AddTag("C");
    EXPECT_THAT(registry.GetObjects("A"), ElementsAre(Find("Shown")));
    EXPECT_THAT(registry.GetObjects("C"), IsEmpty());
    registry.UpdateTags();
    EXPECT_THAT(registry.GetObjects("C"), ElementsAre(Find("Shown")));
}

TEST_F(FrameworkTest, ARadioGroupSelectsItsFirstButtonAndRaisesOnlyOnAChange) {
    LaunchCanvas(R"(<Object name="Group">
                      <SelectableButtonController exampleButton="Example"/>
                      <Object name="Example" active="false"><SelectableButton select="On"/><Object name="On"/></Object>
                    </Object>)");
    const auto group = Get<SelectableButtonController>();
    // The two calls run left to right, so first is the button that the group selects on its own.
    const auto first = group->AddNewButton(), second = group->AddNewButton();
    EXPECT_TRUE(first->Object().Find("On")->ActiveSelf() && !second->Object().Find("On")->ActiveSelf());
    int chosen = 0;
    second->onChoose.Add(group, [&] { ++chosen; });
    second->ClickButton();
    second->ClickButton();
    EXPECT_EQ(chosen, 1);
    EXPECT_FALSE(first->IsSelected());
}

TEST_F(FrameworkTest, APieceTakesTheNearestSlotThatFitsAndGoesBackWhenRefused) {
    // Repeat counts i from 0, which puts Left at 0*400-200 = -200 and Right at 200. High takes
    // only ItemSnowMiddle, so Hat does not fit there, while Middle and Low name no type.
    LaunchCanvas(R"(
        <Repeat each="Left, Right" as="side" index="i">
          <Object name="{side}" position="{i*400-200} 0" size="200 600">
            <DropObject listDropObjectType="ItemSnowTop" baseDragObject="."/>
            <DropObjectWithPoint dropObject=".">
              <listPoints point="High" dropObjectType="ItemSnowMiddle"/><listPoints point="Middle"/><listPoints point="Low"/>
            </DropObjectWithPoint>
            <Object name="High" position="0 200"/><Object name="Middle"/><Object name="Low" position="0 -200"/>
          </Object>
        </Repeat>
        <Object name="Hat" size="90 90">
          <CanvasGroup/><DragObject canvasGroup="." dropObjectType="ItemSnowTop" parent="Canvas"/>
        </Object>)");
    const auto dragTo = [&](const char* path) {
        const Vec2 to = Get<Canvas>()->WorldToScreen(Find(path)->Position());
        Down(PointOf("Hat"));
        Move(to);
        Run(0.6);
        Up(to);
        return Find("Hat")->Parent()->Path();
    };
    // Middle is 200 away from High and Low is 400, so Middle gets the piece. Low on the same side
    // then sends it back, and only the drag to the other side moves it, after which Left must have
    // forgotten it.
    EXPECT_EQ(dragTo("Left/High"), "/Canvas/Left/Middle");
    EXPECT_EQ(dragTo("Left/Low"), "/Canvas/Left/Middle") << "its own target refuses it";
    EXPECT_EQ(dragTo("Right/Low"), "/Canvas/Right/Low");
    EXPECT_FALSE(Get<DropObjectWithPoint>("Left")->ContainsDragObject(Get<DragObject>()));
}

TEST_F(FrameworkTest, PoolsHandOutInTurnGrowByOneAndNeverGiveOneObjectToTwo) {
    LaunchCanvas(R"(<Object name="Pools">
                      <PoolManager><listStandartSettings key="Spark" template="Spark" countObjects="2"/></PoolManager>
                      <MiniPoolMono example="Spark"/>
                    </Object>
                    <Object name="Spark" active="false"><ReturnToPool time="3"/></Object>)");
    PoolManager& pools = *PoolManager::instance;
    const auto a = pools.Get("Spark"), b = pools.Get("Spark");
    b->SetActive(true);
    // Switching b on starts its 3 s countdown: at 2.9 s it is still on, and by 3.1 s it has gone
    // back by itself.
    Run(2.9);
    EXPECT_TRUE(b->ActiveSelf());
    Run(0.2);
    // b went back before a, so they come out in that order. Returning a twice must queue it once,
    // or the third Get would hand out a again instead of a new object.
    for (int twice = 0; twice < 2; ++twice) pools.ReturnToPool("Spark", a);
    EXPECT_EQ(pools.Get("Spark"), b);
    EXPECT_EQ(pools.Get("Spark"), a);
    EXPECT_NE(pools.Get("Spark"), a);
    EXPECT_FALSE(pools.Get("Smoke"));
    EXPECT_THAT(TakeMessages(), Contains("Key Not Contains In Dictionary"));

    const auto small = Get<MiniPoolMono>();
    const auto copy = small->Get<ReturnToPool>();
    small->ReturnList(std::vector{copy, copy});
    EXPECT_EQ(small->Get<ReturnToPool>(), copy);
    EXPECT_NE(small->Get<ReturnToPool>(), copy);
}

TEST_F(FrameworkTest, ARowStaysCentredAndAnUnknownPictureKeyIsAFault) {
    LaunchCanvas(
        R"(<Object name="Row"><GridComponent spacing="100"/><Repeat count="3" as="i"><Object name="Pip{i}"/></Repeat></Object>)");
    // Three pips 100 apart stand at 0, 100 and 200, and the row shifts by half their span:
    // -(3-1)*100/2 = -100. With two left it is -50.
    for (SceneObject* pip : Find("Row")->Children()) Get<GridComponent>()->AddTransformComponent(pip);
    EXPECT_EQ(Find("Pip2")->LocalPosition().x, 200);
    EXPECT_EQ(Find("Row")->LocalPosition().x, -100);
    Get<GridComponent>()->RemoveLast();
    EXPECT_EQ(Find("Row")->LocalPosition().x, -50);

    EXPECT_TRUE(TextureLoad::Instance()->GetSprite("Gold"));
    EXPECT_FALSE(TextureLoad::Instance()->GetSprite("Silver"));
    EXPECT_THAT(TakeFaults(), ElementsAre("Не найден ключ Silver"));
}
