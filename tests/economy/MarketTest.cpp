/*
 * Checks the catalogue, the wallet and the purchases that join them. A purchase takes its price
 * from the wallet, puts its effect into the inventory or the timers and announces itself to
 * listeners. What has to survive is tested by starting again on the same store, so the order of
 * frames, kill and start matters.
 */
#include <limits>

#include "core/clock/TimerSystem.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "tests/support/RulesTest.h"

using testing::ElementsAre;

namespace {

using CatalogueTest = RulesTest;
using MarketTest = RulesTest;
using WalletTest = RulesTest;

TEST_F(CatalogueTest, TheFirstRecordOfAnIdWinsAndCopiesLeaveItAlone) {
    Start();
    ProductConfig& catalogue = ProductConfig::Instance();
    const std::size_t size = catalogue.GetActualProductList().size();
    // The id is already taken, so this record with price 1 is dropped: the price stays 30 and the
    // list does not grow.
    catalogue.Add({.id = "TestHat", .price = 1});
    EXPECT_EQ(Product("TestHat").Price(), 30);
    EXPECT_EQ(catalogue.GetActualProductList().size(), size);

    // The change is made to a copy. The copy pays 7 and the untouched catalogue product 1, which
    // makes 8. Gold goes to the wallet and leaves no item behind.
    const auto record = ItemSettings::Clone(*Product("Gold").Settings());
    record->countTransaction = 7;
    Inventory().AddItem(*ProductConfig::Clone(record));
    Inventory().AddItem(Product("Gold"));
    EXPECT_EQ(Money(MoneyType::Gold), 8);
    EXPECT_FALSE(Inventory().ContainsItem("Gold"));
}

TEST_F(CatalogueTest, OnlyABackgroundForTheWaterPotSaysSo) {
    Start();
    // Gives the description of a copy of Soil with another type and other icons, so that the
    // catalogue's own Soil stays as it is.
    const auto description = [](ItemTypeSettings type, std::vector<ItemIcons> icons) {
        return ProductConfig::Clone(ItemSettings::Clone({.id = "Soil", .itemTypeSettings = type, .listIcons = icons}))
            ->Description();
    };
    const std::string plain = Product("Soil").Description();
    // Both the background type and the water pot icon are needed for the added sentence; the two
    // cases after this each lack one of them.
    EXPECT_EQ(description(ItemTypeSettings::ItemLookBackGround, {ItemIcons::WaterPot}),
              plain + " For the water lily only.");
    EXPECT_EQ(description(ItemTypeSettings::ItemLookBackGround, {ItemIcons::Sound}), plain);
    EXPECT_EQ(description(ItemTypeSettings::ItemLook, {ItemIcons::WaterPot}), plain);
}

TEST_F(WalletTest, SpendsWhatItHoldsAndStopsAtTheLargestAmount) {
    Store("Goldmcaljkyzgi090ekbwufuhz", "30");
    Start();
    std::vector<int> changes;
    MoneyController::ChangeAmount.Add(&listener, [&](MoneyType, int change) { changes.push_back(change); });
    constexpr int MOST = std::numeric_limits<int>::max();

    // GetMoney spends rather than reads. One more than the wallet holds is refused, and no change
    // is announced for it.
    EXPECT_FALSE(MoneyController::GetMoney(MoneyType::Gold, 31));
    EXPECT_TRUE(MoneyController::GetMoney(MoneyType::Gold, 30));
    MoneyController::AddMoney(MoneyType::Gold, 50);
    MoneyController::AddMoney(MoneyType::Gold, MOST);
    // With 50 held, adding the largest int would overflow, so the amount stops at the limit and
    // listeners hear only of the part really added.
    EXPECT_THAT(changes, ElementsAre(-30, 50, MOST - 50));
    RunFrames();
    EXPECT_EQ(Stored("Goldmcaljkyzgi090ekbwufuhz"), std::to_string(MOST));
}

TEST_F(MarketTest, APurchaseChargesTheSalePriceOrDoesNothing) {
    Start();
    std::vector<std::string> announced;
    MarketController::buyItemStringId.Add(
        &listener, [&](const std::string& money, const Item* item) { announced.push_back(money + " " + item->Id()); });
    MoneyController::AddMoney(MoneyType::Sunlight, 25);
    Item& hat = Product("TestHat");

    // The full price is 30 and the wallet holds 25.
    EXPECT_FALSE(MarketController::BuyProduct(hat, false));
    EXPECT_FALSE(MarketController::Grant("Nothing"));
    hat.SetIsSale(true);
    hat.SetNewPrice(20);
    EXPECT_TRUE(MarketController::BuyProduct(hat, false));
    // The second purchase is marked as already paid: 5 would not cover the sale price of 20, yet
    // the hat is added and announced like the first, and the 5 remain.
    EXPECT_TRUE(MarketController::BuyProduct(hat, true));

    EXPECT_EQ(Money(), 5);
    EXPECT_EQ(Inventory().GetListLooks().size(), 2u);
    EXPECT_THAT(announced, ElementsAre("Sunlight TestHat", "Sunlight TestHat"));
}

TEST_F(MarketTest, APriceAndItsEffectReachTheDiskInOneCommit) {
    // Each product is paired with a reading that its purchase must raise. All readings are given
    // as float, so that energies, times and counts go through one loop.
    const std::pair<const char*, std::function<float()>> purchases[] = {
        {"EnergyLemonade", [] { return TimerSystem::instance->energy.CurrenEnergy(); }},
        {"maxEnergy3", [] { return TimerSystem::instance->energy.MaxEnergy(); }},
        {"SunnyHour", [] { return TimerSystem::instance->stopWatch.GetBoostTime(); }},
        {"ExchangeTicket", [] { return TimerSystem::instance->stopWatch.GetSaleTransactionTime(); }},
        {"Soil", [] { return CountOf("Soil"); }}};
    // Both kinds of money are supplied, as each product is charged in its own.
    StoreGarden({.flowers = {}, .money = {{MoneyType::Gold, 1000}, {MoneyType::Sunlight, 1000}}});
    Start();
    for (const auto& [id, effect] : purchases) {
        const float before = effect();
        const int commits = Commits();
        ASSERT_TRUE(MarketController::BuyProduct(Product(id), false));
        const int money = Money(Product(id).MoneyType());
        RunFrames();
        // With two commits, a game that died in between could keep the price without the effect,
        // or the effect without the price.
        EXPECT_EQ(Commits(), commits + 1) << id;

        // The game is killed rather than quit, so that nothing saved on an orderly exit can help
        // the purchase to survive.
        Kill();
        Start();
        EXPECT_GT(effect(), before) << id;
        EXPECT_EQ(Money(Product(id).MoneyType()), money) << id;
    }
}

}  // namespace
