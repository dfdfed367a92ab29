/*
 * Checks how canvases scale to the window and how rows, columns and grids place and resize
 * children. The scaling tests set the window size before launching a scene, then compare canvas
 * sizes, scale factors and the pixels where marker objects land. The layout tests change objects,
 * let frames run, and look at positions, sizes or a label's layout count. Loops over cases quit
 * the game at the end of each pass, except where one scene serves them all.
 */
#include "platform/widgets/Layout.h"

#include "platform/widgets/Canvas.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace {

using LayoutTest = WidgetTest;

// The scale is the smaller of width / 720 and height / 1280, and the other side of the canvas
// grows. For 360 x 800 that is min(0.5, 0.625) = 0.5, giving 720 x 1600.
TEST_F(LayoutTest, TheCanvasGrowsAlongTheLongerSideOfAnyWindow) {
    struct Case {
        Vec2 window, canvas;
    };
    for (const auto& [window, canvas] :
         {Case{{540, 960}, {720, 1280}}, Case{{360, 800}, {720, 1600}}, Case{{1000, 640}, {2000, 1280}}}) {
        Hardware().Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        // The camera stands away from the origin, so the corner checks below fail if the canvas
        // does not follow it.
        LaunchScene(R"(<Object name="Eye" position="500 20"><Camera/></Object>
                       <Object name="Canvas"><Canvas camera="Eye"/><Object name="Corner" anchor="top-right"/></Object>)");
        EXPECT_THAT(Find("Canvas")->Size(), IsNear(canvas.x, canvas.y));
        EXPECT_THAT(Get<Canvas>()->WorldToScreen(Find("Corner")->Position()), IsNear(window.x, 0));
        EXPECT_THAT(Get<Canvas>()->WorldToScreen(Find("Canvas")->ToWorld({-canvas.x / 2, canvas.y / 2, 0})),
                    IsNear(0, 0));
        // A canvas 1280 high measures 100 world units, one of 1600 measures 125.
        EXPECT_NEAR(Find("Canvas")->WorldRect().Height(), canvas.y / 12.8f, 0.01);
        Quit();
    }
}

// With minHeight the scale is the smaller of width / 720 and height / 960. At 540 x 720 the pages
// get 0.75 and a canvas of 720 x 960, while the outer canvas gets 720 / 1280 = 0.5625 and 960 x
// 1280.
TEST_F(LayoutTest, PagesGiveUpHeightForWidthOnASquatWindowWhileTheRestKeepsTheWholeHeight) {
    struct Case {
        Vec2 window, canvas, whole;
    };
    for (const auto& [window, canvas, whole] :
         {Case{{540, 960}, {720, 1280}, {720, 1280}}, Case{{540, 720}, {720, 960}, {960, 1280}},
          Case{{1280, 720}, {1280 / 0.75f, 960}, {1280 / 0.5625f, 1280}}}) {
        Hardware().Resize(static_cast<int>(window.x), static_cast<int>(window.y));
        // Pages is given a tiny size in a corner on purpose for the check: its own Canvas has to
        // replace both and cover the window.
        LaunchScene(R"(<Object name="Canvas"><Canvas/>
                         <Object name="Pages" anchor="bottom-left" size="10 10"><Canvas minHeight="960"/>
                           <Object name="Corner" anchor="top-right"/>
                         </Object>
                       </Object>)");
        EXPECT_THAT(Find("Canvas")->Size(), IsNear(whole.x, whole.y));
        EXPECT_THAT(Find("Pages")->Size(), IsNear(canvas.x, canvas.y));
        EXPECT_NEAR(Find("Pages")->Get<Canvas>()->ScaleFactor(), window.y / canvas.y, 0.001);
        // Measured through the outer canvas, the corner of the inner one must still meet the
        // corner of the window, although the two scales differ.
        EXPECT_THAT(Get<Canvas>("Canvas")->WorldToScreen(Find("Corner")->Position()), IsNear(window.x, 0));
        Quit();
    }
}

