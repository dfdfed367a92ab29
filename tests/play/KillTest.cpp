#include <sys/time.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <set>

#include "platform/device/Clock.h"
#include "progression/gift/GiftReward.h"
#include "tests/support/GardenTest.h"

// A long run: VERDALUNE_KILLS=1000 verdalune-tests --gtest_filter='KillTest*'

namespace {

using std::chrono::microseconds;
using std::chrono::steady_clock;

class KillTest : public GardenTest {
protected:
    /// Claims the gift and shops, calling `atRest` wherever nothing is under way.
    void ClaimAndShop(const Action& atRest) {
        const auto press = [&](const char* control) {
            WaitAndTap(control);
            Run(0.3);
            atRest();
        };
        atRest();
        for (const char* control : {"GiftButton", "GiftOk", "ShopButton"}) press(control);
        for (const char* product : {"FertilizerShopProduct", "SunbeamShopProduct", "FertilizerShopProduct"}) {
            press(product);
            press("MessageYes");
            if (CanTap("MessageOk")) press("MessageOk");
        }
    }

    static std::string Books() {
        return fmt::format("gift day {}, {} sunlight, {} fertilizers, {} sunbeams", GiftReward::insatnce->CurrentDay(),
                           Money(), CountOf("Fertilizer"), CountOf("Sunbeam"));
    }

    void RestoreFolder(const std::filesystem::path& copy) const {
        std::filesystem::remove_all(DataFolder());
        std::filesystem::copy(copy, DataFolder(), std::filesystem::copy_options::recursive);
    }
};

}  // namespace

TEST_F(KillTest, AProcessEndedAtAnyInstantLeavesEveryClaimAndPurchaseWholeOrUndone) {
    // A miserable flower earns nothing in so short a time, so only the claim and the purchases move the sunlight.
    StartInRoom({.flowers = {{.happiness = 0}}, .money = {{MoneyType::Sunlight, 500}}});
    const std::int64_t savedAt = Clock::UnixTime();
    Quit();
    const auto killAndTurnBack = [&] {
        const auto played = static_cast<double>(Clock::UnixTime() - savedAt);
        Kill();
        MoveClock(1 - played);
    };
    const TempFolder before;
    std::filesystem::copy(DataFolder(), before.Path(), std::filesystem::copy_options::recursive);

    std::set<std::string> whole;
    ReturnAfter(0);
    const auto start = steady_clock::now();
    ClaimAndShop([&] { whole.insert(Books()); });
    const auto length = std::chrono::duration_cast<microseconds>(steady_clock::now() - start).count();
    killAndTurnBack();
    ASSERT_EQ(whole.size(), 5u) << "one claim and three purchases";

    const int kills = FromEnvironment("VERDALUNE_KILLS", 6);
    for (int round = 0; round < kills; ++round) {
        RestoreFolder(before.Path());
        const pid_t child = fork();
        if (child == 0) {
            ReturnAfter(0);
            const long delay = 1 + length * round / std::max(kills - 1, 1);
            const itimerval timer{.it_value = {delay / 1000000, delay % 1000000}};
            setitimer(ITIMER_REAL, &timer, nullptr);  // nothing handles its signal, so it ends the process on the spot
            ClaimAndShop([] {});
            _exit(0);
        }
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(status == 0 || WTERMSIG(status) == SIGALRM) << status;
        ASSERT_EQ(PreferenceStore(DataFolder()).TakeNotice(), std::nullopt);
        ReturnAfter(0);
        ASSERT_THAT(whole, testing::Contains(Books())) << "round " << round;
        killAndTurnBack();
    }
}
