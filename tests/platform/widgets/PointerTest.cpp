/*
 * Plays fingers over objects on a canvas and checks which gestures arrive, where and in what
 * order, which area a point hits, and what the screen listing contains. Witness components created
 * from the scene markup append to the shared list `heard`, and Heard hands that list over and
 * empties it. An expectation therefore covers just what happened since the previous call, and
 * tests also call Heard to drop a part they do not compare.
 */
#include "platform/widgets/Pointer.h"

#include "platform/physics/Collider.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/ScreenListing.h"
#include "tests/platform/widgets/WidgetTest.h"

using testing::ElementsAre;

namespace {

// Global because the scene creates the witnesses from markup, so a test has no chance to give them
// a list of its own.
std::vector<std::string> heard;

/// Notes every gesture as "<object> <what>".
class PointerWitness : public Component,
                       public PressListener,
                       public ClickListener,
                       public HoverListener,
                       public DragListener,
                       public DropListener,
                       public Tagged {
public:
    const std::vector<std::string>& Tags() const override { return _tags; }

    Vec2 moved{0};
    Ref<SceneObject> dropped;

private:
    void Note(const std::string& what) { heard.push_back(Object().Name() + " " + what); }
    void OnPointerDown(const PointerEvent&) override { Note("down"); }
    void OnPointerUp(const PointerEvent&) override { Note("up"); }
    void OnPointerClick(const PointerEvent&) override { Note("click"); }
    void OnPointerEnter(const PointerEvent&) override { Note("enter"); }
    void OnPointerExit(const PointerEvent&) override { Note("exit"); }
    void OnBeginDrag(const PointerEvent&) override { Note("begin"); }
    // Adds up the movement without a note, so the order a test expects does not depend on how many
    // steps a drag is reported in.
    void OnDrag(const PointerEvent& pointer) override { moved += pointer.delta; }
    void OnEndDrag(const PointerEvent&) override { Note("end"); }
    void OnDrop(const PointerEvent& pointer) override {
        Note("drop");
        dropped = pointer.dragged;
    }

    std::vector<std::string> _tags{"Seen"};
};

REGISTER_COMPONENT(PointerWitness);

class PointerTest : public WidgetTest {
protected:
    // The list outlives a test, so notes left by an earlier one are dropped here.
    PointerTest() { heard.clear(); }

    void ShowPair() {
        // A spans -250 to -150 and B 150 to 250, so a finger at 0 is over neither.
        Show(R"(<Object name="A" position="-200 0" size="100"><PointerWitness/></Object>
                <Object name="B" position="200 0" size="100"><PointerWitness/></Object>)");
    }
    static std::vector<std::string> Heard() { return std::exchange(heard, {}); }
    static std::string NameAt(Vec2 point) {
        const SceneObject* object = Pointers::ObjectAt(point);
        return object ? object->Name() : "";
    }
};

// The finger strays about 7 units, which is still too little to begin a drag. The exit follows the
// click because a lifted finger is over nothing.
TEST_F(PointerTest, AShakyTapIsAClick) {
    ShowPair();
    Down(At(-200, 0));
    Move(At(-195, 5));
    Up(At(-195, 5));
    EXPECT_THAT(Heard(), ElementsAre("A enter", "A down", "A up", "A click", "A exit"));
}

/// A window may hand over a press and its release, and a second tap too, before a frame: each press lasts a frame of
/// its own, and each tap is a click.
TEST_F(PointerTest, TapsWithinOneFrameEachLastAFrame) {
    ShowPair();
    for (const PointerInput::Kind kind :
         {PointerInput::Kind::Down, PointerInput::Kind::Up, PointerInput::Kind::Down, PointerInput::Kind::Up}) {
        Game().App().Post({kind, At(-200, 0).x, At(-200, 0).y});
    }
    // Posted last but by another finger, this press does not wait for the first finger's queue: it
    // arrives in the first frame together with A's first press.
    Game().App().Post({PointerInput::Kind::Down, At(200, 0).x, At(200, 0).y, 1});
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A enter", "A down", "B enter", "B down"));
    RunFrames();
    // A release and the next press may share a frame; only a press and its own release are kept
    // apart.
    EXPECT_THAT(Heard(), ElementsAre("A up", "A click", "A exit", "A enter", "A down"));
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("A up", "A click", "A exit"));
}

