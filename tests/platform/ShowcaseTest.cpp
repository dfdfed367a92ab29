/*
 * Launches a fixture scene that puts animation, text, scrolling and dragging on one screen, and
 * works through them in one pass. Fixture content is found through UseShowcase, which has to run
 * before the game starts. ShowcasePiece is a component made for that scene and is registered here,
 * so its markup can name it. The disabled test opens the same content in a window for a person to
 * look at.
 */
#include "platform/animation/CharacterModel.h"
#include "platform/device/DesktopWindow.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/ScrollView.h"
#include "tests/support/GameTest.h"

namespace {

/// Follows the finger, and lets it through meanwhile so that what lies beneath gets the drop.
class ShowcasePiece : public Component, public DragListener {
    void OnBeginDrag(const PointerEvent&) override { Object().Get<CanvasGroup>()->SetBlocksTouch(false); }
    void OnDrag(const PointerEvent& pointer) override {
        // The pointer reports pixels while the anchored position is in canvas units. At a scale
        // factor of 2, a move of 10 pixels shifts the piece by 5 units and keeps it under the
        // finger.
        const float scale = Object().GetInParents<Canvas>()->ScaleFactor();
        Object().SetAnchoredPosition(Object().AnchoredPosition() + pointer.delta / scale);
    }
    void OnEndDrag(const PointerEvent&) override { Object().Get<CanvasGroup>()->SetBlocksTouch(true); }
};

REGISTER_COMPONENT(ShowcasePiece);

class ShowcaseTest : public GameTest {
protected:
    static void UseShowcase() {
        const std::filesystem::path content = Resources::DefaultFolder();
        Resources::SetFolders({content.parent_path() / "tests/fixtures/showcase", content});
    }
    static Vec2 PointOf(const std::string& control) { return Simulation::FindControl(control).value().point; }
    static float Parameter(const char* name) { return Get<CharacterModel>()->Parameter(name)->value; }
};

TEST_F(ShowcaseTest, TheWholeLayerWorksTogetherOnOneScreen) {
    // The folders are set through this hook because they have to be in place before Launch loads
    // the first content.
    beforeStart = UseShowcase;
    Launch();
    for (const auto& text : ScreenListing::Take().texts) EXPECT_TRUE(text.fits) << text.text;

    const float headX = Get<CharacterRenderer>("Head")->WorldCenter().x;
    EXPECT_TRUE(RunUntil([&] { return std::abs(Get<CharacterRenderer>("Head")->WorldCenter().x - headX) > 1; }));
    EXPECT_TRUE(RunUntil([] { return Parameter("Eyes") == 1; }));
    Tap("Mood");
    Run(0.3);
    // The change of mood is a fade, so the first reading catches it part of the way and the second
    // finds it complete.
    EXPECT_NEAR(Parameter("Gloom"), 0.5, 0.2);
    Run(0.5);
    EXPECT_EQ(Parameter("Gloom"), 1);

    // A row outside the visible part of the list is not offered as a control. It has to become
    // findable after the drag, while the list is still moving or when it has settled.
    EXPECT_FALSE(Simulation::FindControl("Row10"));
    Drag(PointOf("Row5"), PointOf("Row1"), 30);
    EXPECT_TRUE(RunUntil([] { return Simulation::FindControl("Row10").has_value(); }));

    Drag(PointOf("Piece"), PointOf("Tray"));
    EXPECT_LT(glm::distance(Find("Piece")->LocalPosition(), Find("Tray")->LocalPosition()), 2);
    // The tray darkens its red when it receives the drop, which it can do just because the piece
    // lets touches through during the drag.
    EXPECT_LT(Get<Image>("Tray")->GetColor().r, 0.5f);
}

// To look at it: verdalune-tests --gtest_also_run_disabled_tests --gtest_filter='*InAWindow'
TEST_F(ShowcaseTest, DISABLED_InAWindow) {
    UseShowcase();
    EXPECT_TRUE(PlayInWindow(DataFolder(), {0, 0, 540, 960}));
}

}  // namespace
