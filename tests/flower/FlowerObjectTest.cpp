/*
 * Feeds seconds straight into a flower's CheckTimer and checks the resulting happiness, income,
 * growth and mood. StartFern starts a game from a stored record, MakeDue forces a care need, and
 * the two helpers below set a happiness and read off what it pays or shows. Time is mostly passed
 * by hand instead of by frames, and Run is used where a model has to load or the game's own clock
 * should drive the flower. Decay comes every 60 seconds and income every 30, so the phase of the
 * timers carries over between calls.
 */
#include <limits>

#include "care/Needs.h"
#include "core/clock/TimerSystem.h"
#include "flower/FlowerController.h"
#include "flower/Pot.h"
#include "flower/view/FlowerAnimation.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;

namespace {

class FlowerObjectTest : public RulesTest {
protected:
    // SetHappiness adds its argument to the present value, so the helper passes the difference. To
    // reach 40 from 80 it passes -40.
    static void SetHappinessTo(float value) { ShownFlower().SetHappiness(value - ShownFlower().PercentHappyness()); }

    /// What one income period pays at this happiness.
    static int IncomeAt(float happiness) {
        // The first 60 seconds leave the 30-second income phase where it was and put their own
        // payments before the reading of Money. The 30 seconds after it then hold exactly one
        // payment, at the happiness just set.
        ShownFlower().CheckTimer(60);
        SetHappinessTo(happiness);
        const int before = Money();
        ShownFlower().CheckTimer(30);
        return Money() - before;
    }