TEST_F(PointerTest, ADragReportsItsWholeWayAndDropsBeforeItEnds) {
    ShowPair();
    Down(At(-200, 0));
    // Five units do not start the drag yet, but they are not lost: the sum below is the whole way
    // from -200 to 200. The last step, made by the release itself, counts as well.
    Move(At(-195, 0));
    Move(At(0, 0));
    Up(At(200, 30));
    EXPECT_THAT(Heard(),
                ElementsAre("A enter", "A down", "A begin", "A exit", "B enter", "A up", "B drop", "A end", "B exit"));
    EXPECT_THAT(Get<PointerWitness>("A")->moved, IsNear(400, 30));
    EXPECT_EQ(Get<PointerWitness>("B")->dropped.Get(), Find("A").Get());
}

TEST_F(PointerTest, FingersDragDifferentObjectsButNeverTheSameOne) {
    ShowPair();
    Down(At(-200, 0), 0);
    Down(At(200, 0), 1);
    // A third finger lands on A while the first one holds it. Its long way up must neither move A
    // nor end the first finger's drag.
    Down(At(-220, 0), 2);
    Move(At(-200, 40), 0);
    Move(At(200, -40), 1);
    Up(At(-220, 300), 2);
    EXPECT_THAT(Get<PointerWitness>("A")->moved, IsNear(0, 40));
    EXPECT_THAT(Get<PointerWitness>("B")->moved, IsNear(0, -40));
    EXPECT_THAT(Heard(), testing::Not(testing::Contains("A end")));
}

TEST_F(PointerTest, APauseLetsGoWithoutAClickOrADrop) {
    ShowPair();
    Down(At(-200, 0), 0);
    Move(At(200, 0), 0);
    Down(At(200, 0), 1);
    // Drops the notes so far, leaving what the pause causes and whatever the later releases might
    // add.
    Heard();
    Pause();
    Resume();
    Up(At(200, 0), 0);
    Up(At(200, 0), 1);
    // The first four notes belong together by finger: the first lets go of A and leaves B without
    // a drop, then the second lets go of B without a click. The releases after the resume add
    // nothing.
    EXPECT_THAT(Heard(), ElementsAre("A up", "A end", "B exit", "B up", "B exit"));
}

TEST_F(PointerTest, ObjectsMayComeAndGoUnderAFinger) {
    ShowPair();
    Down(At(-200, 0));
    Move(At(-200, 30));
    Heard();
    Find("A")->Destroy();
    RunFrames();
    // The finger rests at (-200, 30) and B now comes to lie under it, so B is entered without any
    // movement of the finger.
    Find("B")->SetAnchoredPosition({-200, 0});
    RunFrames();
    EXPECT_THAT(Heard(), ElementsAre("B enter"));
    Up(At(-200, 30));
    // The dragged object is gone and B was never pressed, so the release brings neither a drop nor
    // an up or a click.
    EXPECT_THAT(Heard(), ElementsAre("B exit"));
}

// Over lies on top of Under at the same place. An Image or Label alone lets the finger through
// unless touch is set, and an Image with touch off does so even beside a Button. Being disabled or
// fully transparent does not open the way.
TEST_F(PointerTest, AFingerStopsAtTheTopmostAreaThatTakesTouches) {
    struct Case {
        const char* over;
        const char* expected;
    };
    // Some shapes need their numbers. Small is 10 wide at 30, but minSize 96 stretches its reach
    // from -18 to 78. The clip starts at 20, so the wide button in it is cut off before 0. The
    // square turned by 45 degrees reaches 70.7 along the axes, while the centre is 45 + 45 = 90
    // away measured that way, although its bounding box covers the point.
    for (const auto& [over, expected] : std::initializer_list<Case>{
             {"<Image color='#000000'/><Label text='x'/>", "Under"},
             {"<Image color='#000000' touch='true'/>", "Over"},
             {"<Image touch='false'/><Button/>", "Under"},
             {"<Button enabled='false'/>", "Over"},
             {"<CanvasGroup alpha='0'/><TouchArea/>", "Over"},
             {"<CanvasGroup blocksTouch='false'/><Object name='In' size='100'><Button/></Object>", "Under"},
             {"<Canvas sortingOrder='-1'/><Button/>", "Under"},
             {"<Object name='Small' position='30 0' size='10'><TouchArea minSize='96'/></Object>", "Small"},
             {"<Object position='70 0' size='100'><Clip/><Object size='400'><Button/></Object></Object>", "Under"},
             {"<Object name='Mirrored' size='100' rotation='0 180 0'><Button/></Object>", "Mirrored"},
             {"<Object position='45 45' size='100' rotation='45'><Button/></Object>", "Under"},
             {"<Object size='100' scale='0'><Button/></Object>", "Under"},
         }) {
        Show(std::string("<Object name='Under' size='100'><Button/></Object><Object name='Over' size='100'>") + over +
             "</Object>");
        EXPECT_EQ(NameAt(At(0, 0)), expected) << over;
        Quit();
    }
}

