/*
 * Drives the wardrobe through its real buttons and checks what the flower wears, what stands in
 * the room and what can be tapped. Most tests start a room from a described garden, use Pick to
 * open a tab and tap an item, and then read the result from the scene or from the shown flower.
 * Picking works as a switch: a second pick of a worn look takes it off, except for a style. Looks
 * belong to one flower, so the room is checked again when another flower is shown, after growth
 * and after a restart.
 */
#include "care/Needs.h"
#include "core/localization/LocalizationManager.h"
#include "economy/bank/BankUI.h"
#include "economy/catalogue/ProductConfig.h"
#include "economy/inventory/InventoryController.h"
#include "economy/market/MarketController.h"
#include "economy/room/ItemStyleContainer.h"
#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerAnimation.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Camera.h"
#include "platform/graphics/SpriteRenderer.h"
#include "progression/actions/AdditionalAction.h"
#include "tests/support/GardenTest.h"

using testing::Contains, testing::HasSubstr, testing::IsEmpty;

namespace {

class WardrobeTest : public GardenTest {
protected:
    // Works from the room and from inside the wardrobe: the wardrobe button is tapped only while
    // the content is hidden.
    void OpenTab(const std::string& tab) {
        if (!IsShown("Wardrobe/Content")) WaitAndTap("WardrobeButton");
        WaitAndTap(tab + "Tab");
        RunFrames();
    }
    // Leave the place empty for looks that have none, for a placed decoration that is to be taken
    // off, or to stop at the question of where to put it.
    void Pick(const std::string& tab, const std::string& id, const std::string& place = "") {
        OpenTab(tab);
        WaitAndTap("InventoryLookItem" + id);
        if (!place.empty()) WaitAndTap("Place" + place);
        Run(0.5);
    }
    void ShowFlower(std::size_t index) {
        FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(index));
        Run(0.5);
    }
    void TapToy(const std::string& id) {
        // Aims 50 units above the holder's origin, in the holder's own space, and converts that
        // point through the camera into the screen position a finger would touch.
        Tap(Camera::main->WorldToScreenPoint(Find(id + "/Holder")->ToWorld({0, 50, 0})));
    }
    int CountSounds(const std::string& part) {
        return static_cast<int>(std::ranges::count_if(
            TakeSounds(), [&](const std::string& sound) { return sound.find(part) != std::string::npos; }));
    }

    // Searches by tag and also finds a cell that cannot be tapped, which the check of a greyed
    // item needs. It throws when there is no match, so callers can use the reference directly.
    static SceneObject& Cell(const std::string& id) {
        for (const auto& control : Listing().controls) {
            if (std::ranges::count(control.tags, "InventoryLookItem" + id) > 0) return *control.object;
        }
        throw std::runtime_error("No cell of " + id);
    }
    static bool InRoom(const std::string& id) { return IsShown(id + "/Holder"); }
    static SceneObject& WornHat() { return *ShownFlower().CurrentAnimation()->GetPoint(LooksType::Hat); }
    // An empty slot gives an empty string, so tests can compare without a null check.
    static std::string WornId(LooksType slot) {
        const Ref<Item> item = ShownFlower().Worn(slot);
        return item ? item->Id() : "";
    }
};

TEST_F(WardrobeTest, WhatIsPutOnOutlivesARestartAndComesOffAgain) {
    Garden garden;
    for (const char* id : {"Crown", "Tutu", "Seaside", "KittyPot", "Frog", "WallClock", "BegoniaSunset"}) {
        garden.items[id] = 1;
    }
    StartInRoom(garden);
    Pick("Hat", "Crown");
    Pick("Body", "Tutu");
    Pick("BackGround", "Seaside");
    Pick("Pot", "KittyPot");
    Pick("PotDecaration", "Frog", "RightPot");
    Pick("BackDecoration", "WallClock", "BackLeft");
    Pick("Style", "BegoniaSunset");

    // The checks come after the return, so they see what was stored and rebuilt, not what the
    // picks left on the screen.
    ReturnAfter(60);
    Run(2);
    for (const char* id : {"Crown", "Tutu", "Seaside", "Frog", "WallClock"}) EXPECT_TRUE(InRoom(id)) << id;
    EXPECT_TRUE(IsShown("KittyPot/Big") && !IsShown("KittyPot/Little"));
    EXPECT_GT(Find("Frog/Holder")->Position().x, 0.4f);
    // On the right of the pot the frog is mirrored, which shows as a negative horizontal scale.
    EXPECT_LT(Find("Frog/Holder")->LocalScale().x, 0);
    EXPECT_LT(Find("WallClock/Holder")->Position().x, -0.3f);
    // The hat's room object has to sit on the hat point of the current animation, and that point
    // must carry a sprite as well.
    EXPECT_LT(glm::distance(Find("Crown/Holder")->Position(), WornHat().Position()), 0.02f);
    EXPECT_TRUE(WornHat().Get<SpriteRenderer>()->GetSprite());

    Pick("Hat", "Crown");
    // The frog already has its place, so this pick takes it off and no place is asked for.
    Pick("PotDecaration", "Frog");
    Pick("Style", "BegoniaSunset");
    EXPECT_FALSE(InRoom("Crown") || InRoom("Frog") || WornHat().Get<SpriteRenderer>()->GetSprite());
    EXPECT_EQ(WornId(LooksType::Style), "BegoniaSunset") << "a style is never taken off";
}

