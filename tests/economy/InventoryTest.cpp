/*
 * Checks how owned items are read from their saved records, changed by use, purchase and removal,
 * and written back. The records form one text, parted by $$$ with fields parted by ***, which has
 * to be stored before the game starts on it. The tests then act through the inventory or the
 * market and look at the lists, or quit first and look at the stored text.
 */
#include "core/clock/TimerSystem.h"
#include "economy/market/MarketController.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

class InventoryTest : public RulesTest {
protected:
    void StartWith(const std::string& records) {
        Store(InventoryController::KEY_FOR_SAVE, records);
        Start();
    }

    template <class Items>
    static std::vector<std::string> Ids(const Items& items) {
        std::vector<std::string> ids;
        for (const auto& item : items) ids.push_back(item->Id());
        return ids;
    }

    static int MaxEnergy() { return TimerSystem::instance->energy.MaxEnergy(); }
};

TEST_F(InventoryTest, OlderFormsLoadAndAreWrittenInTheNewOne) {
    // The input mixes records with three to six fields, flags in different cases and an empty
    // record. The hat's count of 2 becomes two records of 1, and only the second keeps its True.
    // The second Camp adds nothing, and Secateurs gets 100 for the sixth field it lacks.
    StartWith(
        "$$$Soil***2***false$$$Secateurs***1***False***TRUE***1$$$$$$TestHat***2***False***True$$$"
        "Camp***1***False$$$Camp***1***False$$$TestHerb***3***False***True***1***7");
    EXPECT_THAT(Ids(Inventory().GetItems()), ElementsAre("Soil", "Secateurs", "Camp"));
    EXPECT_THAT(Ids(Inventory().GetHiddenItems()), ElementsAre("TestHerb"));
    EXPECT_THAT(Ids(Inventory().GetListLooks()), ElementsAre("TestHat", "TestHat"));
    Inventory().RemoveNew("TestHat");
    Quit();
    EXPECT_EQ(StoredInventory(),
              "Soil***2***False***False***0$$$Secateurs***1***False***True***1***100$$$"
              "TestHat***1***False***False***0$$$TestHat***1***False***True***0$$$"
              "Camp***1***False***False***0$$$TestHerb***3***False***False***1***7$$$");
}

TEST_F(InventoryTest, RecordsThatCannotBeUsedAreKeptAndSoAreTheirFlowersIndices) {
    // Only Fern can be used. The others have an id that is reported, a count or strength that is
    // no number, a cut-off flag or no fields at all.
    const std::string records =
        "Orchid***5***True***False***0$$$Soil***many***False$$$Rose***7***Tru$$$Soil$$$"
        "Fern***2***True***False***0$$$Secateurs***1***False***False***1***x$$$";
    StartWith(records);
    EXPECT_EQ(Inventory().GetFlowers().size(), 1u);
    EXPECT_FALSE(Inventory().ContainsItem("Soil") || Inventory().ContainsItem("Secateurs") ||
                 Inventory().ContainsItem(""));
    EXPECT_THAT(TakeMessages(), testing::Contains(HasSubstr("Orchid")));

    // Lily gets index 8, one above the 7 of the unusable Rose record. Counting from Fern's 2 would
    // sooner or later hand out an index that a kept record holds.
    MarketController::Grant("Lily");
    Quit();
    // The unusable records come back letter for letter and in their old places around Fern.
    EXPECT_THAT(StoredInventory(), testing::StartsWith(records + "Lily***8***True"));
}

