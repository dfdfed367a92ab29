/*
 * Plays random input from a seeded generator and looks for layout misfits after each one. Begin
 * derives the device, date, language and save from the seed, then DoSomething rolls one action at
 * a time. At intervals FindTheWayBack must reach the room's buttons again, which proves that the
 * random play led into no dead end. A held second finger and a clock set back outlive single
 * actions, so the way back settles both first.
 */
#include <random>

#include "platform/device/Clock.h"
#include "platform/graphics/Screen.h"
#include "progression/tutorial/TutorialController.h"
#include "tests/support/GardenTest.h"

// A long hunt: VERDALUNE_SEEDS=200 VERDALUNE_INPUTS=5000 verdalune-tests --gtest_filter='*RandomPlayer*'

namespace {

/// Does whatever a player could, at random. Its seed also picks the language, the screen, the season and the save.
class RandomPlayerTest : public GardenTest, public testing::WithParamInterface<int> {
protected:
    void Begin() {
        const char* languages[] = {"en", "ru", "ja", "es", "pt"};
        const int heights[] = {960, 1200, 720};
        const char* dates[] = {"2026-12-26T10:00:00", "2027-10-20T21:00:00", "2027-02-14T02:00:00",
                               "2027-03-24T23:50:00", "2027-05-03T12:00:00", "2027-07-10T08:00:00",
                               "2027-10-14T23:55:00"};
        // The list lengths 3, 7 and 5 share no factor, so a combination recurs only after 105
        // seeds. Seed 7 gives height 1200, the first date and "ja".
        const int seed = GetParam();
        options = {.height = heights[seed % 3], .now = dates[seed % 7], .language = languages[seed % 5]};
        options.seed = seed;
        _dice.seed(seed);
        // Every fourth seed stores no garden. Of the others, odd seeds get 20000 of each money and
        // even ones nothing.
        if (seed % 4 != 0) {
            Garden garden{.flowers = {{.id = "Rose", .due = {FlowerCareType::Weed, FlowerCareType::Combing}},
                                      {.id = "Sleepy", .size = SizeFlower::Little, .due = {FlowerCareType::Water}}},
                          .items = {{"Secateurs", 1}, {"Camp", 1}}};
            for (const MoneyType type : EnumValues<MoneyType>()) garden.money[type] = seed % 2 * 20000;
            StoreGarden(garden);
        }
        Launch();
    }

    void DoSomething() {
        // The limits are cumulative, in thousandths: 600 for tapping a control, the next 60 for
        // tapping a point, the next 80 for a drag.
        const int roll = Roll(1000);
        if (roll < 600) return Tap(SomeControl());
        if (roll < 660) return Tap(SomePoint());
        if (roll < 740) return Drag(SomeControl(), Roll(2) ? SomeControl() : SomePoint(), 1 + Roll(8));
        if (roll < 770) return TouchWithASecondFinger();
        if (roll < 780) return Wheel(SomePoint(), static_cast<float>(Roll(13) - 6));
        if (roll < 810) return Back();
        // Quotes, a backslash, a line break, a placeholder and non-Latin letters try the text
        // handling.
        if (roll < 815) return Type(Roll(2) ? "%'\"\\\n{0}ёあ" : "code");
        if (roll < 818) return Press(Roll(2) ? Key::F : Key::V);
        if (roll < 985) return Run(Roll(20) == 0 ? 20 : 1.2);
        if (roll < 992) return Interrupt();
        if (roll < 995) return JumpClock();
        // No return here: 995 to 997 kill the game and then restart it, while 998 and 999 only
        // restart it.
        if (roll < 998) Kill();
        Restart(Roll(3) == 0 ? Roll(200000) : 0);
        // The restarted game has seen no such press, so the finger is forgotten rather than
        // lifted.
        _secondFinger.reset();
    }

