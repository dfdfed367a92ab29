/*
 * Plays the game over weeks of simulated time and checks that three short visits a day keep the
 * flowers happy and the economy moving. Each visit moves the clock to its hour, cares for every
 * flower, takes the gift and the spin, sometimes plays cards, and then claims quests. The helpers
 * start from the uncovered room and return to it through BackToRoom, so they can follow one
 * another. The counters and the set of met needs belong to the fixture and add up over all visits,
 * to be checked at the end.
 */
#include <set>

#include "care/Needs.h"
#include "care/weeding/FlowerScratch.h"
#include "core/clock/TimerSystem.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "flower/FlowerObject.h"
#include "platform/device/Clock.h"
#include "platform/scene/Time.h"
#include "progression/tutorial/TutorialController.h"
#include "tests/play/PlayerTest.h"

namespace {

using enum FlowerCareType;

constexpr double HOUR = 3600;
constexpr double DAY = 24 * HOUR;
constexpr int VISIT_HOURS[] = {9, 14, 21};

/// Someone who comes three times a day, starts the game anew each time, and never opens the bank.
class MonthTest : public PlayerTest {
protected:
    static std::vector<Ref<FlowerObject>> Flowers() { return InventoryController::instance->GetFlowers(); }
    static bool CanAfford(const std::string& id) {
        return MarketController::CanBuyItem(*ProductConfig::Instance().GetProduct(id));
    }

    /// Closes whatever lies over the room.
    void BackToRoom() {
        // Closes at most one layer per pass, waiting half a second for it to go. A message is
        // answered before a window is closed, since it may lie on top.
        for (int layer = 0; layer < 8; ++layer) {
            Run(0.5);
            if (CanTap("ShopButton")) return;
            for (const char* answer : {"MessageOk", "Close"}) {
                if (!CanTap(answer)) continue;
                WaitAndTap(answer);
                break;
            }
        }
        // Reached only when eight passes have not uncovered the room.
        Tap("ShopButton");
    }

    void ComeBackAt(int hour) {
        const auto now = Clock::LocalNow();
        // Adding 23 before the remainder and an hour after it keeps the wait above zero and lands
        // on the full hour. At 9:10, a visit at 14 gives 28 % 24 = 4 hours, plus one, less 10
        // minutes: 4 h 50 min. Asking for 9 at 9:10 gives 23 h 50 min, the next morning.
        ReturnAfter((hour - now.hour + 23) % 24 * HOUR + HOUR - now.minute * 60);
        Game().SetDrawInterval(30);
        Run(1);
        BackToRoom();
    }

    void Buy(const std::string& tab, const std::string& id) {
        WaitAndTap("ShopButton");
        WaitAndTap(tab + "Tab");
        // Gives the product half a second to come within reach before each swipe, and gives up
        // scrolling after twenty.
        for (int swipe = 0; swipe < 20 && !RunUntil([&] { return CanTap(id + "ShopProduct"); }, 0.5); ++swipe) {
            Drag({270, 700}, {270, 500}, 30);
        }
        WaitAndTap(id + "ShopProduct");
        WaitAndTap("MessageYes");
        BackToRoom();
    }

    /// Meets a need that takes an item, which is bought first when there is none and the sunlight allows.
    void CareWithItem(const CooldownWithItem& need) {
        const std::string& item = need.KeyItems()[0];
        // A last pair of secateurs with less than 20 strength is replaced while it still works, so
        // it does not break in the middle of the weeds. With a second pair in stock nothing is
        // bought.
        const bool wornOut = item == "Secateurs" && need.CanUse() &&
                             InventoryController::instance->FindItem(item)->strength < 20 && CountOf(item) == 1;
        if (!need.CanUse() || wornOut) {
            // Without the sunlight the need stays due and is left for a later visit, which is not
            // counted as a failure.
            if (!CanAfford(item)) return;
            Buy("Items", item);
        }
        WaitAndTap(item + "Button");
        Run(1);
        if (need.CareType() == Weed) {
            for (const Ref<FlowerScratch>& weed : Weeds()) {
                Tap(OnScreen(weed->Position()));
                // Each weed gets up to three cuts, but none once it is cut or the need has been
                // met.
                for (int cut = 0; cut < 3 && need.IsDue() && !weed->IsCutWeed(); ++cut) CutAt(GREEN);
            }
        } else if (need.CareType() == Combing) {
            CombAllCurls();
        }
        EXPECT_FALSE(need.IsDue()) << item;
        BackToRoom();
    }

