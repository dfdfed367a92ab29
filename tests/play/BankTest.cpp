/*
 * Checks the bank page, its timed sale and its starter pack by tapping packs and comparing money,
 * items and visible texts. The fixture writes its own pack list in the constructor, before a test
 * starts the game, so every expected amount can be traced to that XML. Several tests kill the game
 * right after a purchase and launch it again, which shows that the grant and the end of the offer
 * were saved at once.
 */
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/bank/BankProduct.h"
#include "economy/bank/NewbeePack.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "tests/support/GardenTest.h"

using testing::SizeIs;

namespace {

class BankTest : public GardenTest {
protected:
    /// Round numbers, and every kind of pack.
    BankTest() {
        // The pack named by alternativeId is the one that a sale replaces with the alternative
        // entry. Packs without a price appear as $0.00, and those with showInBank false have no
        // button of their own in the bank.
        WriteContent("NewBank/Packs.xml", R"(
            <BankSettings alternativeId="plain">
              <bankProducts iapId="plain" price="1.5" currencyAmount="10"/>
              <bankProducts iapId="full" currencyAmount="20" listExtraReward="maxEnergy6, Camp">
                <rewardInfos id="Soil" count="3"/>
              </bankProducts>
              <bankProducts iapId="candy" currencyType="Candy2019" currencyAmount="7"/>
              <bankProducts iapId="pair" showInBank="false" isNewbeePack="true" listExtraReward="Violet, Pion">
                <rewardInfos id="Gold" count="60"/>
              </bankProducts>
              <bankProducts iapId="roseToo" showInBank="false" isNewbeePack="true" listExtraReward="Rose"/>
              <bankProducts iapId="rose" showInBank="false" isNewbeePack="true" listExtraReward="Rose, Soil"/>
              <alternative iapId="alternativepack" price="0.5" currencyAmount="300"/>
            </BankSettings>)");
        // The list starts with pair although rose must be offered first, so a choice by position
        // in the list would fail the starter test.
        WriteContent("NewBank/StarterOffer.xml",
                     R"(<Template><Object><NewbeePack nameInAppNewbee="pair, rose, roseToo"/></Object></Template>)");
    }

    static int Gold() { return Money(MoneyType::Gold); }
};

TEST_F(BankTest, APackGrantsItsMoneyItsExtrasAndItsRewards) {
    StartInRoom();
    const Energy& energy = TimerSystem::instance->energy;
    const int maxEnergy = energy.MaxEnergy();
    WaitAndTap("BankButton");
    EXPECT_TRUE(Sees(LocalizationManager::Get("Bank_FreeNote")));
    EXPECT_TRUE(Sees("$1.50") && Sees("$0.00"));
    EXPECT_FALSE(CanTap("pair"));
    EXPECT_TRUE(IsShown("full/Energy6"));

    WaitAndTap("full");
    EXPECT_EQ(energy.MaxEnergy(), maxEnergy + 6);
    // Five purchases in all: 5 times 20 gold makes 100 and 5 times 3 soil makes 15. Camp can be
    // owned once, and the energy maximum stops at its cap however often 6 is added.
    for (int more = 0; more < 4; ++more) Tap("full");
    EXPECT_EQ(Gold(), 100);
    EXPECT_EQ(CountOf("Soil"), 15);
    EXPECT_EQ(CountOf("Camp"), 1);
    EXPECT_EQ(energy.MaxEnergy(), Energy::MAX_ENERGY);

    Tap("candy");
    // The candy is paid out only when the message is confirmed, so the balance is still 0 here.
    EXPECT_EQ(Money(MoneyType::Candy2019), 0);
    WaitAndTap("MessageOk");
    EXPECT_EQ(Money(MoneyType::Candy2019), 7);

    Back();
    WaitAndTap("BankButton");
    // With the maximum reached the extra has nothing left to give, and the reopened bank no longer
    // shows it.
    EXPECT_FALSE(IsShown("full/Energy6"));
}

TEST_F(BankTest, TheSalePackIsGrantedOnceEvenIfTheGameIsKilled) {
    StartInRoom();
    MarketController::Grant("BankCoupon");
    WaitAndTap("BankButton");
    Run(1);
    EXPECT_TRUE(Sees("$0.50"));
    // One second into the sale less than an hour is left, which the countdown shows in whole
    // minutes.
    EXPECT_TRUE(Sees("59m"));
    Tap("plain");
    EXPECT_EQ(Gold(), 300);
    EXPECT_TRUE(Sees("$1.50"));

    Kill();
    LaunchToRoom();
    WaitAndTap("BankButton");
    WaitAndTap("plain");
    // 310 is the 300 of the sale, kept through the kill, and the 10 of the plain pack. A sale that
    // came back would give 600, a lost purchase 10.
    EXPECT_EQ(Gold(), 310);
}

TEST_F(BankTest, ASaleThatRunsOutLeavesTheOpenBank) {
    StartInRoom();
    TimerSystem::instance->stopWatch.SetSaleInApp(3);
    WaitAndTap("BankButton");
    EXPECT_TRUE(Sees("$0.50"));
    // The bank stays open past the three seconds, so the price has to change without the page
    // being opened again.
    Run(5);
    EXPECT_FALSE(Sees("$0.50"));
}

TEST_F(BankTest, TheStarterPackIsTheCheapestWithNewFlowersAndIsGrantedOnce) {
    StartInRoom();
    EXPECT_EQ(NewbeePack::Instance->IdInApp(), "rose");
    MarketController::Grant("Rose");
    // With Rose owned, both rose packs have no new flower left, and pair is the one that remains.
    EXPECT_EQ(NewbeePack::Instance->IdInApp(), "pair");

    WaitAndTap("StarterPackButton");
    EXPECT_TRUE(Sees(LocalizationManager::Format("Newbee_pack_contains", 60)));
    // What gold is for takes the starter pack's place once it is gone, rather than a gap.
    const std::string tip = LocalizationManager::Get("Shop_RuleGold");
    EXPECT_FALSE(Sees(tip));
    WaitAndTap("TakeStarterPack");
    EXPECT_FALSE(CanTap("TakeStarterPack"));
    EXPECT_TRUE(RunUntil([&] { return Sees(tip); }, 1));
    Back();
    RunFrames();
    EXPECT_FALSE(CanTap("StarterPackButton"));

    Kill();
    LaunchToRoom();
    EXPECT_EQ(Stored(NewbeePack::BUY_NEWBEE_PACK), "1");
    // Rose, Violet and Pion join the flower that the room starts with. The gold below would be 120
    // if the pack had been granted twice.
    EXPECT_THAT(InventoryController::instance->GetFlowers(), SizeIs(4));
    EXPECT_EQ(Gold(), 60);
    EXPECT_FALSE(CanTap("StarterPackButton"));
    WaitAndTap("BankButton");
    EXPECT_TRUE(Sees(tip));
}

TEST_F(BankTest, AStarterPackWithoutRewardsIsNotOfferedAgainAfterAKill) {
    StartInRoom();
    WaitAndTap("BankButton");
    WaitAndTap("TakeStarterPack");
    Kill();
    LaunchToRoom();
    EXPECT_TRUE(InventoryController::instance->ContainsFlower(FlowerType::Rose));
    WaitAndTap("BankButton");
    // Gives the page a second to show an offer, as the check below would pass too early on a page
    // still opening.
    Run(1);
    EXPECT_FALSE(CanTap("TakeStarterPack"));
}

}  // namespace
