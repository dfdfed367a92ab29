/*
 * Lays out small scenes from markup, has the frame's draw commands collected in a list, and checks
 * that list for order, clipping, colour and position. One fixture owns the list and refills it
 * each time a frame is listed, so bounds read from it belong to the latest listing. Expected
 * pixels follow from a window of 540 by 960 at 0.75 pixels to a layout unit, and expected particle
 * counts from 60 frames to a second.
 */
#include "platform/graphics/Drawable.h"

#include "platform/graphics/Camera.h"
#include "platform/graphics/LineRenderer.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Screen.h"
#include "platform/graphics/SpriteRenderer.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;

namespace {

// Compares x and y alone, within 0.01, so a point with a depth matches whatever its z.
MATCHER_P2(IsAt, x, y, "") {
    *result_listener << arg.x << ", " << arg.y;
    return glm::distance(Vec2(arg), Vec2(x, y)) < 0.01f;
}

class Drawables : public GameTest {
protected:
    /// A picture that `Shown` knows by its width.
    static std::string Picture(int width, int order) {
        return fmt::format(
            "<Object name='P{0}'><SpriteRenderer sprite='Icons/Heart' size='{0} 0' sortingOrder='{1}'/>"
            "</Object>",
            width, order);
    }

    // Vertices 0 and 2 are opposite corners; a flip can swap them, hence the min and max. The list
    // must have been filled first, by `ListFrame` or `Shown`.
    Rect Bounds(int command) const {
        const auto vertices = list.Vertices(list.Commands().at(command));
        return {glm::min(vertices[0].position, vertices[2].position),
                glm::max(vertices[0].position, vertices[2].position)};
    }

    /// The widths of the frame's pictures, from the back to the front.
    std::vector<long> Shown() {
        ListFrame(list);
        std::vector<long> widths;
        for (int i = 0; i < std::ssize(list.Commands()); ++i)
            widths.push_back(std::lround(Bounds(i).Width() / Screen::Scale()));
        return widths;
    }

