/*
 * Puts buttons, a toggle, a slider, an input field and scroll views on a canvas, drives them with
 * simulated fingers, keys and wheel, and checks what they report and draw. Scenes are built from
 * markup and their parts found by name or component type. Button clicks gather in `clicks` through
 * the handlers that Watch adds, and ShowList has to run before a test uses `scroll`. At counts
 * from the canvas centre with y up, whereas drawn vertices are in window pixels with y down.
 */
#include "platform/widgets/Controls.h"

#include <set>

#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "tests/platform/widgets/WidgetTest.h"

using testing::ElementsAre;

namespace {

class ControlsTest : public WidgetTest, public Tracked {
protected:
    /// Ten buttons of 100 units in a view of 400.
    void ShowList() {
        // The content is 1000 high, so the offset can rest between 0 and 600. At offset 0 the
        // centre of row i lies at y = 150 - 100 * i.
        Show(R"(<Object name="View" size="400"><ScrollView/>
                  <Object name="Cells" anchor="fill-x"><Column fit="Height"/>
                    <Repeat count="10" as="i"><Object name="Cell{i}" size="400 100"><Button/></Object></Repeat>
                  </Object>
                </Object>)");
        for (const auto& button : Find("View")->GetAllInChildren<Button>()) Watch(*button);
        scroll = Get<ScrollView>();
    }
    void Watch(Button& button) {
        button.onClick.Add(this, [this, &button] { clicks.push_back(button.Object().Name()); });
    }
    Vertex FirstDrawnVertex() {
        const DrawList& list = Game().App().Draw();
        return list.Vertices(list.Commands().at(0))[0];
    }