TEST_F(LayoutTest, AWindowTallerThanTheScreenShrinksUntilItStandsWhole) {
    for (const float height : {600.f, 1200.f}) {
        Hardware().Resize(540, 720);
        LaunchScene(fmt::format(R"(<Object name="Canvas"><Canvas/>
                                     <Object name="Pages" anchor="fill"><Canvas minHeight="960"/>
                                       <Object name="Window" anchor="fill"><Canvas keep="Panel" margin="10 40"/>
                                         <Object name="Panel" size="600 {}"><Object name="Top" anchor="top"/></Object>
                                       </Object>
                                     </Object>
                                   </Object>)",
                                height));
        // The margin of 40 counts above and below the panel. At 600 high the page's 0.75 is small
        // enough, since 680 * 0.75 = 510 fits in 720. At 1200 the panel needs 720 / 1280 = 0.5625,
        // which leaves its top 22.5 pixels down, exactly the scaled margin.
        const float scale = std::min(0.75f, 720 / (height + 80));
        EXPECT_NEAR(Find("Window")->Get<Canvas>()->ScaleFactor(), scale, 0.001);
        EXPECT_THAT(Get<Canvas>("Canvas")->WorldToScreen(Find("Top")->Position()),
                    IsNear(270, 360 - height / 2 * scale));
        Quit();
    }
}

// The page's title ends 300 units below the top (225 px at this scale): a window kept under it keeps its top there and
// shrinks from below, until that would shrink it well past what standing free in the middle, over the title, needs.
TEST_F(LayoutTest, AWindowOverAPageKeepsUnderItsTitleUnlessThatShrinksItMuchFurther) {
    // `place` is either the panel's own anchoring or a `clear` attribute for the window's canvas;
    // `top` is the pixel height where the panel's upper edge must land.
    struct Case {
        const char* place;
        float height, scale, top;
    };
    // The scale the panel of 900 needs when centred with both margins, about 0.735. Under the
    // title it would get just 495 / 940, about 0.527, so it gives up its place there.
    const float free = 720 / (900 + 80.f);
    // A panel of 700 needs 495 / 740, about 0.669, under the title, near enough to 0.75 to stay.
    // With `clear`, a panel of 200 centred at 0.75 starts at 285, already below 225, and is left
    // alone. One of 400 would start at 210 and is moved down to 225.
    for (const auto& [place, height, scale, top] : {
             Case{R"(anchor="top" pivot="top" position="0 -300")", 400, 0.75f, 225},
             Case{R"(anchor="top" pivot="top" position="0 -300")", 700, (720 - 225) / 740.f, 225},
             Case{R"(anchor="top" pivot="top" position="0 -300")", 900, free, 360 - 450 * free},
             Case{R"(clear="300")", 200, 0.75f, 360 - 100 * 0.75f},
             Case{R"(clear="300")", 400, 0.75f, 225},
         }) {
        Hardware().Resize(540, 720);
        const std::string_view text(place);
        // Decides which of the two placeholders in the markup receives `place`; the other one gets
        // an empty string.
        const bool clear = text.starts_with("clear");
        LaunchScene(fmt::format(R"(<Object name="Canvas"><Canvas/>
                                     <Object name="Pages" anchor="fill"><Canvas minHeight="960"/>
                                       <Object name="Window" anchor="fill"><Canvas keep="Panel" margin="10 40" {}/>
                                         <Object name="Panel" size="600 {}" {}><Object name="Top" anchor="top"/></Object>
                                       </Object>
                                     </Object>
                                   </Object>)",
                                clear ? place : "", height, clear ? "" : place));
        SCOPED_TRACE(fmt::format("{} {}", place, height));
        EXPECT_NEAR(Find("Window")->Get<Canvas>()->ScaleFactor(), scale, 0.001);
        EXPECT_THAT(Get<Canvas>("Canvas")->WorldToScreen(Find("Top")->Position()), IsNear(270, top));
        Quit();
    }
}
TEST_F(LayoutTest, APageScrollsOnlyWhereTheScreenIsShorterThanItsLength) {
    for (const float view : {500.f, 900.f}) {
        Show(fmt::format(R"(<Object name="View" size="400 {}"><ScrollView minLength="700"/>
                              <Object name="Body" anchor="fill"><Object name="Foot" anchor="bottom"/></Object>
                            </Object>)",
                         view));
        // The body takes the larger of the view's height and minLength, so the view of 500 gets a
        // body of 700 and 200 to scroll, and the view of 900 has nothing to scroll.
        EXPECT_NEAR(Find("Body")->Size().y, std::max(view, 700.f), 0.01);
        // The body starts at the view's upper edge, 640 - view / 2, and its foot lies one body
        // length below that. In the shorter view that is pixel 1090, while the view itself ends at
        // 890.
        EXPECT_THAT(Get<Canvas>()->WorldToScreen(Find("Foot")->Position()),
                    IsNear(360, 640 - view / 2 + std::max(view, 700.f)));
        Quit();
    }
}

