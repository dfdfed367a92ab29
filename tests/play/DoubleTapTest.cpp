#include <filesystem>

#include "tests/support/GardenTest.h"

using testing::IsSupersetOf;

namespace {

/// The second of two taps at one place: how long after the first one it lands, and how long it is held.
struct SecondTap {
    int afterMs;
    double heldSeconds = 0;
};

void PrintTo(const SecondTap& tap, std::ostream* out) {
    *out << tap.afterMs << " ms after the first, held " << tap.heldSeconds << " s";
}

/// A player's habitual double click on whatever opens a window from the room.
class DoubleTapTest : public GardenTest, public testing::WithParamInterface<SecondTap> {
protected:
    /// Every run begins from the same save, so that a run differs from another only by its taps.
    void StartAfresh() {
        if (_running) Quit();
        for (const auto& entry : std::filesystem::directory_iterator(DataFolder())) std::filesystem::remove_all(entry);
        // Talking is due, so that its button is on; there is money enough for any purchase question.
        StartInRoom({.flowers = {{.due = {FlowerCareType::Say}}},
                     .money = {{MoneyType::Sunlight, 900}, {MoneyType::Gold, 90}}});
        _running = true;
        Run(1);
    }

    /// The controls within reach and the labels in view: what a player would see open.
    static std::set<std::string> Shown() {
        std::set<std::string> shown;
        const ScreenListing listing = Listing();
        for (const auto& control : listing.controls) shown.insert("control " + control.object->Path());
        for (const auto& text : listing.texts) shown.insert("text " + text.object->Path());
        return shown;
    }

    /// What shows once the window of the first tap, and whatever the second brought, have had time to stand.
    std::set<std::string> AfterTaps(Vec2 at, const std::optional<SecondTap>& second) {
        StartAfresh();
        Tap(at);
        double settle = 1.5;
        if (second) {
            // A tap takes a frame down and a frame up.
            Run(second->afterMs / 1000.0 - 1.0 / 60);
            Down(at);
            Run(second->heldSeconds);
            Up(at);
            settle -= second->afterMs / 1000.0 + second->heldSeconds;
        }
        Run(std::max(settle, 0.5));
        return Shown();
    }

private:
    bool _running = false;
};

std::string Difference(const std::set<std::string>& expected, const std::set<std::string>& actual) {
    std::string lines;
    for (const std::string& item : expected) {
        if (!actual.contains(item)) lines += "\n  missing " + item;
    }
    for (const std::string& item : actual) {
        if (!expected.contains(item)) lines += "\n  extra " + item;
    }
    return lines;
}

}  // namespace

TEST_P(DoubleTapTest, ASecondTapWhileAWindowOpensLeavesJustThatWindow) {
    StartAfresh();
    const std::set<std::string> room = Shown();
    std::vector<std::pair<std::string, Vec2>> buttons;
    for (const auto& control : Listing().controls) {
        if (control.enabled) buttons.emplace_back(control.object->Name(), control.point);
    }

    std::vector<std::string> openers;
    for (const auto& [name, at] : buttons) {
        const std::set<std::string> once = AfterTaps(at, std::nullopt);
        const bool opens = std::ranges::any_of(
            once, [&](const std::string& item) { return item.starts_with("control ") && !room.contains(item); });
        if (!opens) continue;
        openers.push_back(name);
        EXPECT_EQ(Difference(once, AfterTaps(at, GetParam())), "") << "a double tap on " << name;
    }
    EXPECT_THAT(openers, IsSupersetOf({"ShopButton", "GamesButton", "TalkButton", "BankButton", "DayButton",
                                       "WheelButton", "WardrobeButton", "SettingsButton", "HelpButton"}));
}

INSTANTIATE_TEST_SUITE_P(Seconds, DoubleTapTest,
                         testing::Values(SecondTap{40}, SecondTap{100}, SecondTap{200}, SecondTap{40, 0.6}),
                         [](const testing::TestParamInfo<SecondTap>& info) {
                             return fmt::format("{}ms{}", info.param.afterMs, info.param.heldSeconds > 0 ? "Held" : "");
                         });
