/*
 * Checks what a reward pays, how the message box shows it and how the content check vets reward
 * settings. The first test gives rewards directly, the next two show them in the box and answer it
 * by taps, and the last writes faulty content before the launch and reads the problems found. The
 * box is one shared instance, so a later message must not show what an earlier one left behind.
 */
#include "economy/rewards/Reward.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "economy/rewards/RewardViews.h"
#include "platform/content/ContentCheck.h"
#include "platform/widgets/Label.h"
#include "tests/support/GardenTest.h"
#include "ui/windows/WindowsMessageUI.h"

using testing::Contains, testing::ElementsAre, testing::HasSubstr;

namespace {

class RewardTest : public GardenTest {
protected:
    static Ref<Item> Product(const std::string& id) { return ProductConfig::Instance().GetProduct(id); }

    // Reads the texts of the running labels only, so cells that are not in use add nothing to the
    // list.
    static std::vector<std::string> ListedCounts() {
        std::vector<std::string> counts;
        for (const Ref<Label>& label : Find("RewardCells")->GetAllInChildren<Label>()) {
            if (label->IsRunning()) counts.push_back(label->Text());
        }
        return counts;
    }
};

TEST_F(RewardTest, PaysItsOwnCountWithoutAPurchaseAndLeavesTheCatalogueAlone) {
    StartInRoom({.items = {{"Soil", 1}}});
    Tracked listener;
    MarketController::buyItem.Add(&listener, [] { ADD_FAILURE() << "A reward is no purchase"; });

    // The reward's own count is used: 250 gold, and 3 soil on top of the 1 owned makes 4. It must
    // be set on a copy, for the shop sells the same products, whose counts stay 1.
    Reward({"Gold", 250}).GiveReward();
    Reward({"Soil", 3}).GiveReward();
    EXPECT_EQ(Money(MoneyType::Gold), 250);
    EXPECT_EQ(CountOf("Soil"), 4);
    EXPECT_EQ(Product("Gold")->Settings()->countTransaction, 1);
    EXPECT_EQ(Product("Soil")->Settings()->countForOneBuy, 1);
}

TEST_F(RewardTest, TheMessageBoxListsRewardsInOrderAndStartsAfreshEachTime) {
    StartInRoom();
    WindowsMessageUI& box = *WindowsMessageUI::instance;
    int answers = 0;
    box.ShowListReward({Reward({"Gold", 250}), Reward({"Soil", 3}), Reward({"Sunlight", 40})}, [&] { ++answers; });
    box.WindowListRewardUI()->ShowRewardMain(false);
    box.ShowBox(true);
    EXPECT_THAT(ListedCounts(), ElementsAre("250", "3", "40"));
    WaitAndTap("MessageOk");
    EXPECT_EQ(answers, 1);

    box.ShowOneReward(Reward({"Gold", 7}).Item());
    // Only the 7 may be left; cells of the three rewards shown before would appear here as further
    // counts.
    EXPECT_THAT(ListedCounts(), ElementsAre("7"));
    EXPECT_TRUE(IsShown("RewardList/Present"));
    Back();
    // Four rewards need more cells than the three shown before, and rewards with the same id stay
    // apart rather than being added up.
    box.ShowListReward({Reward({"Gold", 1}), Reward({"Gold", 2}), Reward({"Gold", 3}), Reward({"Gold", 4})});
    EXPECT_THAT(ListedCounts(), ElementsAre("1", "2", "3", "4"));
    Back();

    box.ShowReward({Product("Rose"), Product("Soil"), Product("Camp")});
    EXPECT_TRUE(Sees(Product("Rose")->ShopName()));
    EXPECT_TRUE(Sees("+ 1"));
    EXPECT_FALSE(IsShown("RewardList"));
    Back();
    box.ShowReward({Product("Soil")});
    EXPECT_FALSE(Sees("+ 1"));
}

TEST_F(RewardTest, ARewardInTheMessageBoxHasARibbonAndACloseThatAnswersAsOk) {
    StartInRoom();
    WindowsMessageUI& box = *WindowsMessageUI::instance;
    int answers = 0;
    box.ShowOneReward(Reward({"Gold", 7}).Item(), [&] { ++answers; });
    EXPECT_TRUE(IsShown("MessageBox/Window/Panel/Trim/Ribbon"));
    // The close button runs the same callback as the OK button and also shuts the box.
    WaitAndTap("Close");
    EXPECT_EQ(answers, 1);
    EXPECT_FALSE(box.IsShown());

    // The same must hold for products shown without the reward list.
    box.ShowReward({Product("Soil")}, [&] { ++answers; });
    WaitAndTap("Close");
    EXPECT_EQ(answers, 2);

    // A plain message after a reward is dressed as a message again.
    box.ShowReward({Product("Soil")});
    box.ShowText("Hello");
    EXPECT_FALSE(IsShown("MessageBox/Window/Panel/Trim/Ribbon"));
    EXPECT_FALSE(CanTap("Close"));
}

TEST_F(RewardTest, TheContentCheckRefusesUnknownIdsAndASetThatWouldPayForEver) {
    // Each unknown id stands in a different place, so each is found by following another kind of
    // reference: here the bank's alternative, an extra reward and a reward.
    WriteContent("NewBank/Other.xml", R"(
        <BankSettings alternativeId="noPack">
          <bankProducts iapId="one" listExtraReward="NoExtra"><rewardInfos id="NoReward"/></bankProducts>
          <alternative iapId="alternativepack"/>
        </BankSettings>)");
    // The repeat puts each id in turn into the reward set, so one template yields both an unknown
    // set and a known one.
    WriteContent("Rewards/Other.xml", R"(
        <Template><Object><Repeat each="NoSet, SunnyDay" as="id"><Object><Image/>
          <RewardSet id="{id}" activateOnShopCategory="Items" container="." mainSprite="." glowBack="." grid="."
                     example="@Rewards/SetMember"/>
        </Object></Repeat></Object></Template>)");
    WriteContent("Catalogue/Other.xml", R"(
        <Products>
          <product id="Ok" itemTypeSettings="Item" productSprite="Icons/Gift" listProductForActivate="NoMember"/>
        </Products>)");
    LaunchScene();
    const std::vector<std::string> problems = ContentCheck::Problems("Lobby");
    // The ids are looked for with their quotes, so a problem has to name the very id that is
    // wrong.
    for (const char* problem : {"'noPack'", "'NoExtra'", "'NoReward'", "'NoSet'", "'NoMember'", "without end"}) {
        EXPECT_THAT(problems, Contains(HasSubstr(problem)));
    }
    TakeFaults();
}

}  // namespace