    DrawList list;
};

TEST_F(Drawables, TheWorldSortsAmongCanvasesAndACanvasKeepsHierarchyOrder) {
    // The canvas sorts as a whole at 10, so the 99 and -99 inside it count for nothing against the
    // world or each other. Pictures 2 and 3 tie at 3 and keep the order of the hierarchy.
    LaunchScene("<Object><Canvas sortingOrder='10'/><CanvasGroup alpha='0.5'/><Object size='400 400'><Clip/>" +
                Picture(4, 99) + Picture(5, -99) + "</Object></Object>" + Picture(6, 11) + Picture(2, 3) +
                Picture(3, 3) + Picture(1, -1));
    ASSERT_THAT(Shown(), ElementsAre(1, 2, 3, 4, 5, 6));
    const auto& commands = list.Commands();
    // The clip is 400 units wide, and 400 * 0.75 = 300 pixels; a picture outside it has the
    // window's full 540.
    EXPECT_EQ(commands[3].clip.Width(), 300);
    EXPECT_EQ(list.Vertices(commands[3])[0].color.a, 0.5f);
    EXPECT_EQ(commands[1].clip.Width(), 540);
    EXPECT_EQ(list.Vertices(commands[5])[0].color.a, 1);
}

TEST_F(Drawables, TheFrameFollowsEveryChangeOfTheHierarchy) {
    LaunchScene(Picture(1, 0) + Picture(2, 0) + Picture(3, 0) + Picture(4, 0));
    EXPECT_THAT(Shown(), ElementsAre(1, 2, 3, 4));
    Find("P1")->SetAsLastSibling();
    EXPECT_THAT(Shown(), ElementsAre(2, 3, 4, 1));
    Find("P2")->SetParent(Find("P4"));
    EXPECT_THAT(Shown(), ElementsAre(3, 4, 2, 1));
    // Disabling the renderer hides P4's own picture but not its child P2; deactivating the object,
    // below, hides both.
    Find("P4")->Get<SpriteRenderer>()->SetEnabled(false);
    EXPECT_THAT(Shown(), ElementsAre(3, 2, 1));
    Find("P4")->SetActive(false);
    EXPECT_THAT(Shown(), ElementsAre(3, 1));
    Find("P3")->Destroy();
    RunFrames();
    EXPECT_THAT(Shown(), ElementsAre(1));
    Find("P1")->SetPosition({1000, 0, 0});
    EXPECT_THAT(Shown(), ElementsAre());
}

TEST_F(Drawables, ACameraKeepsTheReferenceViewOnAnyWindow) {
    LaunchScene("<Object position='1 2'><Camera main='true' height='4'/></Object>");
    // Every window here gives 240 pixels to a world unit: a taller one shows more height, a wider
    // one more width. Screen y grows downwards, so a point one unit above the camera lies 240
    // pixels less.
    const struct {
        Vec2 window, view;
    } cases[] = {{{540, 960}, {2.25f, 4}}, {{540, 1200}, {2.25f, 5}}, {{1920, 960}, {8, 4}}};
    for (const auto& [window, view] : cases) {
        Screen::SetSize(window);
        EXPECT_THAT(Camera::main->View().Size(), IsAt(view.x, view.y));
        EXPECT_THAT(Camera::main->WorldToScreenPoint({1, 3, 5}), IsAt(window.x / 2, window.y / 2 - 240));
        EXPECT_THAT(Camera::main->ScreenToWorldPoint({0, 0}), IsAt(1 - view.x / 2, 2 + view.y / 2));
    }
}

TEST_F(Drawables, ASpriteStandsOnItsPivotAndFlipsAboutIt) {
    LaunchScene("<Object name='Flag'><SpriteRenderer size='0 80' flipX='true'/></Object>");
    Sprite flag(Svg("<svg width='20' height='40' data-pivot='5 40'/>"));
    const Ref<SpriteRenderer> renderer = Find("Flag")->Get<SpriteRenderer>();
    EXPECT_THAT(Shown(), ElementsAre());
    renderer->SetSprite(&flag);
    ListFrame(list);
    // A height of 80 makes the 20 by 40 sprite 40 wide, or 30 by 60 pixels. The pivot is a quarter
    // in from the left, 7.5 pixels, which the flip moves to the right side.
    EXPECT_THAT(Bounds(0).min, IsAt(270 - 22.5f, 420));
    EXPECT_THAT(Bounds(0).max, IsAt(270 + 7.5f, 480));
}

TEST_F(Drawables, ALineHasItsWidthInLocalUnits) {
    LaunchScene("<Object name='Thread' scale='2'><LineRenderer width='4' color='#000000'/></Object>");
    Find("Thread")->Get<LineRenderer>()->SetPosition(0, {0, 50, 0});
    ListFrame(list);
    const Bitmap frame = HeadlessRenderer().Render(list);
    // Width 4 * 2 * 0.75 = 6 pixels, and length 50 * 2 * 0.75 = 75.
    EXPECT_EQ(std::ranges::count(frame.pixels, 0, &Pixel::r), 6 * 75);
}

TEST_F(Drawables, ParticlesBurstOncePerPlayAndDieOut) {
    LaunchScene("<Object name='Hearts'><ParticleSystem sprite='Icons/Heart' burst='5' lifetime='1'/></Object>");
    const Ref<ParticleSystem> hearts = Find("Hearts")->Get<ParticleSystem>();
    RunFrames(30);
    EXPECT_EQ(Shown().size(), 5u);
    // The first burst is half a second into its one-second life, so the second adds to it.
    hearts->Play();
    RunFrames();
    EXPECT_EQ(hearts->ParticleCount(), 10);

    Find("Hearts")->SetActive(false);
    Find("Hearts")->SetActive(true);
    RunFrames();
    EXPECT_EQ(hearts->ParticleCount(), 5);
    RunFrames(70);
    EXPECT_FALSE(hearts->IsPlaying());
}

TEST_F(Drawables, PrewarmedParticlesKeepTheirRateUntilStopped) {
    LaunchScene(
        "<Object name='Rain'><ParticleSystem sprite='Icons/Drop' rate='10' lifetime='2' loop='true' prewarm='true'/>"
        "</Object>");
    const Ref<ParticleSystem> rain = Find("Rain")->Get<ParticleSystem>();
    EXPECT_NEAR(rain->ParticleCount(), 20, 1);
    // Five seconds outlast the prewarmed particles, so the count now rests on the rate alone.
    // After `Stop`, one second takes the older half of the 20.
    RunFrames(300);
    rain->Stop();
    RunFrames(60);
    EXPECT_NEAR(rain->ParticleCount(), 10, 1);
}

}  // namespace