    /// Leaves whatever is open, as a player who has had enough would.
    bool FindTheWayBack() {
        if (_secondFinger) TouchWithASecondFinger();
        MoveClock(std::exchange(_clockSetBack, 0));
        for (int attempt = 0; attempt < 400; ++attempt) {
            Run(1);
            if (CanTap("SettingsButton") && CanTap("ShopButton") && !TutorialController::IsActiveTutorial())
                return true;
            const auto ways = {"SlideNext",  "PrivacyAccept", "SkipTutorial",  "TutorialNext", "MessageOk",
                               "MessageYes", "MessageAccept", "MessageCancel", "Close"};
            std::vector<const char*> open;
            std::ranges::copy_if(ways, std::back_inserter(open), [](const char* way) { return CanTap(way); });
            if (CanTap("PlantButton")) Hold("PlantButton", 1.1);
            // One time in three the open buttons are passed over, so that a button leading back to
            // the same window cannot trap the search.
            if (!open.empty() && Roll(3) > 0) {
                // Asked again because holding the plant button may have changed the screen since
                // the list was made.
                if (const char* way = open[Roll(std::ssize(open))]; CanTap(way)) Tap(way);
            } else if (TutorialController::IsActiveTutorial()) {
                Tap(SomeControl());
            } else {
                Back();
            }
        }
        return false;
    }

    static std::string WithinReach() {
        std::string names;
        for (const auto& control : Listing().controls) names += control.object->Path() + "\n";
        return names;
    }

private:
    // Gives 0 to sides - 1, so `sides` must be above zero.
    int Roll(std::ptrdiff_t sides) { return static_cast<int>(_dice() % sides); }
    Vec2 SomePoint() { return {Roll(static_cast<int>(Screen::Size().x)), Roll(static_cast<int>(Screen::Size().y))}; }
    Vec2 SomeControl() {
        const auto controls = Listing().controls;
        return controls.empty() ? SomePoint() : controls[Roll(std::ssize(controls))].point;
    }

    void TouchWithASecondFinger() {
        // A toggle: one call presses, the next lifts at the same point. Callers that want the
        // finger up therefore check that it is down first.
        if (_secondFinger) return Up(*std::exchange(_secondFinger, std::nullopt), 1);
        Down(_secondFinger.emplace(SomeControl()), 1);
    }

    void Interrupt() {
        if (Roll(2)) {
            Blur();
            Run(Roll(3));
            Focus();
        } else {
            Pause();
            // Moved between pause and resume, so the time passes while the game is away.
            MoveClock(Roll(2) ? Roll(100000) : 0);
            Resume();
        }
        if (_secondFinger) TouchWithASecondFinger();
    }

    void JumpClock() {
        // Only one setback can be owed at a time. After a jump back of 5000 seconds, the next jump
        // goes forward by 5000 plus a roll, so the clock ends no earlier than it stood before the
        // setback.
        const bool back = _clockSetBack == 0 && Roll(3) == 0;
        const int seconds = back ? -Roll(100000) : _clockSetBack + Roll(Roll(8) == 0 ? 3000000 : 50000);
        _clockSetBack = back ? -seconds : 0;
        MoveClock(seconds);
    }

    std::mt19937 _dice;
    std::optional<Vec2> _secondFinger;
    int _clockSetBack = 0;
};

}  // namespace

TEST_P(RandomPlayerTest, MeetsNoFaultNoCutTextAndNoDeadEnd) {
    constexpr int INPUTS_BETWEEN_RETURNS = 500;
    Begin();
    std::set<std::string> misfits;
    for (int input = 1; input <= FromEnvironment("VERDALUNE_INPUTS", INPUTS_BETWEEN_RETURNS); ++input) {
        DoSomething();
        // Zero to six further frames, so that inputs fall at varied distances from one another.
        RunFrames(input % 7);
        // Gathered in a set and judged at the end: a repeated misfit is reported once and does not
        // stop the play, unlike a dead end.
        for (const std::string& misfit : Misfits()) misfits.insert(misfit);
        if (input % INPUTS_BETWEEN_RETURNS == 0) {
            ASSERT_TRUE(FindTheWayBack()) << "stuck after " << input << " inputs, with:\n" << WithinReach();
        }
    }
    EXPECT_THAT(misfits, testing::IsEmpty());
}

// The end is exclusive: by default seeds 0 to 14, enough to meet every height, date and language.
INSTANTIATE_TEST_SUITE_P(Seeds, RandomPlayerTest, testing::Range(0, FromEnvironment("VERDALUNE_SEEDS", 15)));