TEST_F(PointerTest, BoundEventsLeaveOtherGesturesToTheParent) {
    // The delimiter x is needed because the markup contains a closing bracket followed by a quote,
    // which would end a plain raw string.
    Show(R"x(<Object name="Parent" size="300"><PointerWitness/>
              <Object size="100"><PointerEvents onDown="Lamp:SetActive(true)" onUp="Lamp:SetActive(false)"/></Object>
            </Object>
            <Object name="Lamp" active="false"/>)x");
    Down(At(0, 0));
    EXPECT_TRUE(Find("Lamp")->ActiveSelf());
    // The child has no use for a drag, so the parent takes it over. The child is let go at that
    // moment, which switches the lamp off before the finger is lifted.
    Move(At(50, 0));
    EXPECT_FALSE(Find("Lamp")->ActiveSelf());
    EXPECT_THAT(Heard(), ElementsAre("Parent enter", "Parent begin"));
}

TEST_F(PointerTest, OnlyAnUncoveredPressReachesTheWorld) {
    LaunchScene(R"(<Object><Camera main="true" height="3"/></Object>
                   <Object name="Toy"><BoxCollider size="2 2"/></Object>
                   <Object><Canvas/><Object size="100"><TouchArea/></Object></Object>)");
    int presses = 0;
    Get<Collider>()->onPress.Add(Get<Collider>(), [&] { ++presses; });
    // The touch area reaches 50 units from the centre and covers the toy here, but not at 100,
    // where the second tap goes through to the collider.
    Tap(At(0, 0));
    EXPECT_EQ(presses, 0);
    Tap(At(0, 100));
    EXPECT_EQ(presses, 1);
}

TEST_F(PointerTest, TheListingHoldsWhatCanReallyBeReachedAndRead) {
    // The panel reaches 280 each way and hides Buried entirely. Peeking spans 130 to 330, so only
    // its last 50 units can be touched. Away lies outside the window, whose edge is at 360.
    Show(R"(<Object name="Buried" size="100"><Button/></Object>
            <Object name="Peeking" position="230 0" size="200 100"><PointerWitness/></Object>
            <Object name="Panel" size="560"><TouchArea/>
              <Object name="Locked" position="0 200" size="100"><Button interactable="false"/></Object>
              <Object name="Away" position="900 0" size="100"><Button/><Label text="away"/></Object>
              <Object size="300 60"><Label text="short"/></Object>
              <Object size="60 30"><Label text="far too long for this"/></Object>
              <Object size="300 60"><CanvasGroup alpha="0"/><Label text="faded"/></Object>
            </Object>)");
    const ScreenListing listing = ScreenListing::Take();
    // Stops the test on a wrong count, since the lines below index both entries.
    ASSERT_EQ(listing.controls.size(), 2u);
    const auto& peeking = listing.controls[0];
    // The centre of Peeking, at 230, is under the panel, so the listed point has to lie in the
    // free strip. The size is still that of the whole object.
    EXPECT_EQ(NameAt(peeking.point), "Peeking");
    EXPECT_THAT(peeking.size, IsNear(200, 100));
    EXPECT_THAT(peeking.tags, ElementsAre("Seen"));
    EXPECT_TRUE(peeking.enabled);
    EXPECT_EQ(listing.controls[1].object->Name(), "Locked");
    EXPECT_FALSE(listing.controls[1].enabled);
    using testing::_;
    using testing::FieldsAre;
    // The last field tells whether the text fits its box, which the long one does not at 60 x 30.
    // The faded label and the one outside the window are left out.
    EXPECT_THAT(listing.texts, ElementsAre(FieldsAre(_, "short", true), FieldsAre(_, "far too long for this", false)));
}

}  // namespace