TEST_F(LayoutTest, ACanvasKeepsItsOwnCameraAcrossScenes) {
    // The empty scene brings no camera, so after the load the mapping to the screen has to come
    // from what the canvas carried along.
    WriteContent("Scenes/Empty.xml", "<Scene/>");
    Show("");
    Find("Canvas")->KeepAcrossScenes();
    Scene::Load("Empty");
    RunFrames(2);
    EXPECT_THAT(Get<Canvas>()->WorldToScreen(Find("Canvas")->ToWorld({-360, 640, 0})), IsNear(0, 0));
}

TEST_F(LayoutTest, ChildrenArePlacedAsTheLayoutSays) {
    struct Case {
        const char* layout;
        const char* lastChild;
        // `size` is that of the box after layout, which changes only with `fit`. `lastPosition` is
        // the pivot of the last child, counted from the centre of the box.
        Vec2 size, lastPosition, lastSize;
    };
    // In the first case the row is 100 + 10 + 100 + 10 + 60 = 280 wide and starts at -140, so the
    // last child is centred at 110. A filling child takes what is left: 400 - 20 padding - 200 -
    // 20 spacing = 160.
    for (const Case& c : std::initializer_list<Case>{
             {"Row spacing='10'", "size='60 20'", {400, 300}, {110, 0}, {60, 20}},
             {"Row align='BottomLeft' padding='5 0 0 7'", "size='60 20' pivot='0 0'", {400, 300}, {5, -143}, {60, 20}},
             {"Row spacing='10' padding='10'", "anchor='fill'", {400, 300}, {110, 0}, {160, 280}},
             {"Row fit='Both' spacing='10' padding='10'", "size='60 80'", {300, 100}, {110, 0}, {60, 80}},
             {"Column", "size='60 20'", {400, 300}, {0, 40}, {60, 20}},
             {"Column spread='true' spacing='5'", "size='60 20'", {400, 300}, {0, -97.5f}, {60, 20}},
             {"Column spread='true'", "anchor='fill-x' size='0 20'", {400, 300}, {0, -95}, {400, 20}},
             {"Column fit='Both'", "anchor='fill-x' size='0 20'", {100, 120}, {0, -50}, {100, 20}},
             {"Column sideBySide='true' spacing='10'", "size='60 20'", {400, 300}, {110, 0}, {60, 20}},
             {"Column sideBySide='true' spacing='10'", "size='260 20'", {400, 300}, {0, 20}, {260, 20}},
             {"Grid spacing='60' fit='Height'", "size='100 50'", {400, 160}, {-80, -55}, {100, 50}},
             {"Grid columns='1' cell='80' align='TopRight'", "size='1'", {400, 300}, {160, -50}, {80, 80}},
             {"Grid columns='2' spread='true'",
              "size='100 50'",
              {400, 300},
              {-50, 150 - 25 - 50 - 2 * 200 / 3.f},
              {100, 50}},
         }) {
        SCOPED_TRACE(c.layout);
        // The child with IgnoreLayout and the inactive one of 999 must take no room; the sums
        // count only the two of 100 x 50 and the last.
        Show(fmt::format(R"(<Object name="Box" size="400 300"><{}/>
                              <Object anchor="fill"><IgnoreLayout/></Object><Object size="999" active="false"/>
                              <Object size="100 50"/><Object size="100 50"/><Object name="Last" {}/>
                            </Object>)",
                         c.layout, c.lastChild));
        EXPECT_THAT(Find("Box")->Size(), IsNear(c.size.x, c.size.y));
        // Spread shares the free height over the gaps before, between and after the children. With
        // spacing 5 that is (300 - 120 - 10) / 4 = 42.5, so the last child of 20 is centred at
        // -150 + 42.5 + 10 = -97.5. A column with sideBySide becomes a row while the children fit:
        // 280 does, but 100 + 100 + 260 + 20 = 480 exceeds 400 and they are stacked.
        EXPECT_THAT(Find("Last")->LocalPosition(), IsNear(c.lastPosition.x, c.lastPosition.y));
        EXPECT_THAT(Find("Last")->Size(), IsNear(c.lastSize.x, c.lastSize.y));
        Quit();
    }
}