    void CareForShownFlower() {
        // Tickles at least five times, and goes on while the flower sleeps, because a sleeping
        // flower must wake before it is cared for. A fatal failure here leaves only this method,
        // not the visit.
        for (int tickle = 0; tickle < 5 || ShownFlower().IsSleep(); ++tickle) {
            ASSERT_LT(tickle, 20) << "it does not wake";
            WaitAndTap(ShownFlower().SizeFlowe() == SizeFlower::Seed ? "FlowerHead" : "FlowerBody");
            Run(1);
        }
        // These eleven kinds are the ones that the month's test expects to find in the set of met
        // needs.
        for (const FlowerCareType type :
             {Water, Weed, Fertilizer, Ground, Flash, Combing, Compliment, Love, Say, GoodMorning, GoodNight}) {
            const BaseCooldownObject* need = ShownFlower().Need(type);
            // A need can be due without being offered yet, and such a need is passed over.
            if (!ShownFlower().IsDue(type) || !need->CanShow()) continue;
            // Needs that take an item go through the stock and the shop, while the rest are met
            // with a button.
            if (const auto* withItem = dynamic_cast<const CooldownWithItem*>(need)) {
                CareWithItem(*withItem);
            } else if (type == Water) {
                WaitAndTap("WaterButton");
            } else {
                const std::string button = type == Love ? "LoveButton" : need->NameCooldown();
                // The button may be tucked away behind the talk button, which is pressed only when
                // it cannot be reached directly.
                if (!CanTap(button)) WaitAndTap("TalkButton");
                WaitAndTap(button);
                if (type == Say) WaitAndTap("MessageAccept");
            }
            Run(1);
            // Recorded only when the need is really gone, so one that was skipped for lack of
            // sunlight does not count.
            if (!need->IsDue()) met.insert(type);
        }
    }

    void CareForAll() {
        for (const Ref<FlowerObject>& flower : Flowers()) {
            // The flower already on show has no need to be fetched.
            if (flower != &ShownFlower()) WaitAndTap("Show" + flower->FlowerSettings().nameFlower);
            Run(1);
            CareForShownFlower();
        }
    }

    void BuyAndWearAHat() {
        Buy("Decoration", "DaisyHat");
        for (const char* control : {"WardrobeButton", "HatTab", "InventoryLookItemDaisyHat"}) WaitAndTap(control);
        BackToRoom();
    }

    void TakeGiftAndSpin() {
        if (CanTap("GiftButton")) {
            WaitAndTap("GiftButton");
            WaitAndTap("GiftOk");
            BackToRoom();
            ++gifts;
        }
        if (CanTap("WheelButton")) {
            WaitAndTap("WheelButton");
            WaitAndTap("SpinWheel");
            // The wheel has up to 30 seconds to stop. If it does not, the method ends here and the
            // spin is not counted.
            ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); }, 30));
            BackToRoom();
            ++spins;
        }
    }

    void PlayCards() {
        Begin(TypeMiniGame::MatchCards, TypeComplexity::Medium);
        WinMatchCards();
        AnswerResult("GameExit");
        BackToRoom();
    }

    void ClaimQuests() {
        WaitAndTap("DayButton");
        WaitAndTap("QuestsTab");
        Run(0.5);
        for (const Ref<SceneObject>& row : Find("QuestList")->Children()) {
            const Ref<SceneObject> ready = row->Find("QuestReward/Ready");
            if (!ready || !ready->ActiveInHierarchy()) continue;
            Tap(OnScreen(*ready));
            Run(0.5);
            if (CanTap("MessageOk")) WaitAndTap("MessageOk");
            // A claimed reward hides its ready mark, so this adds one only when the tap took
            // effect.
            quests += !ready->ActiveSelf();
        }
        if (CanTap("Chest")) Tap("Chest");
        BackToRoom();
    }

    void Visit(int hour) {
        ComeBackAt(hour);
        const double arrival = Time::Elapsed();
        CareForAll();
        TakeGiftAndSpin();
        // Cards are played only at the 14 o'clock visit on even days of the month.
        if (hour == VISIT_HOURS[1] && Clock::LocalNow().day % 2 == 0) PlayCards();
        ClaimQuests();
        EXPECT_LT(Time::Elapsed() - arrival, 5 * 60) << "a visit takes a few minutes";
    }

    std::set<FlowerCareType> met;
    int gifts = 0;
    int spins = 0;
    int quests = 0;
};

}  // namespace

