/*
 * Drives the message box, the blocker and the hiding of the main interface through their shared
 * instances. SetUp launches one scene for each test, with the button Beneath as the probe: whether
 * it can be tapped tells whether something still covers or hides the interface. Callbacks made by
 * Note and the click event both write to heard, so one list shows which answers ran, in what
 * order, and whether the box was open at that moment.
 */
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Image.h"
#include "tests/support/GameTest.h"
#include "ui/tags/UiEvents.h"
#include "ui/windows/BlockPanel.h"
#include "ui/windows/HideMainInterface.h"
#include "ui/windows/WindowsMessageUI.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class WindowsTest : public GameTest, public Tracked {
protected:
    void SetUp() override {
        LaunchScene(R"(
            <Object name="Services"><MultiTagManager/><EscapeController/></Object>
            <Use template="Sounds/Sound"/>
            <Object name="Canvas">
              <Canvas/>
              <HideMainInterface listActivateObjects="Beneath"/>
              <Use template="Kit/Button" name="Beneath" anchor="bottom" position="0 80"/>
              <Use template="Windows/MessageBox"/>
              <Use template="Windows/Blocker"/>
            </Object>)");
        UiEvents::onClick.Add(this, [this] { heard.push_back("bus"); });
    }

    static WindowsMessageUI& Box() { return *WindowsMessageUI::instance; }
    /// A callback that notes its name and whether the box was still open.
    Action Note(const std::string& name) {
        // The name is copied into the callback, because it runs long after the caller's temporary
        // string has gone.
        return [=, this] { heard.push_back(name + (Box().IsShown() ? " open" : " closed")); };
    }
    void Answer(const std::string& button) {
        WaitAndTap(button);
        RunFrames();
    }

    std::vector<std::string> heard;
};

TEST_F(WindowsTest, EachButtonRunsOnlyItsOwnAnswerOfTheLatestMessage) {
    // Each round replaces a message before it is answered, so a "stale" in heard would mean that
    // old callbacks survived. Yes comes a second time to show that the No between them left
    // nothing behind.
    for (const char* button : {"MessageYes", "MessageNo", "MessageYes"}) {
        Box().ShowText("Replaced", Note("stale"), Note("stale"));
        Box().ShowText("Sure?", Note("yes"), Note("no"));
        Answer(button);
    }
    Box().ShowText("Told", Note("ok"));
    Answer("MessageOk");
    // Without a yes callback the box offers only Ok, and the lone no callback is not run.
    Box().ShowText("Told", {}, Note("a lone no"));
    Answer("MessageOk");
    for (const char* button : {"MessageAccept", "MessageCancel", "Close"}) {
        Box().ShowAcceptCancelButton("Which?", "This", "That", Note("accept"), Note("cancel"), true);
        Answer(button);
    }

    // Yes, No, Accept and Cancel close the box before their callback, while Ok runs its callback
    // first. Only Yes is followed by the click event, and Close adds nothing.
    EXPECT_THAT(heard, ElementsAre("yes closed", "bus", "no closed", "yes closed", "bus", "ok open", "accept closed",
                                   "cancel closed"));
    EXPECT_TRUE(CanTap("Beneath"));
}

TEST_F(WindowsTest, AMessageThatReplacesAnOpenOneShowsOnlyItsOwnButtons) {
    Box().ShowAcceptCancelButton("Which?", "This", "That", Note("stale accept"), Note("stale cancel"));
    Box().ShowText("Told", Note("ok"));
    Run(0.5);
    EXPECT_FALSE(CanTap("MessageAccept"));
    EXPECT_FALSE(CanTap("MessageCancel"));
    Answer("MessageOk");

    Box().ShowText("Sure?", Note("stale yes"), Note("stale no"));
    Box().ShowAcceptCancelButton("Which?", "This", "That", Note("accept"), Note("cancel"));
    Run(0.5);
    EXPECT_FALSE(CanTap("MessageYes"));
    EXPECT_FALSE(CanTap("MessageOk"));
    Answer("MessageAccept");
    EXPECT_THAT(heard, ElementsAre("ok open", "accept closed"));
}

TEST_F(WindowsTest, AMessageShownByYesStaysOpenAndOneShownByOkDoesNot) {
    const Action followUp = [] { Box().ShowText("Next"); };
    Box().ShowText("Sure?", followUp, [] {});
    // Yes closes the box and then runs followUp, so "Next" stays. Ok runs followUp first and
    // closes afterwards, which takes "Next" away with it.
    Answer("MessageYes");
    EXPECT_TRUE(Box().IsShown());

    Box().ShowText("Told", followUp);
    Answer("MessageOk");
    EXPECT_FALSE(Box().IsShown());
}

TEST_F(WindowsTest, TheBackKeyGivesNoAnswerAndLeavesNothingForTheNextMessage) {
    Box().ShowTextAndImage(Resources::Load<Sprite>("Icons/Gift"), "One/nTwo", Note("yes"), Note("no"));
    Box().ShowBox(true);
    Run(0.5);
    EXPECT_TRUE(Sees("One\nTwo"));
    EXPECT_FALSE(CanTap("Beneath"));

    Back();
    EXPECT_THAT(heard, IsEmpty());
    // ShowTextAndImage turned "/n" into a line break, but this call shows it as written. The exact
    // list of texts also proves that nothing of the dismissed message remains.
    Box().ShowAcceptCancelButton(
        "One/nTwo", "This", "That", [] {}, [] {});
    Run(0.5);
    EXPECT_THAT(Texts(), ElementsAre("One/nTwo", "This", "That"));
    for (const char* part : {"Picture", "OpenChest", "Close"}) EXPECT_FALSE(Find(part)->ActiveSelf()) << part;
}

TEST_F(WindowsTest, TheBlockerLastsFromItsLatestShow) {
    BlockPanel& blocker = *BlockPanel::instance;
    blocker.ShowBlockPanel(10, Color(0, 0, 0, 0));
    Run(6);
    EXPECT_EQ(Get<Image>("Spinner")->GetColor().a, 0);
    // The second show comes at 6 s and moves the end from 10 s to 16 s. The checks fall at 15.8 s
    // and 16.2 s, on either side of it.
    blocker.ShowBlockPanel(10, Color(0, 0, 0, 0.5f));
    Run(9.8);
    EXPECT_FALSE(CanTap("Beneath"));
    Run(0.4);
    EXPECT_TRUE(CanTap("Beneath"));

    blocker.ShowBlockPanel(10, Color(0, 0, 0, 0));
    blocker.HideBlocPanel();
    EXPECT_TRUE(CanTap("Beneath"));
}

TEST_F(WindowsTest, TheInterfaceReturnsWithTheLastWindowAndSpareShowsAreNotCounted) {
    HideMainInterface& hiding = *HideMainInterface::instance;
    // The count of hidden requests stays at 0 here, then goes 1, 2, 1, 0. Had this spare show
    // counted as -1, the interface would already be back after the next one.
    hiding.ShowInterface();
    hiding.HideInterface();
    hiding.HideInterface();
    hiding.ShowInterface();
    EXPECT_FALSE(CanTap("Beneath"));
    hiding.ShowInterface();
    EXPECT_TRUE(CanTap("Beneath"));
}

}  // namespace