TEST_F(InventoryTest, ConsumablesStackAndWearOutUnitByUnit) {
    Start();
    const auto left = [] {
        const InventoryItem* herb = Inventory().FindItem("TestHerb");
        return herb ? std::pair(herb->count, herb->strength) : std::pair(0, 0);
    };
    Inventory().AddItem(Product("TestHerb"));
    Inventory().UseItem("TestHerb", 0, 30);
    Inventory().AddItem(Product("TestHerb"));
    // Each purchase brings two units of strength 50. Using 30 leaves 20 on the unit in use, and
    // the second purchase raises the count to 4 without refreshing that strength.
    EXPECT_EQ(left(), std::pair(4, 20));
    Inventory().UseItem("TestHerb", 0, 30);
    // The 20 left do not cover 30: the worn unit goes, and the next starts at its full 50 without
    // paying the missing 10.
    EXPECT_EQ(left(), std::pair(3, 50));
    // Asking for more units than there are fails and takes none, as the next two steps show: 3
    // less 2 leaves 1.
    EXPECT_FALSE(Inventory().UseItem("TestHerb", 4));
    Inventory().UseItem("TestHerb", 2);
    EXPECT_EQ(left(), std::pair(1, 50));
    Inventory().UseItem("TestHerb", 0, 50);
    EXPECT_FALSE(Inventory().UseItem("TestHerb", 1));
    EXPECT_THAT(Inventory().GetHiddenItems(), IsEmpty());
}

TEST_F(InventoryTest, ActivatingUsesOneUnitAndTheListsFollowTheRecords) {
    StartFern("80", "TestTonic***2***False$$$");
    for (int bought = 0; bought < 3; ++bought) Inventory().AddItem(Product("ElixirForever"));
    EXPECT_THAT(Ids(Inventory().GetItems()), ElementsAre("TestTonic", "ElixirForever"));
    EXPECT_THAT(Ids(Inventory().GetListGrowUpElixir()), ElementsAre("ElixirForever"));

    Inventory().GetListGrowUpElixir().front()->ActivateProduct();
    EXPECT_EQ(CountOf("ElixirForever"), 2);
    // Removing takes the whole record with both units left, not just one unit.
    Inventory().RemoveItem(Product("ElixirForever"));
    EXPECT_THAT(Inventory().GetListGrowUpElixir(), IsEmpty());

    const int energy = TimerSystem::instance->energy.CurrenEnergy();
    // The list is fetched anew for each use, as it follows the records and loses the tonic with
    // its last unit. Two units bring 20 energy each.
    for (int used = 0; used < 2; ++used) Inventory().GetItems().at(0).As<ItemActivate>()->ActivateProduct();
    EXPECT_EQ(TimerSystem::instance->energy.CurrenEnergy(), energy + 40);
    EXPECT_THAT(Inventory().GetItems(), IsEmpty());
}

TEST_F(InventoryTest, AFlowerBringsItsExtrasAndWearsItsOwnedStyle) {
    StartWith("Soil***1***False$$$");
    std::vector<std::string> granted;
    MarketController::buyItemId.Add(&listener, [&](const Item* item) { granted.push_back(item->Id()); });
    MarketController::Grant("Fern");
    // The extras are announced before the flower that brings them.
    EXPECT_THAT(granted, ElementsAre("maxEnergy3", "RoseDefault", "Sunbeam", "Fern"));
    EXPECT_TRUE(Inventory().IsEquipedProduct(Inventory().GetListLooks().at(0)));

    MarketController::Grant("Begonia");
    EXPECT_EQ(MaxEnergy(), 15) << "the free flower brings no energy";
    EXPECT_EQ(OwnedFlowerAt(1).SaveIndex(), 1);
    Run(0.5);
    EXPECT_TRUE(OwnedFlowerAt(0).IsSelectFlower() && !OwnedFlowerAt(1).IsSelectFlower());
}

TEST_F(InventoryTest, AnOldSaveIsMigratedOnceWithoutLosingItsAbsence) {
    Store("KEY_TIME_FROM_LAST_OPEN", "1000");
    StartWith("Fern***0***True$$$Rose***1***True$$$Sleepy***2***True$$$");
    EXPECT_EQ(MaxEnergy(), 18);
    EXPECT_TRUE(OwnedFlowerAt(0).IsSpecialActive());
    // Camp is not among the stored records, so it can only have come from the migration.
    ASSERT_EQ(CountOf("Camp"), 1);

    Inventory().RemoveItem(Product("Camp"));
    // Camp was removed before this second start; a repeated migration would bring it back.
    StartAgain();
    EXPECT_EQ(MaxEnergy(), 18);
    EXPECT_EQ(CountOf("Camp"), 0);
}

}  // namespace