TEST_F(WardrobeTest, EveryLookCanBeWornAndHasItsRoomObject) {
    StartInRoom({.flowers = {{.id = "Lily"}}});
    for (const Ref<Item>& item : ProductConfig::Instance().GetActualProductList()) {
        const Ref<ItemLook> look = item.As<ItemLook>();
        // Products that cannot be worn are passed over, and so are flower styles.
        if (!look || item.As<ItemFlowerStyle>()) continue;
        LooksType slot = look->LookType();
        // The two decoration types name a kind of look, not a spot. They are replaced by one
        // concrete place each, because that is what EquipItem is given and what the sprite is then
        // looked up by.
        if (slot == LooksType::PotDecaration) slot = LooksType::LeftPot;
        if (slot == LooksType::BackDecoration) slot = LooksType::BackRight;
        ShownFlower().EquipItem(item, slot);
        Run(0.3);
        // A look may appear as a sprite on the flower or as an object in the room; one of the two
        // is enough.
        EXPECT_TRUE(ShownFlower().GetLooksSprite(slot) || ItemStyleContainer::Instance->ContainsItem(item->Id()))
            << item->Id();
        // Backgrounds are exempt because they need no list of images per flower.
        EXPECT_TRUE(item.As<ItemLookBackground>() || !look->ListLooksImage().empty()) << item->Id() << " fits nobody";
    }
}

TEST_F(WardrobeTest, SwitchingFlowersSwitchesTheRoom) {
    // The first flower takes the defaults, the second is a lily, and there is one of each item to
    // share between them.
    StartInRoom({.flowers = {{}, {.id = "Lily"}}, .items = {{"Crown", 1}, {"Frog", 1}, {"CoralReef", 1}}});
    Pick("Hat", "Crown");
    Pick("PotDecaration", "Frog", "LeftPot");

    ShowFlower(1);
    EXPECT_FALSE(InRoom("Crown") || InRoom("Frog"));
    Pick("Pot", "CoralReef");
    EXPECT_TRUE(IsShown("WaterPotItems/Corals") && IsShown("WaterPotForwardItems/Sand"));

    ShowFlower(0);
    EXPECT_TRUE(InRoom("Crown") && InRoom("Frog"));
    EXPECT_FALSE(IsShown("Corals") || IsShown("WaterPotForwardItems/Sand"));
    // One child means that the objects of the flower just left were removed and did not pile up
    // under this parent.
    EXPECT_EQ(Find("GroundItems")->ChildCount(), 1);

    ShowFlower(1);
    OpenTab("Hat");
    EXPECT_FALSE(CanTap("InventoryLookItemCrown")) << "another flower wears it";
    EXPECT_TRUE(Cell("Crown").Find("Misfit")->ActiveSelf());
    // Tapping the bare point gets round the check that the control is usable. The tap must neither
    // move the crown to the second flower nor take it from the first.
    Tap(PointOf("InventoryLookItemCrown"));
    RunFrames();
    EXPECT_TRUE(OwnedFlowerAt(0).Worn(LooksType::Hat));
    EXPECT_FALSE(OwnedFlowerAt(1).Worn(LooksType::Hat));
}

TEST_F(WardrobeTest, AnOutgrownLookComesOffAndWithNoFlowerNothingIsWorn) {
    StartInRoom({.items = {{"BowTie", 1}}});
    Pick("Neck", "BowTie");
    OwnedFlowerAt(0).HardChangeFlower(SizeFlower::Seed);
    Run(0.5);
    // The tie no longer fits a seed, yet while worn its cell has to stay usable so that this pick
    // can take it off. A seed that does not wear it finds the same cell greyed, as the next test
    // shows.
    Pick("Neck", "BowTie");
    EXPECT_EQ(WornId(LooksType::Neck), "");

    Quit();
    // An explicitly empty list means no flower at all, whereas leaving the list out, as above,
    // still gives one.
    StartInRoom({.flowers = {}, .items = {{"BowTie", 1}}});
    ASSERT_FALSE(FlowerController::Shown());
    OpenTab("Neck");
    EXPECT_FALSE(CanTap("InventoryLookItemBowTie"));
    // No expectation follows: the point is that a tap with no flower to dress runs through without
    // an error.
    Tap(PointOf("InventoryLookItemBowTie"));
    RunFrames();
}

