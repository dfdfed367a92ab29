/*
 * Plays long stretches of a garden's life by moving the clock: growth over a week, a year away,
 * energy, the sunlight exchange and what the settings window stores. A test starts from a save
 * made by StartInRoom, acts by taps or by calls on the flower's needs, and reads the result from
 * the objects or from the words in view. Where storage matters it goes through Kill, Restart and
 * GoToRoom, then fetches flowers and timers again, since the relaunched game has its own.
 */
#include "care/Needs.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/Numbers.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "flower/FlowerObject.h"
#include "flower/InitFlowerObject.h"
#include "platform/widgets/Controls.h"
#include "tests/support/GardenTest.h"

namespace {

constexpr double HOUR = 3600;

class GardenLifeTest : public GardenTest {
protected:
    // The clock jumps between Pause and Resume, so the hours count as an absence and not as play.
    // The game then runs for just over a second before the caller looks at the flower.
    void StayAway(double hours) {
        Pause();
        MoveClock(hours * HOUR);
        Resume();
        Run(1.1);
    }

    /// Meets every need that is on offer, buying what it takes when the sunlight allows.
    static void CareFor(FlowerObject& flower) {
        for (const FlowerCareType type : EnumValues<FlowerCareType>()) {
            if (!flower.IsDue(type) || !flower.Need(type)->CanShow()) continue;
            // The cast gives null for a need that takes no item, and such a need skips the shop.
            // For the others the first key item is bought if none can be used; a refused purchase
            // leaves the need unmet and the loop goes on.
            const auto* withItem = dynamic_cast<CooldownWithItem*>(flower.Need(type));
            if (withItem && !withItem->CanUse() &&
                !MarketController::BuyProduct(*ProductConfig::Instance().GetProduct(withItem->KeyItems()[0]), false)) {
                continue;
            }
            if (type == FlowerCareType::Say) {
                flower.Say()->HappyUse();
            } else if (type == FlowerCareType::Combing) {
                flower.Combing()->Complete();
            } else {
                flower.Need(type)->Use();
            }
        }
    }
};

// The parameter is a flower's id, which serves both as a product to grant and as a flower in a
// save.
class PaceTest : public GardenLifeTest, public testing::WithParamInterface<const char*> {};

TEST_P(PaceTest, ThreeVisitsADayBringASeedToBloomInAWeekAndPayForASecondFlower) {
    StartInRoom({.flowers = {}});
    MarketController::Grant(GetParam());
    FlowerObject& flower = OwnedFlowerAt(0);
    flower.NeedWater()->Use();
    Run(125);
    EXPECT_EQ(flower.SizeFlowe(), SizeFlower::Little) << "one watering makes the seed sprout in the first visit";
    CareFor(flower);

    for (int day = 1; day <= 7; ++day) {
        EXPECT_NE(flower.SizeFlowe(), SizeFlower::Big) << "day " << day;
        // The absences add up to 24 hours, so one pass of the outer loop is a day with three
        // visits, and the seven days hold 21. As the size is checked before a day's first visit,
        // the bloom has to come within the last three.
        for (const double hours : {7, 13, 4}) {
            StayAway(hours);
            CareFor(flower);
            EXPECT_GE(flower.PercentHappyness(), 70) << "day " << day;
        }
    }
    EXPECT_EQ(flower.SizeFlowe(), SizeFlower::Big);
    EXPECT_TRUE(MarketController::CanBuyItem(*ProductConfig::Instance().GetProduct("Rose"))) << Money();
}

TEST_P(PaceTest, APennilessPlayerNursesANeglectedFlowerBackInADay) {
    StartInRoom({.flowers = {{.id = GetParam(), .happiness = 0, .due = EnumValues<FlowerCareType>()}}});
    FlowerObject& flower = OwnedFlowerAt(0);
    // Three rounds of care with two absences of 4.5 hours between them, nine hours in all.
    for (int visit = 0; visit < 2; ++visit) {
        CareFor(flower);
        StayAway(4.5);
    }
    CareFor(flower);
    EXPECT_FALSE(flower.IsSpecialActive());
    EXPECT_GE(flower.PercentHappyness(), 70);
}

INSTANTIATE_TEST_SUITE_P(EveryKind, PaceTest, testing::Values("Begonia", "Rose", "Violet", "Pion", "Lily", "Sleepy"));

TEST_F(GardenLifeTest, AYearAwayCostsOneCommit) {
    StartInRoom({.flowers = {{"Begonia"}, {"Rose"}, {"Violet"}, {"Pion"}, {"Lily"}, {"Sleepy"}}});
    Pause();
    MoveClock(365 * 24 * HOUR);
    // Counted after the clock has moved, so that just the commits of Resume fall between the two
    // readings.
    const int commits = Commits();
    Resume();
    EXPECT_EQ(Commits(), commits + 1);
    EXPECT_GT(Money(), 0);
    EXPECT_TRUE(Sees(Numbers::Count(Money())));
}

TEST_F(GardenLifeTest, WhatIsSetInTheSettingsWindowOutlastsAKillOnceItCloses) {
    StartInRoom({.flowers = {{"Begonia"}, {"Rose"}}});
    WaitAndTap("SettingsButton");
    Tap("MusicToggle");
    std::vector<Vec2> reminders;
    for (const auto& control : Listing().controls) {
        // A reminder switch is told from the music switch by the flower object among its parents.
        // The list keeps the order of the listing, and the checks below take its second entry for
        // the flower at index 1.
        if (control.object->Get<Toggle>() && control.object->GetInParents<InitFlowerObject>()) {
            reminders.push_back(control.point);
        }
    }
    ASSERT_EQ(reminders.size(), 2u);
    // Each switch is named by its flower, and says which way it stands.
    EXPECT_TRUE(Sees("Begonia") && Sees("Rose"));
    EXPECT_FALSE(Sees("Off"));
    Tap(reminders[1]);
    EXPECT_TRUE(OwnedFlowerAt(0).ShowNotify());
    EXPECT_FALSE(OwnedFlowerAt(1).ShowNotify());
    EXPECT_TRUE(Sees("Off") && Sees("On"));
    WaitAndTap("Russian");
    EXPECT_TRUE(Sees("Роза") && Sees("Выкл"));
    EXPECT_THAT(Misfits(), testing::IsEmpty());
    Tap("Close");
    // The kill gives no chance to save, so what the relaunch finds must have been written by the
    // time these frames are over.
    RunFrames();

    Kill();
    Restart();
    GoToRoom();
    WaitAndTap("SettingsButton");
    EXPECT_FALSE(Get<Toggle>("MusicToggle")->IsOn());
    EXPECT_TRUE(OwnedFlowerAt(0).ShowNotify());
    EXPECT_FALSE(OwnedFlowerAt(1).ShowNotify());
}

TEST_F(GardenLifeTest, AKillAfterAPurchaseDoesNotLetWhatRunsOnGameTimeLiveThePlayedTimeTwice) {
    StartInRoom();
    // An item for the inventory, and goods that take effect at once.
    for (const std::vector<std::string>& bought :
         {std::vector<std::string>{"Fertilizer"}, {"SunnyHour", "EnergyDrop"}}) {
        // Twenty-five minutes of play go by before the purchase. Were the purchase stored without
        // the timers, the relaunch would bring back an older cooldown, and that time could be
        // played again.
        Run(1500);
        TimerSystem::instance->energy.GetEnergy(10);
        for (const std::string& id : bought) MarketController::Grant(id);
        RunFrames();
        const float water = OwnedFlowerAt(0).NeedWater()->CurrentCooldown();
        const int sunlight = Money();
        const float boost = TimerSystem::instance->stopWatch.GetBoostTime();
        const int energy = TimerSystem::instance->energy.CurrenEnergy();

        Kill();
        Restart();
        GoToRoom();
        EXPECT_NEAR(OwnedFlowerAt(0).NeedWater()->CurrentCooldown(), water, 5) << bought[0];
        EXPECT_EQ(Money(), sunlight) << bought[0];
        EXPECT_NEAR(TimerSystem::instance->stopWatch.GetBoostTime(), boost, 5) << bought[0];
        EXPECT_EQ(TimerSystem::instance->energy.CurrenEnergy(), energy) << bought[0];
    }
}

TEST_F(GardenLifeTest, EnergyRefillsWhileTheWindowIsInTheBackgroundAndAfterAKill) {
    StartInRoom();
    Energy& energy = TimerSystem::instance->energy;
    // Leaves 2 energy. The counts below fit one point for every 20 s: 101 s give 5 and make 7, 161
    // s give 8 and make 10, and 201 s give 10 and make 12. Counting a tick again on Focus would
    // overshoot the 10.
    ASSERT_TRUE(energy.GetEnergy(energy.CurrenEnergy() - 2));
    Run(1);
    Blur();
    Run(100);
    EXPECT_EQ(energy.CurrenEnergy(), 7);
    Focus();
    Run(60);
    EXPECT_EQ(energy.CurrenEnergy(), 10) << "a tick counts once";

    Blur();
    Run(40);
    Kill();
    Restart();
    GoToRoom();
    EXPECT_EQ(TimerSystem::instance->energy.CurrenEnergy(), 12);
}

TEST_F(GardenLifeTest, AKillGivesBackNeitherIncomeNorSpentEnergy) {
    StartInRoom({.flowers = {{.happiness = 100}}});
    Run(1800);
    const int sunlight = Money();
    EXPECT_GT(sunlight, 0);
    Kill();
    Restart();
    GoToRoom();
    EXPECT_EQ(Money(), sunlight);

    Run(100);
    const int energy = TimerSystem::instance->energy.CurrenEnergy();
    WaitAndTap("GamesButton");
    WaitAndTap("Easy");
    WaitAndTap("GamePlay");
    RunFrames();
    ASSERT_EQ(TimerSystem::instance->energy.CurrenEnergy(), energy - 1);
    Kill();
    Restart();
    GoToRoom();
    EXPECT_EQ(TimerSystem::instance->energy.CurrenEnergy(), energy - 1);
}

TEST_F(GardenLifeTest, TheDayTalkIsAnsweredInTheMessageBox) {
    StartInRoom({.flowers = {{.happiness = 50, .due = {FlowerCareType::Say}}}});
    OwnedFlowerAt(0).Say()->ClickButton();
    EXPECT_EQ(OwnedFlowerAt(0).PercentHappyness(), 50);
    WaitAndTap("MessageAccept");
    EXPECT_GT(OwnedFlowerAt(0).PercentHappyness(), 50);
}

TEST_F(GardenLifeTest, AJarOfSunshineFlashesEveryTime) {
    StartInRoom({.items = {{"Sunbeam", 2}}});
    for (int jar = 0; jar < 2; ++jar) {
        OwnedFlowerAt(0).Flash()->ResetTime();
        OwnedFlowerAt(0).Flash()->Use();
        EXPECT_TRUE(IsShown("Sunshine/Flash"));
        Run(1.5);
        EXPECT_FALSE(IsShown("Sunshine/Flash"));
    }
}

TEST_F(GardenLifeTest, TheExchangeTradesNoMoreThanTheSunlightPaysFor) {
    StartInRoom({.money = {{MoneyType::Sunlight, 250}}});
    for (const char* control : {"ExchangeButton", "ExchangeLess", "ExchangeLess", "MessageYes"}) WaitAndTap(control);
    EXPECT_EQ(Money(), 250);

    // Two lots cost 200 of the 250 and bring 10 gold. A third would need 300, so 50 sunlight
    // stays.
    for (const char* control : {"ExchangeButton", "ExchangeMore", "ExchangeMore"}) WaitAndTap(control);
    EXPECT_TRUE(Sees("200"));
    EXPECT_THAT(Misfits(), testing::IsEmpty());
    WaitAndTap("MessageYes");
    EXPECT_EQ(Money(), 50);
    EXPECT_EQ(Money(MoneyType::Gold), 10);
    // Paid in two lots, the gold flies in as one.
    EXPECT_TRUE(Sees("+10"));
}

TEST_F(GardenLifeTest, TheExchangeOfferGivesMoreGoldAndTheBackKeyLeavesNoPanelBehind) {
    StartInRoom({.money = {{MoneyType::Sunlight, 200}}});
    MarketController::Grant("ExchangeTicket");
    for (const char* control : {"ExchangeButton", "ExchangeMore"}) WaitAndTap(control);
    Back();
    // The exchange panel sits inside the message box, so one left active would show up within the
    // next message.
    EXPECT_FALSE(Find("MessageBox/Exchange")->ActiveSelf());

    for (const char* control : {"ExchangeButton", "MessageYes"}) WaitAndTap(control);
    EXPECT_EQ(Money(MoneyType::Gold), 8);
}

}  // namespace