TEST_F(LayoutTest, NestedLayoutsMakeRoomForAGrowingTextAtOnce) {
    Show(R"(<Object name="Outer" size="200 0"><Column fit="Height"/>
              <Object anchor="fill-x"><Column fit="Height" padding="10"/>
                <Object name="Text" anchor="fill-x"><Label text="one" fit="Height"/></Object>
              </Object>
              <Object size="50"/>
            </Object>)");
    const float oneLine = Find("Text")->Size().y;
    Get<Label>()->SetText("words enough for several lines");
    RunFrames();
    EXPECT_GT(Find("Text")->Size().y, 2 * oneLine);
    // The 70 are the inner padding of 10 above and below plus the sibling of 50. The growth has to
    // pass through both columns within one RunFrames call.
    EXPECT_THAT(Find("Outer")->Size(), IsNear(200, Find("Text")->Size().y + 70));
    EXPECT_TRUE(Get<Label>()->Fits());
}

TEST_F(LayoutTest, AChildMayBeMovedUntilTheLayoutHasAReasonToRun) {
    Show(R"(<Object><Row/><Object name="A" size="100"/><Object name="B" size="100"/></Object><Object name="Else"/>)");
    Find("A")->SetLocalPosition({0, 77, 0});
    // Switching off an object outside the row gives the row no reason to run, so the position set
    // by hand survives.
    Find("Else")->SetActive(false);
    RunFrames();
    EXPECT_THAT(Find("A")->LocalPosition(), IsNear(0, 77));
    // A new order is a reason: B now comes first at -50 and A second at 50, back on the row's
    // line.
    Find("A")->SetAsLastSibling();
    RunFrames();
    EXPECT_THAT(Find("A")->LocalPosition(), IsNear(50, 0));
}

TEST_F(LayoutTest, ChildrenThatLeaveAndComeBackWithinAFrameArePlacedAgain) {
    Show(R"(<Object name="Box"><Row/><Object name="A" size="100"/><Object name="B" size="100"/></Object>
            <Object name="Away" position="300 200"/>)");
    SceneObject& a = *Find("A");
    SceneObject& b = *Find("B");
    struct Case {
        const char* name;
        std::function<void()> leave, comeBack;
    };
    // Each pair ends in the order it began, A before B, so comparing children before and after the
    // frame would show no change. One scene serves all the cases because of that.
    for (const auto& [name, leave, comeBack] : {
             Case{"off and on", [&] { a.SetActive(false); }, [&] { a.SetActive(true); }},
             Case{"away and back", [&] { b.SetParent(Find("Away")); }, [&] { b.SetParent(Find("Box")); }},
             Case{"last and first", [&] { a.SetAsLastSibling(); }, [&] { a.SetSiblingIndex(0); }},
         }) {
        SCOPED_TRACE(name);
        // Moves A off its place, so that finding it at -50 proves the row ran again.
        a.SetLocalPosition({0, 77, 0});
        leave();
        comeBack();
        RunFrames();
        EXPECT_THAT(a.LocalPosition(), IsNear(-50, 0));
        EXPECT_THAT(b.LocalPosition(), IsNear(50, 0));
    }
}

TEST_F(LayoutTest, ALabelIsLaidOutAgainOnlyWhenItChanges) {
    Show(R"(<Object name="Text" size="300 60"><Label text="same"/></Object>)");
    const Ref<Label> label = Get<Label>();
    // Lets three frames pass after the change, so a label that was laid out anew in each frame
    // would count 3 instead of 1.
    const auto layoutsAfter = [&](auto change) {
        const int before = label->LayoutCount();
        change();
        RunFrames(3);
        return label->LayoutCount() - before;
    };
    EXPECT_EQ(layoutsAfter([&] {
                  label->SetText("same");
                  label->SetAlpha(0.5f);
                  Find("Text")->SetAnchoredPosition({9, 9});
                  Find("Text")->SetLocalScale(2);
              }),
              0);
    EXPECT_EQ(layoutsAfter([&] { label->SetText("other"); }), 1);
    EXPECT_EQ(layoutsAfter([&] { Find("Text")->SetSize({200, 60}); }), 1);
}

}  // namespace