TEST_F(WardrobeTest, WhatDoesNotFitIsGreyedUntilTheFlowerGrows) {
    StartInRoom({.flowers = {{.size = SizeFlower::Seed}},
                 .items = {{"BowTie", 1}, {"CoralReef", 1}, {"KittyPot", 1}, {"RoseSnow", 1}, {"ElixirBloom", 2}}});
    for (const auto& [tab, id] : {std::pair{"Neck", "BowTie"}, {"Pot", "CoralReef"}, {"Style", "RoseSnow"}}) {
        OpenTab(tab);
        EXPECT_FALSE(CanTap(std::string("InventoryLookItem") + id)) << id;
    }
    Pick("Pot", "KittyPot");
    // The same pot has a small form for a seed and a big one for a grown flower, and just one may
    // be visible.
    EXPECT_TRUE(IsShown("KittyPot/Little"));

    Pick("CareProduct", "ElixirBloom");
    EXPECT_TRUE(IsShown("KittyPot/Big") && !IsShown("KittyPot/Little"));
    // Two elixirs were owned and one was used, so the cell is grey for lack of use, not for lack
    // of stock.
    EXPECT_FALSE(CanTap("InventoryLookItemElixirBloom"));
    // The tie that was greyed before can be picked now, with no restart in between.
    Pick("Neck", "BowTie");
    EXPECT_EQ(WornId(LooksType::Neck), "BowTie");
}

TEST_F(WardrobeTest, EveryWayOutLeavesNothingBehind) {
    StartInRoom({.items = {{"Frog", 1}}});
    // With no place given, the question of where to put the frog stays open. It offers places at
    // the pot but not on the wall, and it covers the tabs.
    Pick("PotDecaration", "Frog");
    EXPECT_TRUE(CanTap("PlaceLeftPot") && !CanTap("PlaceBackLeft") && !CanTap("HatTab"));
    Tap("Close");
    Pick("PotDecaration", "Frog");
    Back();
    Run(0.5);
    EXPECT_TRUE(CanTap("WardrobeButton") && !CanTap("PlaceLeftPot"));
    // Both ways out were taken before a place was chosen, so the frog must not have been put
    // anywhere.
    EXPECT_EQ(ShownFlower().GetPointDecoration("Frog"), LooksType::None);

    OpenTab("Hat");
    // Opens the bank while the wardrobe is in use. After a single press of the back key the room
    // must be usable, with no tab left behind.
    BankUI::instance->Show(false);
    Back();
    Run(0.5);
    EXPECT_TRUE(CanTap("WardrobeButton") && !CanTap("HatTab"));

    ShownFlower().Weeds()->ResetTime();
    Run(2);
    EXPECT_FALSE(CanTap("WardrobeButton"));
}

TEST_F(WardrobeTest, WhileWeedsAreDueATapOnTheGreyedButtonSaysWhy) {
    StartInRoom({.flowers = {{.id = "Rose", .due = {FlowerCareType::Weed}}}, .items = {{"StrawHat", 1}}});
    const std::string why = LocalizationManager::Get("Wardrobe_WeedsFirst");
    ASSERT_FALSE(CanTap("WardrobeButton"));
    // Makes sure that the text is not on the screen beforehand, or the check after the tap would
    // prove nothing.
    EXPECT_FALSE(Sees(why));
    Tap(PointOf("WardrobeButton"));
    EXPECT_TRUE(RunUntil([&] { return Sees(why); }, 2));
    EXPECT_FALSE(IsShown("Wardrobe/Content"));
}

TEST_F(WardrobeTest, CareItemsAreSpentOnlyOnANeedThatIsDue) {
    StartInRoom({.flowers = {{.id = "Rose", .due = {FlowerCareType::Fertilizer, FlowerCareType::Combing}}},
                 .items = {{"Fertilizer", 3}, {"Camp", 1}}});
    Pick("CareProduct", "Fertilizer");
    EXPECT_FALSE(ShownFlower().IsDue(FlowerCareType::Fertilizer));
    // One of the three was spent, and the number on the screen has to follow.
    EXPECT_THAT(Texts(), Contains("2"));

    Pick("CareProduct", "Fertilizer");
    // The need was met by the first pick, so the second one spends nothing and the count stays at
    // 2. The explanation may take a while to come, hence the long limit.
    EXPECT_EQ(CountOf("Fertilizer"), 2);
    EXPECT_TRUE(RunUntil([] { return Sees(LocalizationManager::Get("Dont_need")); }, 30));

    Pick("CareProduct", "Camp");
    EXPECT_FALSE(IsShown("Wardrobe/Content")) << "combing takes the screen";
}