    static IdleAnimationState MoodAt(float happiness) {
        SetHappinessTo(happiness);
        ShownFlower().SetIdleAnimation();
        return ShownFlower().CurrentAnimation()->CurrentState();
    }
};

TEST_F(FlowerObjectTest, HappinessDecaysToAFloorThatOnlyASpecialNeedRemoves) {
    FlowerObject& fern = StartFern("18");
    fern.CheckTimer(59);
    EXPECT_EQ(fern.PercentHappyness(), 18);
    fern.CheckTimer(1);
    EXPECT_EQ(fern.PercentHappyness(), 13);
    // Two periods would take 13 to 3, but the value stops at 10. Once Flash is due the floor is
    // gone, and three more periods take 10 to 5 and then to 0. Combing alone does not count as
    // special.
    fern.CheckTimer(120);
    EXPECT_EQ(fern.PercentHappyness(), 10);

    MakeDue(FlowerCareType::Combing);
    EXPECT_FALSE(fern.IsSpecialActive());
    MakeDue(FlowerCareType::Flash);
    fern.CheckTimer(180);
    EXPECT_EQ(fern.PercentHappyness(), 0);

    fern.SetHappiness(500);
    EXPECT_EQ(fern.PercentHappyness(), 100);
}

TEST_F(FlowerObjectTest, IncomeFollowsTheBandsTheSpecialNeedAndTheBoost) {
    StartFern();
    // The band edges belong to the lower band: 40 pays 1 and 40.5 pays 2. The last row also shows
    // that a payment falling together with a decay is made first, since 100 still pays 4.
    for (const auto& [happiness, income] : {std::pair{10.f, 1}, {40, 1}, {40.5, 2}, {70, 2}, {90, 3}, {100, 4}}) {
        EXPECT_EQ(IncomeAt(happiness), income) << happiness;
    }
    MakeDue(FlowerCareType::Fertilizer);
    for (const auto& [happiness, income] : {std::pair{0.f, 0}, {0.5, 1}, {80, 3}, {95, 3}}) {
        EXPECT_EQ(IncomeAt(happiness), income) << happiness;
    }
    // The same happiness of 80 paid 3 a moment ago, so the boost doubles it.
    TimerSystem::instance->stopWatch.SetBoost(10);
    EXPECT_EQ(IncomeAt(80), 6);
}

TEST_F(FlowerObjectTest, TheMoodFollowsHappinessUnlessANeedPresses) {
    StartFern();
    EXPECT_EQ(MoodAt(39), IdleAnimationState::Sad);
    EXPECT_EQ(MoodAt(40), IdleAnimationState::Idle);
    EXPECT_EQ(MoodAt(89), IdleAnimationState::Idle);
    EXPECT_EQ(MoodAt(90), IdleAnimationState::Happy);
    MakeDue(FlowerCareType::Flash);
    EXPECT_EQ(MoodAt(100), IdleAnimationState::Sad);
    // Flash is still due here, so the row also proves that weeds outrank the sadness of another
    // special need.
    MakeDue(FlowerCareType::Weed);
    EXPECT_EQ(MoodAt(100), IdleAnimationState::Weed);
}

TEST_F(FlowerObjectTest, ASeedHasNoWeedsUntilItSprouts) {
    // The fourth field of the record is the level, 0 for a seed, and the fifth is its growth so
    // far. Weeds are due from the start but stay without effect until the growth of the next 12
    // seconds makes it a Little one.
    FlowerObject& fern = StartFern("100**0**0**0**90");
    MakeDue(FlowerCareType::Weed);
    fern.CheckSpecialActive();
    EXPECT_FALSE(fern.IsSpecialActive());
    EXPECT_EQ(MoodAt(100), IdleAnimationState::Happy);

    Run(12);
    EXPECT_EQ(fern.SizeFlowe(), SizeFlower::Little);
    EXPECT_TRUE(fern.IsSpecialActive());
    EXPECT_EQ(MoodAt(100), IdleAnimationState::Weed);
}

TEST_F(FlowerObjectTest, GrowsOnlyWhileHappyAndLevelsUpOnlyWhenAllowed) {
    FlowerObject& fern = StartFern("49**0**0**1**150");
    fern.CheckTimer(30);
    // Half way is what the stored 150 gives at level 1, so 30 seconds at a happiness of 49 have
    // added nothing.
    EXPECT_FLOAT_EQ(fern.CurrentProgressToLevelUp(), 0.5f);

    SetHappinessTo(100);
    // Growth goes on while levelling is barred. One second after the bar is lifted is therefore
    // enough to reach the last level.
    fern.SetCanLevelUp(false);
    fern.CheckTimer(100);
    EXPECT_EQ(fern.GetCurrentLevel(), 1);

    const Ref<FlowerAnimation> sprout = fern.CurrentAnimation();
    fern.SetCanLevelUp(true);
    fern.CheckTimer(1);
    EXPECT_TRUE(fern.IsMaxLevel());
    EXPECT_EQ(sprout->Object().Position(), Vec3(0)) << "the old model stays until the new one is in";
    Run(0.5);
    // The Ref turns false once its object is destroyed, which shows that the old model was removed
    // and not just parked.
    EXPECT_FALSE(sprout);
    EXPECT_EQ(fern.CurrentAnimation()->SizeFlowe(), SizeFlower::Big);
    EXPECT_EQ(fern.CurrentAnimation()->Object().Position(), Vec3(0));
    EXPECT_TRUE(IsShown("BigPot") && !IsShown("LittlePot"));

    fern.CheckTimer(500);
    EXPECT_EQ(fern.GetCurrentLevel(), 2);
}

TEST_F(FlowerObjectTest, OneLongTickEqualsTheSameTimeInDecayPeriods) {
    Store("Fern1", "100");
    Store("FlashCooldown0", "500");
    Store("FlashCooldown1", "500");
    StartFern("100", "Fern***1***True$$$");

    OwnedFlowerAt(0).CheckTimer(900);
    const int earned = Money();
    for (int period = 0; period < 15; ++period) OwnedFlowerAt(1).CheckTimer(60);
    // Each decay period holds two payments, hence the factor 2. Happiness falls by 5 a period: 100
    // pays 4, the four periods from 95 to 80 pay 3, the six from 75 to 50 pay 2 and the four from
    // 45 to 30 pay 1, which makes 15 periods and 64 coins. The flower ends at 100 - 15 * 5 = 25.
    EXPECT_EQ(earned, 2 * (4 + 3 * 4 + 2 * 6 + 1 * 4));
    EXPECT_EQ(Money(), 2 * earned);

    Quit();
    EXPECT_EQ(Stored("Fern0"), "25**0**0**2**600**True******");
    EXPECT_EQ(Stored("Fern1"), Stored("Fern0"));
    // A full water cooldown is 9000 seconds, less the 900 that passed.
    EXPECT_EQ(Stored("WaterCooldown1"), "8100");
}

TEST_F(FlowerObjectTest, AnyTickEnds) {
    FlowerObject& fern = StartFern();
    using Limits = std::numeric_limits<float>;
    for (const float seconds : {-5.f, Limits::quiet_NaN()}) fern.CheckTimer(seconds);
    EXPECT_EQ(fern.PercentHappyness(), 80);
    // Neither value can be worked off by subtracting periods. Floats near 2e9 lie 128 apart, so
    // taking 60 away rounds back to the same number, and infinity stays infinity. The tick must
    // still return, with happiness run down to 0.
    for (const float seconds : {2e9f, Limits::infinity()}) fern.CheckTimer(seconds);
    EXPECT_EQ(fern.PercentHappyness(), 0);
}

TEST_F(FlowerObjectTest, AnElixirEndsGrowthAndForcesASizeThatTheKindHas) {
    FlowerObject& fern = StartFern("100**0**0**2**300", "ElixirYoung***1***False$$$ElixirSprout***1***False$$$");
    Inventory().GetListGrowUpElixir().at(0)->ActivateProduct();
    EXPECT_EQ(fern.SizeFlowe(), SizeFlower::Big);
    // Index 0 is the second elixir now, because activating the first one used it up.
    Inventory().GetListGrowUpElixir().at(0)->ActivateProduct();
    Run(0.5);
    EXPECT_EQ(fern.CurrentAnimation()->SizeFlowe(), SizeFlower::Little);

    Kill();
    Start();
    ShownFlower().CheckTimer(300);
    EXPECT_EQ(ShownFlower().SizeFlowe(), SizeFlower::Little);
    EXPECT_TRUE(ShownFlower().IsMaxLevel());
    EXPECT_TRUE(Inventory().GetListGrowUpElixir().empty());
}

TEST_F(FlowerObjectTest, AGroupAppliesWhileAllItsConditionsHold) {
    FlowerObject& fern = StartFern("60.9", "TestHat***1***False$$$");
    const auto says = [&] { return fern.FlowerSettings().GetActualListSays(fern); };
    EXPECT_THAT(says(), ElementsAre("Noon", "Bareheaded"));

    // Time, hat and combing change together, so both earlier groups lose a condition while another
    // group gains its own.
    MoveClock(3600);
    RunFrames();
    fern.EquipItem(Inventory().GetFreeLook("TestHat"), LooksType::Hat);
    MakeDue(FlowerCareType::Combing);
    EXPECT_THAT(says(), ElementsAre("Tousled"));
}

}  // namespace