    std::vector<std::string> clicks;
    Ref<ScrollView> scroll;
};

// The button reaches 100 units each way from the centre, so 300 is off it and 99 just on it. The
// first drag is released outside and the second pressed outside, so neither may click.
TEST_F(ControlsTest, AButtonClicksOnlyWhenPressedAndReleasedOnItWhileInteractable) {
    Show(R"(<Object name="Go" size="200"><Button/></Object>)");
    Watch(*Get<Button>());
    Drag(At(0, 0), At(300, 0));
    Drag(At(300, 0), At(0, 0));
    Get<Button>()->SetInteractable(false);
    Tap(At(0, 0));
    EXPECT_TRUE(clicks.empty());

    Get<Button>()->SetInteractable(true);
    Drag(At(0, 0), At(99, 0));
    EXPECT_THAT(clicks, ElementsAre("Go"));
}

TEST_F(ControlsTest, AButtonShowsItsStateAndForgetsAPressWhenHidden) {
    Show(R"(<Object name="Go" size="200"><Image color="#FFFFFF"/>
              <Button pressedColor="#FF0000" disabledColor="#0000FF" pressedScale="0.5"/></Object>)");
    Down(At(0, 0));
    EXPECT_EQ(FirstDrawnVertex().color, Color(1, 0, 0, 1));
    // At half scale the edge is drawn 50 from the centre pixel 360 instead of 100.
    EXPECT_NEAR(std::abs(FirstDrawnVertex().position.x - 360), 50, 0.1);

    // The release comes while the button is hidden, yet once shown again it must be back to white
    // and full width.
    Find("Go")->SetActive(false);
    Up(At(0, 0));
    Find("Go")->SetActive(true);
    EXPECT_EQ(FirstDrawnVertex().color, Color::White());
    EXPECT_NEAR(std::abs(FirstDrawnVertex().position.x - 360), 100, 0.1);

    Get<Button>()->SetInteractable(false);
    EXPECT_EQ(FirstDrawnVertex().color, Color(0, 0, 1, 1));
}

TEST_F(ControlsTest, AToggleReportsEachRealChange) {
    Show(R"(<Object size="100"><Toggle whenOn="On" whenOff="Off"/><Object name="On"/><Object name="Off"/></Object>)");
    std::vector<bool> changes;
    Get<Toggle>()->onValueChanged.Add(this, [&](bool on) { changes.push_back(on); });
    EXPECT_FALSE(Find("On")->ActiveSelf());
    Tap(At(0, 0));
    EXPECT_TRUE(Find("On")->ActiveSelf() && !Find("Off")->ActiveSelf());
    // The toggle is already on, so this reports nothing. Switching it off from code does report,
    // just as a tap would.
    Get<Toggle>()->SetOn(true);
    Get<Toggle>()->SetOn(false);
    EXPECT_THAT(changes, ElementsAre(true, false));
}

TEST_F(ControlsTest, ASliderFollowsTheFingerWithinItsRange) {
    Show(R"(<Object size="400 100"><Slider max="100" wholeNumbers="true" fill="Fill" handle="Knob"/>
              <Object name="Fill" anchor="fill"><Image fill="Right"/></Object><Object name="Knob" size="50"/>
            </Object>)");
    std::vector<float> values;
    Get<Slider>()->onValueChanged.Add(this, [&](float value) { values.push_back(value); });
    // The track runs from -200 to 200, so -99 means 101 / 400 * 100 = 25.25, which becomes 25. The
    // knob sits where the whole value belongs, at -100, not under the finger.
    Down(At(-99, 0));
    EXPECT_THAT(Find("Knob")->LocalPosition(), IsNear(-100, 0));
    EXPECT_FLOAT_EQ(Get<Image>("Fill")->FillAmount(), 0.25f);
    // The finger is past the right end and above the slider but still steers it. The value stops
    // at 100, and the release further out adds no second report.
    Move(At(300, 200));
    Up(At(340, 200));
    EXPECT_THAT(values, ElementsAre(25, 100));
}

TEST_F(ControlsTest, AnInputFieldTakesWholeCharactersOnlyWhileItHasTheKeyboard) {
    Show(R"(<Object name="Field" size="400 100"><InputField label="." placeholder="Hint" maxLength="4"/><Label/>
              <Object name="Hint"/></Object>)");
    const Ref<InputField> field = Get<InputField>();
    std::string submitted;
    field->onSubmit.Add(this, [&](const std::string& text) { submitted = text; });
    Type("no");
    Tap(At(0, 0));
    // The newline is dropped, and the limit counts characters rather than bytes: a, б, 花 and я
    // fill the four places and z finds none. Backspace then removes both bytes of я.
    Type("a\nб花яz");
    Press(Key::Backspace);
    EXPECT_EQ(Get<Label>()->Text(), "aб花");
    EXPECT_FALSE(Find("Hint")->ActiveSelf());

    // Hiding comes last because the field stays hidden afterwards, where no further tap could
    // focus it.
    const std::function<void()> waysOut[] = {[&] { Press(Key::Enter); }, [&] { Tap(At(0, 400)); },
                                             [&] { Find("Field")->SetActive(false); }};
    for (const auto& leave : waysOut) {
        Tap(At(0, 0));
        EXPECT_TRUE(Keyboard::IsTextEntry());
        leave();
        EXPECT_FALSE(Keyboard::IsTextEntry());
    }
    EXPECT_EQ(submitted, "aб花");
}

TEST_F(ControlsTest, ADragOnAButtonScrollsItsListInsteadOfClicking) {
    ShowList();
    Down(At(0, -150));
    Move(At(0, 50));
    // Holding still before the release takes the speed out of the drag, so the list does not glide
    // on past 200.
    Run(0.5);
    Up(At(0, 50));
    Run(1);
    EXPECT_NEAR(scroll->Offset(), 200, 0.5);
    // At offset 200 the top row is Cell2. The next tap falls where Cell6 would be, 50 below the
    // edge of the view, and must not reach it.
    Tap(At(0, 150));
    Tap(At(0, -250));
    EXPECT_THAT(clicks, ElementsAre("Cell2"));
}

TEST_F(ControlsTest, AFlungListGlidesUntilTouchedAndSpringsBackFromItsEnds) {
    ShowList();
    Drag(At(0, -100), At(0, 0));
    Run(0.1);
    Down(At(0, 0));
    // The finger itself moved the list by 100, so anything above 120 comes from gliding, which
    // this touch has to stop.
    const float caught = scroll->Offset();
    EXPECT_GT(caught, 120);
    Run(0.5);
    EXPECT_EQ(scroll->Offset(), caught);

    Move(At(0, -600));
    EXPECT_LT(scroll->Offset(), -20);
    Up(At(0, -600));
    Run(1);
    EXPECT_EQ(scroll->Offset(), 0);
}

TEST_F(ControlsTest, AListFollowsTheWheelAndItsContentUnlessFrozen) {
    ShowList();
    Wheel(At(0, 0), -100);
    EXPECT_EQ(scroll->Offset(), 600);
    // Nine rows leave a largest offset of 500, so a list resting at 600 has to move back.
    Find("Cell9")->SetActive(false);
    Run(1);
    EXPECT_EQ(scroll->Offset(), 500);

    scroll->ScrollToStart();
    scroll->SetScrollable(false);
    Wheel(At(0, 0), -1);
    // Both ends of this drag lie on Cell0, which spans 100 to 200. A frozen list does not claim
    // the drag, so the button gets its click.
    Drag(At(0, 110), At(0, 190));
    EXPECT_EQ(scroll->Offset(), 0);
    EXPECT_THAT(clicks, ElementsAre("Cell0"));
}

TEST_F(ControlsTest, AListFadesTowardsAnEndOnlyWhileMoreOfItLiesBeyond) {
    // Ten rows of 100 in a view from 440 to 840 of the window, fading over 40 units.
    Show(R"(<Object name="View" size="400"><ScrollView fade="40"/>
              <Object name="Cells" anchor="fill-x"><Column fit="Height"/>
                <Repeat count="10" as="i"><Object name="Cell{i}" size="400 100"><Image color="#FFFFFF"/></Object></Repeat>
              </Object>
            </Object>)");
    const auto corners = [this] {
        std::vector<Vertex> all;
        const DrawList& list = Game().App().Draw();
        for (const auto& command : list.Commands()) std::ranges::copy(list.Vertices(command), std::back_inserter(all));
        return all;
    };
    // The alphas of the corners drawn at a height of the window.
    const auto alphasAt = [&](float y) {
        // Rounding merges nearly equal alphas. One value in the set means that every corner at
        // that height has it, and an empty set that none was drawn there.
        std::set<float> alphas;
        for (const Vertex& vertex : corners()) {
            if (std::abs(vertex.position.y - y) < 0.01f) alphas.insert(std::round(vertex.color.a * 100) / 100);
        }
        return alphas;
    };
    const auto drawnBelowView = [&] {
        return std::ranges::any_of(corners(), [](const Vertex& vertex) { return vertex.position.y > 840.01f; });
    };
    EXPECT_THAT(alphasAt(440), ElementsAre(1));
    EXPECT_THAT(alphasAt(800), ElementsAre(1));
    EXPECT_THAT(alphasAt(840), ElementsAre(0));
    EXPECT_FALSE(drawnBelowView());

    // Near the end only what is left beyond it fades in, and the start fades now that rows lie above it.
    Get<ScrollView>()->SetOffset(590);
    RunFrames();
    // Offset 590 of at most 600 leaves 10 units below, so the lower fade starts at 830 instead of
    // 800. Far more than 40 lie above, so the upper fade has its full length, 440 to 480.
    EXPECT_THAT(alphasAt(440), ElementsAre(0));
    EXPECT_THAT(alphasAt(480), ElementsAre(1));
    EXPECT_THAT(alphasAt(830), ElementsAre(1));
    EXPECT_THAT(alphasAt(840), ElementsAre(0));

    // A list that fits has hard edges.
    for (int i = 4; i < 10; ++i) Find(fmt::format("Cell{}", i))->SetActive(false);
    // Four rows fill the 400 units exactly, so nothing lies beyond either edge once the list has
    // come back from 590.
    Run(1);
    EXPECT_THAT(alphasAt(440), ElementsAre(1));
    EXPECT_THAT(alphasAt(840), ElementsAre(1));
}

}  // namespace