TEST_F(WardrobeTest, TheStarGoesWithTheLastNewItem) {
    StartInRoom();
    for (const char* id : {"Beret", "BowTie"}) MarketController::Grant(id);
    Pick("Hat", "Beret");
    // One of the two granted items is still unseen, so the star has to stay until the second is
    // picked.
    EXPECT_TRUE(Find("NewLooks")->ActiveSelf());
    Pick("Neck", "BowTie");
    EXPECT_FALSE(Find("NewLooks")->ActiveSelf());
}

TEST_F(WardrobeTest, ATreatCheersTheFlowerAndASecondOneRestartsItsShow) {
    StartInRoom({.flowers = {{.happiness = 40}}, .items = {{"PartyPopper", 2}}});
    OpenTab("CareProduct");
    Run(0.5);
    const float before = ShownFlower().PercentHappyness();
    // Another room object is ahead of it in the loading queue.
    ItemStyleContainer::Instance->AddItemStyle("Frog");
    Tap("InventoryLookItemPartyPopper");
    // Exact equality works because no time runs between the tap and this line.
    EXPECT_EQ(ShownFlower().PercentHappyness(), before + 15);
    Run(0.5);
    EXPECT_EQ(CountSounds("Effects/Pop"), 1);

    Tap("InventoryLookItemPartyPopper");
    Run(4);
    // A first show that kept running beside the new one would add pops of its own and exceed this
    // count.
    EXPECT_EQ(CountSounds("Effects/Pop"), 3);
    // Both poppers are used up.
    EXPECT_FALSE(CanTap("InventoryLookItemPartyPopper"));

    // The first, empty action is merely logged and must not keep the second from running. The
    // second takes back 30, the two gains of 15, and the tolerance of 1 leaves room for the
    // seconds that have passed.
    AdditionActionStrategy::Run({{}, {.additionalType = AdditionalTypeSettings::AddHappyFlower, .iCount = {-30}}});
    EXPECT_NEAR(ShownFlower().PercentHappyness(), before, 1);
    EXPECT_THAT(TakeMessages(), Contains(HasSubstr("None нет такого ключа")));
}

TEST_F(WardrobeTest, TheSleepMaskFollowsSleepAndSurvivesGrowth) {
    StartInRoom({.flowers = {{.size = SizeFlower::Loli}}, .items = {{"SleepMask", 1}}});
    Pick("Hat", "SleepMask");
    const float awake = WornHat().LocalPosition().y;
    ShownFlower().HardLevelUp();
    Run(1);
    // Two rounds show that the shift downwards does not add up: each waking must bring back
    // exactly the height measured before the growth.
    for (int twice = 0; twice < 2; ++twice) {
        ShownFlower().SetIsSleep(true);
        EXPECT_LT(WornHat().LocalPosition().y, awake - 50);
        ShownFlower().SetIsSleep(false);
        EXPECT_EQ(WornHat().LocalPosition().y, awake);
    }
    Pick("Hat", "SleepMask");
    // With the mask taken off, falling asleep must not bring its sprite back.
    ShownFlower().SetIsSleep(true);
    EXPECT_FALSE(WornHat().Get<SpriteRenderer>()->GetSprite());
}

