/*
 * Tests the shop from its tabs down to what a purchase leaves on the disk. The fixture opens a
 * tab, reads the running cells in their order, scrolls one into view and buys it through the
 * confirmation, so most tests work with product ids alone. Several tests change prices, weights or
 * availability directly on the catalogue's items, which the shop then shows. Others stop the game
 * or let time pass in the middle of a purchase, to check that price and goods go together. Sets,
 * badges, timed sales and the fit of the texts in each language complete the picture.
 */
#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/shop/MarketProduct.h"
#include "economy/shop/MarketUI.h"
#include "economy/shop/ShopSaleController.h"
#include "economy/wallet/MoneyController.h"
#include "platform/widgets/Image.h"
#include "platform/widgets/Label.h"
#include "platform/widgets/ScrollView.h"
#include "tests/support/GardenTest.h"
#include "ui/tags/MultiTag.h"

using testing::AllOf, testing::Contains, testing::ElementsAre, testing::IsEmpty, testing::IsSupersetOf, testing::SizeIs;

namespace {

class ShopTest : public GardenTest {
protected:
    // Gives the catalogue's own item, not a copy, so what a test sets on it is seen by the shop.
    // The id must exist, since the result is dereferenced unchecked.
    static Item& Product(const std::string& id) { return *ProductConfig::Instance().GetProduct(id); }

    void OpenTab(const std::string& category) {
        // The shop button belongs to the room, so it is tapped only when the shop is not open yet.
        // Tests can therefore move from tab to tab with the same call.
        if (!IsShown("Shop/Page")) WaitAndTap("ShopButton");
        WaitAndTap(category + "Tab");
    }

    // Cells are kept for reuse when a tab needs fewer of them. Those not running are left out, or
    // products of an earlier tab would be counted.
    static std::vector<Ref<MarketProduct>> Cells() {
        auto cells = Find("Shop/Products")->GetAllInChildren<MarketProduct>();
        std::erase_if(cells, [](const auto& cell) { return !cell->IsRunning(); });
        return cells;
    }
    static std::vector<std::string> Listed() {
        std::vector<std::string> ids;
        for (const auto& cell : Cells()) ids.push_back(cell->Product()->Id());
        return ids;
    }
    // Finds the position among the ids and takes the cell at the same position, which works
    // because both lists come from the same walk. For an id that is not listed the position equals
    // the size, and at() throws.
    static SceneObject& CellOf(const std::string& id) {
        const std::vector<std::string> ids = Listed();
        return Cells().at(std::ranges::find(ids, id) - ids.begin())->Object();
    }

    void ScrollTo(const std::string& id) {
        const Ref<ScrollView> list = Get<ScrollView>("Shop/Products");
        const SceneObject& cell = CellOf(id);
        // The distance from the top of the content to the top edge of the cell, with y pointing
        // up. With the top at 0, a cell centred at -300 and 200 high gives 0 + 300 - 100 = 200.
        list->SetOffset(list->Content()->LocalRect().max.y - cell.LocalPosition().y - cell.Size().y / 2);
        Run(1);
    }
    // Expects the product's tab to be open and confirms without checking the outcome, which is
    // left to the caller.
    void Buy(const std::string& id) {
        ScrollTo(id);
        Tap(id + "ShopProduct");
        WaitAndTap("MessageYes");
    }

