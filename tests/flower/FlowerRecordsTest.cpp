/*
 * Writes save records by hand, starts the game on them and compares what is loaded and what is
 * written back, then checks how looks and models follow the shown flower. A flower's state is
 * spread over several keys that share its kind and number, such as Fern0, FernNew0 and
 * WaterCooldown0, and the fields inside are parted by double asterisks. Store has to come before
 * the start, and Quit before the reading of written records. In the looks tests a model at the
 * origin is on show, and one at 1000 is parked out of sight.
 */
#include "care/Needs.h"
#include "flower/FlowerController.h"
#include "flower/view/FlowerAnimation.h"
#include "tests/support/RulesTest.h"

using testing::Contains;
using testing::ElementsAre;

namespace {

using FlowerRecordsTest = RulesTest;
using FlowerLooksTest = RulesTest;

constexpr const char* DECORATIONS = "Fern0KEY_SAVE_DECORATION2425232342";
constexpr const char* LOOKS = "TestHat***1***False$$$TestFrog***1***False$$$TestClock***1***False$$$";

TEST_F(FlowerRecordsTest, HandWrittenRecordsLoadAndAreWrittenBackAlike) {
    Store("FernNew0", "false**TestLily**12,5");
    // The entry with slot x and the entry without an item are dropped on loading, while the sound
    // ones around them survive. The list is written back as slots 7 and 10 alone.
    Store(DECORATIONS, "7$TestFrog@x$TestClock@6$@10$TestClock@");
    Store("WaterCooldown0", "123");
    FlowerObject& fern =
        StartFern("62,5**7**8.25**1**150**FALSE**TestHat****", LOOKS + std::string("TestLily***1***False"));
    EXPECT_EQ(fern.GetPointDecoration("TestFrog"), LooksType::RightPot);
    EXPECT_EQ(fern.GetLooksPosition(LooksType::Hat), Vec3(0, 2, 0));
    EXPECT_EQ(fern.ListEquipedProduct().size(), 4u);

    Quit();
    // Loading is lenient and writing is uniform: a decimal comma comes back as a point and FALSE
    // as False. The 0-based order of fields stays the same.
    EXPECT_EQ(Stored("Fern0"), "62.5**7**8.25**1**150**False**TestHat****");
    EXPECT_EQ(Stored("FernNew0"), "False**TestLily**12.5");
    EXPECT_EQ(Stored(DECORATIONS), "7$TestFrog@10$TestClock@");
    EXPECT_EQ(Stored("WaterCooldown0"), "123");
}

TEST_F(FlowerRecordsTest, EachDamagedFieldFallsBackByItself) {
    Store("WaterCooldown0", "soon");
    // Each field is repaired alone: 4 rises to the floor of 10, level 9 drops to the highest level
    // 2, the unreadable numbers become 0, the unreadable flag becomes True, and the hat that is
    // not owned is left out. The cooldown "soon" falls back to a full 9000.
    StartFern("4**NaN**inf**9**x**maybe**Unowned");
    Quit();
    EXPECT_EQ(Stored("Fern0"), "10**0**0**2**0**True******");
    EXPECT_EQ(Stored("FernNew0"), "True**RoseDefault**0");
    EXPECT_EQ(Stored("WaterCooldown0"), "9000");
}

TEST_F(FlowerRecordsTest, OldDecorationsMoveToTheirSlotsOverTwoSaves) {
    const std::string main = "80**0**0**1**100**True******";
    StartFern(main + "**TestFrog**TestClock**", LOOKS);
    EXPECT_THAT(TakeMessages(), Contains(testing::HasSubstr("LeftPot   TestClock")));
    // After the first restart the old fields are still in the main record. The following save
    // drops them, and the frog is then kept under slot 6 of the separate list. The clock, which
    // could not be placed, is named in a message.
    StartAgain();
    EXPECT_EQ(Stored("Fern0"), main + "**TestFrog**TestClock**");
    Quit();
    EXPECT_EQ(Stored("Fern0"), main);
    EXPECT_EQ(Stored(DECORATIONS), "6$TestFrog@");
}

TEST_F(FlowerRecordsTest, TwoFlowersOfAKindKeepTheirOwnRecordsAndCannotShareACopy) {
    Store("Fern4", "30**0**0**0**0**True**TestHat");
    // The 4 in the item entry matches the number in the key Fern4, which is how the second fern
    // finds its own record. Both records claim TestHat, but one copy is owned, so the first flower
    // gets it.
    StartFern("70**0**0**1**100**True**TestHat", LOOKS + std::string("Fern***4***True"));
    // Resetting makes this one need due. After the restart it must still be due on the second
    // flower and not on the first.
    OwnedFlowerAt(1).NeedWater()->ResetTime();
    StartAgain();

    EXPECT_EQ(OwnedFlowerAt(0).PercentHappyness(), 70);
    EXPECT_EQ(OwnedFlowerAt(1).PercentHappyness(), 30);
    EXPECT_TRUE(OwnedFlowerAt(0).Worn(LooksType::Hat) && !OwnedFlowerAt(1).Worn(LooksType::Hat));
    EXPECT_TRUE(!OwnedFlowerAt(0).NeedWater()->IsDue() && OwnedFlowerAt(1).NeedWater()->IsDue());
}

TEST_F(FlowerLooksTest, TheRoomHearsOfTheShownFlowersLooksAndOfEverySwitch) {
    FlowerObject& first = StartFern("80", LOOKS + std::string("Lily***1***True"));
    FlowerObject& second = OwnedFlowerAt(1);
    std::vector<std::string> heard;
    // The trailing auto... swallows whatever further arguments an event passes, so one lambda fits
    // all four events. An exclamation mark records that isNew was set.
    const auto note = [&](const char* what) {
        return
            [&, what](const std::string& id, bool isNew, auto...) { heard.push_back(what + id + (isNew ? "!" : "")); };
    };
    FlowerObject::EquipDecoration.Add(&listener, note("+"));
    FlowerObject::UnquipDecoration.Add(&listener, note("-"));
    FlowerObject::EquipOutfit.Add(&listener, note("+"));
    FlowerObject::UnequipOutfit.Add(&listener, note("-"));
    FlowerController::OnChangeFlower.Add(&listener, [&](FlowerObject*, FlowerObject* old) {
        heard.push_back(FlowerController::Shown() == old ? "switch" : "too late");
    });

    const Ref<Item> frog = Inventory().GetFreeLook("TestFrog");
    const Ref<Item> hat = Inventory().GetFreeLook("TestHat");
    first.EquipItem(frog, LooksType::LeftPot);
    first.EquipItem(Inventory().GetFreeLook("TestClock"), LooksType::LeftPot);
    // The second flower is not on show yet, so these two changes must stay silent until the
    // switch.
    second.EquipItem(frog, LooksType::RightPot);
    second.EquipItem(hat, LooksType::Hat);
    // The repeated call must add nothing, since the flower is already current.
    for (int twice = 0; twice < 2; ++twice) FlowerController::instance->SetCurrentFlower(&second);
    Inventory().UnequipItem(hat, LooksType::Hat);

    // Putting the clock into the frog's slot first takes the frog off. The switch is announced
    // while the old flower is still the shown one, and then its looks go and the new flower's
    // come, without the mark because nothing was newly put on. The hat on the second flower is
    // reported as Sparks.
    EXPECT_THAT(heard, ElementsAre("+TestFrog!", "-TestFrog!", "+TestClock!", "switch", "-TestClock", "+TestFrog",
                                   "+Sparks", "-Sparks!"));
    EXPECT_EQ(first.CurrentAnimation()->Object().Position(), Vec3(1000));
    EXPECT_EQ(second.CurrentAnimation()->Object().Position(), Vec3(0));
    EXPECT_TRUE(IsShown("WaterPot") && !IsShown("Reeds") && !IsShown("LittlePot"));
}

TEST_F(FlowerLooksTest, EachModelStyleLoadsItsModelOnce) {
    FlowerObject& fern = StartFern();
    // Each call waits for the model to load and checks that it is the one at the origin. The
    // returned Ref lets the test compare identities, so going back to an earlier style must give
    // the very same object and not a fresh copy.
    const auto wear = [&](const char* style) {
        fern.EquipItem(&Product(style), LooksType::Style);
        Run(0.3);
        EXPECT_EQ(fern.CurrentAnimation()->Object().Position(), Vec3(0)) << style;
        return fern.CurrentAnimation();
    };
    const Ref<FlowerAnimation> natural = fern.CurrentAnimation();
    const Ref<FlowerAnimation> lily = wear("TestLily");
    const Ref<FlowerAnimation> violet = wear("TestViolet");
    EXPECT_TRUE(lily != natural && violet != lily && violet != natural);
    EXPECT_EQ(lily->Object().Position(), Vec3(1000));
    EXPECT_EQ(wear("RoseDefault"), natural);
    EXPECT_EQ(wear("TestLily"), lily);
}

TEST_F(FlowerLooksTest, ASwitchBeforeTheModelsArriveShowsOnlyTheNewFlower) {
    StartFern("80", "Lily***1***True");
    Restart();
    // No frame runs between the restart and the two switches, so both models are still to come
    // when the second flower is chosen. The first one must arrive parked.
    FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(0));
    FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(1));
    Run(0.8);
    EXPECT_EQ(OwnedFlowerAt(0).CurrentAnimation()->Object().Position(), Vec3(1000));
    EXPECT_EQ(OwnedFlowerAt(1).CurrentAnimation()->Object().Position(), Vec3(0));
}

TEST_F(FlowerLooksTest, ASproutIsSmallerOnATallScreen) {
    // The screen size has to be set before StartFern, which launches the game with these options.
    options.height = options.width * 2;
    const SceneObject& model = StartFern().CurrentAnimation()->Object();
    EXPECT_FLOAT_EQ(model.Position().y, -0.11f);
    EXPECT_EQ(model.LocalScale(), Vec3(0.8f));
}

TEST_F(FlowerLooksTest, TheLoadScreenHidesWhenAModelIsMissing) {
    StoreGarden({.flowers = {{.id = "Rose", .size = SizeFlower::Little}}, .items = {{"TestMissing", 1}}});
    Store("RoseNew0", "True**TestMissing**0");
    // The launch has to reach the room although the model cannot be loaded, and the fault must
    // name the path that failed.
    LaunchToRoom();
    EXPECT_THAT(TakeFaults(), Contains(testing::HasSubstr("Flowers/Missing/Sprout")));
}

}  // namespace