TEST_F(WardrobeTest, TheClockKeepsTimeAndTheFrogSharesTheMood) {
    StartInRoom({.items = {{"WallClock", 1}, {"Frog", 1}}});
    Pick("BackDecoration", "WallClock", "BackRight");
    Pick("PotDecaration", "Frog", "LeftPot");
    const auto now = Clock::LocalNow();
    // Moves the time to a quarter past three. From 12:00 that is 3 * 3600 + 15 * 60 = 11700
    // seconds forward; from a later hour the sum is negative.
    MoveClock((15 - now.hour) * 3600 + (15 - now.minute) * 60);
    Run(2);
    // Clockwise angles are negative. Fifteen minutes at 6 degrees give -90, and 3.25 hours at 30
    // degrees give -97.5. The remainder turns an angle such as 270 into -90, so either form
    // passes.
    EXPECT_NEAR(std::remainder(Find("WallClock/Minute")->LocalEuler().z, 360), -90, 0.1);
    EXPECT_NEAR(std::remainder(Find("WallClock/Hour")->LocalEuler().z, 360), -97.5, 0.1);

    const auto faceSoon = [this] {
        Run(0.7);
        return Get<SpriteRenderer>("Frog/Face")->GetSprite()->Path();
    };
    ShownFlower().SetHappiness(100);
    EXPECT_THAT(faceSoon(), HasSubstr("Glad"));
    ShownFlower().SetHappiness(-100);
    EXPECT_THAT(faceSoon(), HasSubstr("Glum"));
    // The happiness is still -100 here, so the blush has to win over the mood.
    FlowerAnimation::OnTriggerAnimation.Raise(&ShownFlower(), TriggerAnimationState::Pet);
    EXPECT_THAT(faceSoon(), HasSubstr("Blush"));
}

TEST_F(WardrobeTest, ToysAnswerTaps) {
    StartInRoom({.items = {{"Balalaika", 1}, {"Matreshka", 1}}});
    Pick("PotDecaration", "Balalaika", "LeftPot");
    // Takes the instrument off the left so that it can go to the right and leave the left place to
    // the doll.
    Pick("PotDecaration", "Balalaika");
    Pick("PotDecaration", "Balalaika", "RightPot");
    Pick("PotDecaration", "Matreshka", "LeftPot");
    Back();

    // The taps come at 0 and 3.2 seconds, and the notes must be gone at 9.4. A tune counted from
    // the second tap would by then have run for just 6.2 seconds.
    for (const double pause : {3, 6}) {
        TapToy("Balalaika");
        Run(0.2);
        EXPECT_TRUE(IsShown("Balalaika/Notes"));
        Run(pause);
    }
    EXPECT_FALSE(IsShown("Balalaika/Notes")) << "the second tap does not lengthen the tune";
    TapToy("Balalaika");
    Run(0.2);
    EXPECT_TRUE(IsShown("Balalaika/Notes"));

    // Two quick taps open and close the lid again, which leaves it at 0; a single one then leaves
    // it open at 75 degrees. The wait lets the lid come to rest.
    for (const auto& [taps, angle] : {std::pair{2, 0}, {1, 75}}) {
        for (int tap = 0; tap < taps; ++tap) TapToy("Matreshka");
        Run(1.2);
        EXPECT_NEAR(std::remainder(Find("Matreshka/Lid")->LocalEuler().z, 360), angle, 0.1);
    }
}

TEST_F(WardrobeTest, EachTabSaysWhatItHoldsAndAnEmptyOneLeadsToTheShop) {
    StartInRoom({.flowers = {{.id = "Rose"}}, .items = {{"Beret", 1}}});
    OpenTab("Hat");
    EXPECT_TRUE(Sees("Hats"));
    // Two different controls lead to the shop, one for styles and one for the other tabs, so both
    // have to be absent here.
    EXPECT_FALSE(CanTap("ToShop") || CanTap("ToShopForStyles"));
    OpenTab("Neck");
    EXPECT_TRUE(Sees("For the neck"));
    EXPECT_TRUE(CanTap("ToShop"));

    // The style that a flower wears from the start leaves its tab as empty as the others.
    OpenTab("Style");
    EXPECT_TRUE(Sees("Styles") && CanTap("ToShopForStyles"));
    EXPECT_FALSE(CanTap("ToShop"));
    MarketController::Grant("RoseSnow");
    // The style was granted while its tab was open; going away and back shows the tab afresh.
    OpenTab("Hat");
    OpenTab("Style");
    EXPECT_FALSE(CanTap("ToShopForStyles") || CanTap("ToShop"));
    EXPECT_TRUE(CanTap("InventoryLookItemRoseSnow"));
}

TEST_F(WardrobeTest, EveryTextFitsInEveryLanguage) {
    StartInRoom({.items = {{"Frog", 1}}});
    for (const Language language : EnumValues<Language>()) {
        // This value stands for no language, so there are no texts to measure.
        if (language == Language::Non) continue;
        LocalizationManager::SetCurrentLanguage(language);
        for (const char* tab : {"Hat", "Style"}) {
            OpenTab(tab);
            EXPECT_THAT(Misfits(), IsEmpty());
        }
        // Leaves the question about the place open so that its texts are measured too. The back
        // key then closes it together with the wardrobe, and the next language starts from the
        // room.
        Pick("PotDecaration", "Frog");
        EXPECT_THAT(Misfits(), IsEmpty());
        Back();
    }
}

}  // namespace