    Tracked listener;
};

TEST_F(ShopTest, TabsListWhatIsAvailableByWeightThenPriceAndAnnounceEachSwitch) {
    StartInRoom();
    std::vector<ShopCategory> opened;
    int exits = 0;
    MarketUI::OnOpenCategory.Add(&listener, [&](ShopCategory category) { opened.push_back(category); });
    MarketUI::OnExitFromShop.Add(&listener, [&] { ++exits; });

    const auto special = ProductConfig::Instance().GetListProductByShopCategory(ShopCategory::Special);
    // Weight and price for the first five special products. The third has the highest weight but
    // is made unavailable, so it would lead the list if availability were ignored.
    const std::vector<std::pair<float, int>> weightsAndPrices{{2, 99}, {5, 10}, {9, 1}, {5, 30}, {5, 10}};
    for (std::size_t i = 0; i < special.size(); ++i) {
        special[i]->SetAvaibleForBuy(i < weightsAndPrices.size() && i != 2);
        // Availability is set before this, so the products past the fifth are hidden too and the
        // list holds exactly four.
        if (i >= weightsAndPrices.size()) continue;
        std::tie(special[i]->Settings()->weight, special[i]->Settings()->price) = weightsAndPrices[i];
    }
    for (const auto& item : ProductConfig::Instance().GetListProductByShopCategory(ShopCategory::Decoration)) {
        item->SetAvaibleForBuy(false);
    }

    OpenTab("Flowers");
    EXPECT_THAT(Listed(), AllOf(SizeIs(12), Contains("Rose")));
    EXPECT_FALSE(IsShown("MainScreen"));
    OpenTab("Special");
    // Opening the tab that is already open must not be announced again: Special stands only once
    // in the final list.
    OpenTab("Special");
    // Higher weight comes first, then the higher price: 30 before the two at 10, which keep their
    // catalogue order, and weight 2 last in spite of its price of 99.
    EXPECT_THAT(Listed(), ElementsAre(special[3]->Id(), special[1]->Id(), special[4]->Id(), special[0]->Id()));
    EXPECT_THAT(MultiTagManager::instance->GetObjects(special[3]->Id() + "ShopProduct"), SizeIs(1));
    // The cells that showed the Items tab must have given up its tags, or a tap by tag could reach
    // a product that is no longer there.
    EXPECT_THAT(MultiTagManager::instance->GetObjects("FertilizerShopProduct"), IsEmpty());
    OpenTab("Decoration");
    EXPECT_THAT(Listed(), IsEmpty());

    const int objects = Scene::ObjectCount();
    OpenTab("Flowers");
    // Going back to the largest of these tabs creates no objects, since the cells made for it the
    // first time are used again.
    EXPECT_EQ(Scene::ObjectCount(), objects);
    Back();
    EXPECT_TRUE(CanTap("ShopButton"));
    EXPECT_EQ(exits, 1);
    using enum ShopCategory;
    // The list begins with Items, the tab that the shop opens by itself before the test chooses
    // one.
    EXPECT_THAT(opened, ElementsAre(Items, Flowers, Special, Decoration, Flowers));
}

TEST_F(ShopTest, CellsFollowTheWalletAndWhatIsOwned) {
    StartInRoom({.money = {{MoneyType::Sunlight, 100}}});
    Item& comb = Product("Camp");
    // The full price is beyond the wallet's 100 and the sale price just within it, so the cell can
    // be tapped only if the sale counts. Both prices are shown.
    comb.Settings()->price = 150;
    comb.SetNewPrice(100);
    comb.SetIsSale(true);
    Product("Soil").Settings()->comingSoon = true;

    OpenTab("Items");
    EXPECT_FALSE(CanTap("SoilShopProduct"));
    EXPECT_TRUE(Sees(LocalizationManager::Get("Shop_ComingSoon")));
    ScrollTo("Camp");
    EXPECT_THAT(Texts(), IsSupersetOf({"150", "100"}));
    Tap("CampShopProduct");
    WaitAndTap("MessageNo");
    EXPECT_EQ(Money(), 100);

    Tap("CampShopProduct");
    // One sunlight goes while the question is open. The price must be checked again at the answer:
    // with 99 left nothing is sold and nothing is taken.
    MoneyController::GetMoney(MoneyType::Sunlight, 1);
    WaitAndTap("MessageYes");
    EXPECT_EQ(Money(), 99);
    EXPECT_EQ(CountOf("Camp"), 0);
    EXPECT_FALSE(CanTap("CampShopProduct"));

    // 99 + 401 = 500, and the comb takes the sale price of 100.
    MoneyController::AddMoney(MoneyType::Sunlight, 401);
    Buy("Camp");
    EXPECT_EQ(Money(), 400);
    EXPECT_EQ(CountOf("Camp"), 1);
    EXPECT_FALSE(CanTap("CampShopProduct"));
    EXPECT_TRUE(CellOf("Camp").Find("Owned")->ActiveSelf());
}

TEST_F(ShopTest, WhatIsHeldIsMarkedInEveryTabAndALookMayBeBoughtAgainForAnotherFlower) {
    StartInRoom({.items = {{"PartyHat", 1}, {"TeaCup", 1}, {"Fertilizer", 3}}, .money = {{MoneyType::Sunlight, 500}}});
    // Gives the text of the held flag, or nullopt when the flag is off, so that no flag and a
    // wrong number are told apart.
    const auto held = [](const std::string& id) -> std::optional<std::string> {
        const Ref<SceneObject> flag = CellOf(id).Find("Held");
        if (!flag->ActiveSelf()) return std::nullopt;
        return flag->GetInChildren<Label>()->Text();
    };
    const auto having = [](int count) { return LocalizationManager::Format("Shop_Held", count); };

    OpenTab("Decoration");
    ScrollTo("PartyHat");
    EXPECT_TRUE(CanTap("PartyHatShopProduct"));
    EXPECT_EQ(held("PartyHat"), having(1));
    EXPECT_FALSE(CellOf("PartyHat").Find("Owned")->ActiveSelf());
    // Sold once: a tick in place of the price, as a flower that is owned has.
    ScrollTo("TeaCup");
    EXPECT_FALSE(CanTap("TeaCupShopProduct"));
    EXPECT_TRUE(CellOf("TeaCup").Find("Owned")->ActiveSelf());
    EXPECT_EQ(held("TeaCup"), std::nullopt);
    EXPECT_EQ(held("Moustache"), std::nullopt);

    Buy("PartyHat");
    // The second hat is an entry of its own in the list of looks, not a higher count on the first.
    EXPECT_EQ(std::ranges::count(InventoryController::instance->GetListLooks(), "PartyHat", &Item::Id), 2);
    EXPECT_EQ(held("PartyHat"), having(2));

    OpenTab("Items");
    EXPECT_EQ(held("Fertilizer"), having(3));
}

TEST_F(ShopTest, EveryKindOfPurchaseOutlivesARestart) {
    StartInRoom({.money = {{MoneyType::Sunlight, 5000}, {MoneyType::Gold, 500}}});
    const int maxEnergy = TimerSystem::instance->energy.MaxEnergy();
    const int energy = TimerSystem::instance->energy.CurrenEnergy();
    // Being a map, it goes through the tabs in alphabetical order, Decoration first and Special
    // last. It holds consumables, a flower, a look and the boosts, which are stored in different
    // ways.
    const std::map<std::string, std::vector<std::string>> basket{
        {"Items", {"Soil", "EnergyLemonade"}},
        {"Flowers", {"Rose"}},
        {"Special", {"SunnyDay", "ExchangeTicket", "BankCoupon", "ElixirBloom", "maxEnergy6"}},
        {"Decoration", {"TeaCup"}}};
    int gold = 500;
    for (const auto& [tab, ids] : basket) {
        OpenTab(tab);
        for (const std::string& id : ids) {
            Buy(id);
            // Only products priced in gold lower the expected gold; the others are paid in
            // sunlight, whose remainder is not checked here.
            if (Product(id).MoneyType() == MoneyType::Gold) gold -= Product(id).EffectivePrice();
        }
    }
    // The game is killed, so each purchase must have been stored by itself and not at an orderly
    // exit.
    Kill();
    LaunchToRoom();

    EXPECT_EQ(Money(MoneyType::Gold), gold);
    EXPECT_TRUE(InventoryController::instance->ContainsFlower(FlowerType::Rose));
    for (const char* id : {"Soil", "ElixirBloom", "TeaCup"}) EXPECT_EQ(CountOf(id), 1) << id;
    const TimerSystem& clock = *TimerSystem::instance;
    EXPECT_TRUE(clock.stopWatch.IsActivateBoost());
    EXPECT_TRUE(clock.stopWatch.IsActivateSaleTransaction());
    EXPECT_TRUE(clock.stopWatch.IsActivateSaleInApp());
    EXPECT_GE(clock.energy.CurrenEnergy(), energy + 15);
    EXPECT_EQ(clock.energy.MaxEnergy(), maxEnergy + 6 + 3) << "a flower brings three more";
}

TEST_F(ShopTest, ANewPlayersSecondFlowerRaisesTheEnergyOnce) {
    LaunchToRoom();
    MoneyController::AddMoney(MoneyType::Sunlight, 5000);
    const int maxEnergy = TimerSystem::instance->energy.MaxEnergy();
    OpenTab("Flowers");
    Buy("Rose");
    EXPECT_EQ(TimerSystem::instance->energy.MaxEnergy(), maxEnergy + 3);
    // Two more starts, because a bonus applied again on loading would show as 6 and then 9 instead
    // of 3.
    for (int start = 0; start < 2; ++start) {
        ReturnAfter();
        EXPECT_EQ(TimerSystem::instance->energy.MaxEnergy(), maxEnergy + 3) << "start " << start;
    }
}

TEST_F(ShopTest, AnEventsWaresLeaveTheShopWhenItEndsEvenFromAnOpenPage) {
    // One minute before the event's last day is over. The 90 seconds below run past midnight with
    // the purchase question still open.
    options.now = "2027-02-21T23:59:00";
    StartInRoom({.money = {{MoneyType::Gold, 100}}});
    OpenTab("Special");
    ScrollTo("TeddyBear");
    ASSERT_TRUE(CanTap("TeddyBearShopProduct"));
    Tap("TeddyBearShopProduct");
    Run(90);

    // The question was asked during the event but is answered after it, so it must sell nothing.
    WaitAndTap("MessageYes");
    EXPECT_EQ(CountOf("TeddyBear"), 0);
    EXPECT_EQ(Money(MoneyType::Gold), 100);
    EXPECT_FALSE(CanTap("TeddyBearShopProduct"));
}

TEST_F(ShopTest, TheDiskHoldsThePriceAndTheItemOrNeitherAtEveryFrame) {
    StartInRoom({.money = {{MoneyType::Gold, 500}}});
    OpenTab("Flowers");
    ScrollTo("Sleepy");
    Tap("SleepyShopProduct");
    Run(1);

    const auto isPaid = [&] { return Stored(MoneyController::KeyOf(MoneyType::Gold)) != "500"; };
    // The stored inventory names the flower exactly when the stored gold has changed. A crash at a
    // moment when only one of the two holds would cost the player either the gold or the flower.
    const auto expectBothOrNeither = [&] {
        EXPECT_EQ(Stored(InventoryController::KEY_FOR_SAVE)->find("Sleepy***") != std::string::npos, isPaid());
    };
    const Vec2 yes = PointOf("MessageYes");
    const int commits = Commits();
    Down(yes);
    expectBothOrNeither();
    Up(yes);
    // Exactly one commit for the whole purchase: writing gold and inventory separately would make
    // two, with a gap between them.
    EXPECT_EQ(Commits(), commits + 1);
    // The check comes before each frame is run, so the state right after the release is covered as
    // well.
    for (int frame = 0; frame < 10; ++frame, RunFrames()) expectBothOrNeither();
    EXPECT_TRUE(isPaid());
}

// The set consists of cup, cake and honey, and its prize is the pot. The cup is owned from the
// start, and the test buys the other two.
TEST_F(ShopTest, ACompletedSetPaysOnce) {
    StartInRoom({.items = {{"TeaCup", 1}}, .money = {{MoneyType::Sunlight, 5000}}});
    OpenTab("Items");
    EXPECT_FALSE(CanTap("SetButton"));
    OpenTab("Decoration");
    const Ref<SceneObject> drawer = Find("Shop/Drawer");
    const Vec3 atRest = drawer->LocalPosition();
    WaitAndTap("SetButton");
    Run(1.1);
    EXPECT_EQ(drawer->LocalPosition(), Vec3(0));
    // Leaving the tab with the drawer open must put it back to its resting place.
    OpenTab("Flowers");
    OpenTab("Decoration");
    EXPECT_EQ(drawer->LocalPosition(), atRest);

    const Ref<Image> cake = drawer->Find("Members")->Child(1)->Find("Icon")->Get<Image>();
    EXPECT_EQ(cake->ShownSprite(), Product("TeaCake").ProductDisableSprite());
    Buy("TeaCake");
    EXPECT_EQ(cake->ShownSprite(), Product("TeaCake").ProductSprite());
    // Two of the three pieces are there, so the prize has to wait.
    EXPECT_EQ(CountOf("TeaPot"), 0);

    Buy("TeaHoney");
    WaitAndTap("SetOk");
    EXPECT_FALSE(CanTap("SetButton"));
    ReturnAfter();
    // Getting a piece again after a restart completes the set anew in the inventory, but it has
    // been paid already: no window comes and there is still one pot.
    MarketController::Grant("TeaCup");
    EXPECT_FALSE(IsShown("SetComplete/Window"));
    const auto isPrize = [](const Ref<Item>& look) { return look->Id() == "TeaPot"; };
    EXPECT_EQ(std::ranges::count_if(InventoryController::instance->GetListLooks(), isPrize), 1);
}

TEST_F(ShopTest, BackClosesTheRulesFirstAndTheBadgesGoWithTheFirstLookAtSpecial) {
    StartInRoom();
    EXPECT_TRUE(IsShown("NewItemsFlag"));
    OpenTab("Items");
    WaitAndTap("RulesButton");
    // The rules tell the player to tap the gold, so it stays in view.
    EXPECT_TRUE(IsShown("GoldPlace"));
    // Back closes one layer at a time. The first press takes away the rules only, and the alert
    // checked below still stands on its tab.
    Back();
    EXPECT_FALSE(IsShown("Shop/Rules"));
    EXPECT_TRUE(IsShown("GoldPlace"));
    EXPECT_TRUE(IsShown("SpecialTab/Alert"));

    // The first look at Special removes the alert at once; the flag in the room must also stay
    // away after the next start.
    WaitAndTap("SpecialTab");
    EXPECT_FALSE(IsShown("SpecialTab/Alert"));
    ReturnAfter();
    EXPECT_FALSE(IsShown("NewItemsFlag"));
}

TEST_F(ShopTest, ATimedSaleIsAnnouncedOnceAndEndsByItself) {
    StartInRoom();
    EXPECT_FALSE(IsShown("SaleBadge"));
    EXPECT_FALSE(IsShown("ShopSale/Window"));

    ShopSaleController& sale = ShopSaleController::Instance();
    const int end = ExtensionMethods::GetCurrentUnixTime() + 10;
    sale.SetSaleItems({{"Soil", 1}, {"Camp", 2}});
    // A second list replaces the first instead of adding to it: the soil now costs 3 and the comb
    // is back at its full price. The id that no product has is passed over.
    sale.SetSaleItems({{"Soil", 3}, {"Nothing", 4}});
    sale.SetTimerEnd(end);
    EXPECT_EQ(Product("Soil").EffectivePrice(), 3);
    EXPECT_FALSE(Product("Camp").IsSale());
    EXPECT_TRUE(IsShown("SaleBadge"));
    WaitAndTap("ToSale");
    EXPECT_TRUE(IsShown("Shop/Page"));
    // Setting the same end again, as a repeated announcement would, does not open the window a
    // second time.
    sale.SetTimerEnd(end);
    EXPECT_FALSE(IsShown("ShopSale/Window"));

    Back();
    // The end was ten seconds away when it was set, so after these ten it has passed, and the
    // prices return without any call to the sale.
    Run(10);
    EXPECT_FALSE(Product("Soil").IsSale());
    EXPECT_FALSE(IsShown("SaleBadge"));
}

TEST_F(ShopTest, EveryTextFitsInEveryLanguage) {
    StartInRoom();
    for (const Language language : EnumValues<Language>()) {
        // This value stands for no language and has no texts to measure.
        if (language == Language::Non) continue;
        LocalizationManager::SetCurrentLanguage(language);
        for (const char* tab : {"Items", "Flowers", "Special", "Decoration"}) {
            OpenTab(tab);
            const std::vector<std::string> ids = Listed();
            for (std::size_t i = 0; i < ids.size(); i += 3) {
                ScrollTo(ids[i]);
                EXPECT_THAT(Misfits(), IsEmpty());
            }
        }
        // The order matters. Decoration was opened last, and the set button is there. The first
        // Close shuts the rules, the second the shop, which frees the bank button; the last one
        // shuts the bank, so the next language starts from the room.
        for (const char* button : {"SetButton", "RulesButton", "Close", "Close", "BankButton", "Close"}) {
            WaitAndTap(button);
            Run(1);
            EXPECT_THAT(Misfits(), IsEmpty());
        }
    }
}

}  // namespace