TEST_F(MonthTest, ThirtyDaysFromTheFirstLaunchAndAReturnAfterThirtyMore) {
    Launch();
    PassSlideshow();
    WaitAndTap("PrivacyAccept");
    WaitForRoom();
    Run(1);
    // There may be no flower at all early in the tutorial, so the list is checked before its first
    // entry is read.
    const auto watered = [] { return !Flowers().empty() && !Flowers()[0]->IsDue(Water); };
    while (!watered() && Time::Elapsed() < 60) FollowTheHand();
    ASSERT_TRUE(watered()) << "within the first minute";
    while (TutorialController::IsActiveTutorial() && Time::Elapsed() < 180) FollowTheHand();
    ASSERT_FALSE(TutorialController::IsActiveTutorial());
    BackToRoom();
    CareForAll();
    // Waits only for what is left of the first three minutes since the launch.
    EXPECT_TRUE(RunUntil([] { return ShownFlower().SizeFlowe() == SizeFlower::Little; }, 180 - Time::Elapsed()))
        << "the seed sprouts in the first visit";

    // Zero means that it has not happened yet, so only the first such day is kept.
    int bloomDay = 0, secondFlowerDay = 0;
    for (int day = 1; day <= 30; ++day) {
        SCOPED_TRACE(fmt::format("day {}", day));
        for (const int hour : VISIT_HOURS) {
            Visit(hour);
            for (const Ref<FlowerObject>& flower : Flowers()) ASSERT_GE(flower->PercentHappyness(), 70);
        }
        if (bloomDay == 0 && Flowers()[0]->SizeFlowe() == SizeFlower::Big) bloomDay = day;
        if (day == 2) BuyAndWearAHat();
        if (secondFlowerDay == 0 && CanAfford("Rose")) {
            Buy("Flowers", "Rose");
            secondFlowerDay = day;
        }
    }
    EXPECT_NEAR(bloomDay, 7, 1);
    // The second flower must be affordable from the third day on, but no later than the first one
    // blooms.
    EXPECT_THAT(secondFlowerDay, testing::AllOf(testing::Ge(3), testing::Le(bloomDay)));
    EXPECT_EQ(OwnedFlowerAt(1).SizeFlowe(), SizeFlower::Big);
    EXPECT_EQ(OwnedFlowerAt(0).Worn(LooksType::Hat)->Id(), "DaisyHat");
    EXPECT_EQ(met.size(), 11u) << "every need came up and was met";
    EXPECT_GE(gifts, 22) << "a gift takes a full day, so some come a visit late";
    EXPECT_GE(spins, 30);
    EXPECT_GE(quests, 45);

    Quit();
    MoveClock(30 * DAY);
    ComeBackAt(VISIT_HOURS[0]);
    EXPECT_LT(ShownFlower().PercentHappyness(), 10);
    // The clock already stands at 9, so the first visit is at 10. Asking for 9 again would skip
    // almost a whole day.
    for (const int hour : {10, 14, 21}) Visit(hour);
    for (const Ref<FlowerObject>& flower : Flowers()) EXPECT_GE(flower->PercentHappyness(), 70);
}

TEST_F(MonthTest, WithNoMoneyAndEveryNeedDueAFlowerIsPlayedBackToHealthInADay) {
    // An hour before the first visit, so all three fall on this day. Its number is odd, so no
    // cards are played and the recovery has to do without their sunlight.
    options.now = "2027-05-03T08:00:00";
    StartInRoom({.flowers = {{.id = "Rose", .happiness = 0, .due = EnumValues<FlowerCareType>()}}});
    ASSERT_EQ(Money(), 0);
    for (const int hour : VISIT_HOURS) Visit(hour);
    EXPECT_FALSE(ShownFlower().IsSpecialActive());
    EXPECT_GE(ShownFlower().PercentHappyness(), 70);
}
