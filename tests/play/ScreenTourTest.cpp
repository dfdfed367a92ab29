#include <cstdlib>
#include <functional>
#include <unordered_map>

#include "core/ExtensionMethods.h"
#include "core/clock/TimerSystem.h"
#include "economy/market/MarketController.h"
#include "economy/shop/ShopSaleController.h"
#include "minigames/MiniGameController.h"
#include "platform/device/Database.h"
#include "platform/graphics/Screen.h"
#include "platform/widgets/Canvas.h"
#include "platform/widgets/Controls.h"
#include "platform/widgets/ScrollView.h"
#include "platform/widgets/TouchMap.h"
#include "tests/play/BandChecks.h"
#include "tests/play/MiniGameTest.h"
#include "tests/play/OverlapChecks.h"
#include "tests/play/TextSettingChecks.h"

using testing::IsEmpty;

namespace {

/// A window of the tour, named by its height, or by both sides when it is not of the portrait width.
struct Shape {
    int width;
    int height;

    std::string Name() const { return width == WIDTH ? std::to_string(height) : fmt::format("{}x{}", width, height); }

    static constexpr int WIDTH = 540;

    friend void PrintTo(const Shape& shape, std::ostream* out) { *out << shape.Name(); }
};

/// The phone's tall shapes, a tablet's and a desktop's maximised window.
constexpr Shape SHAPES[] = {{Shape::WIDTH, Shape::WIDTH * 16 / 9},
                            {Shape::WIDTH, Shape::WIDTH * 20 / 9},
                            {Shape::WIDTH, Shape::WIDTH * 4 / 3},
                            {1280, 720}};

/// In canvas units, the smallest text there is.
constexpr float SMALLEST_TEXT = 24;
/// What is laid out for a phone's whole height keeps it on a squat window, and shows text no larger than a phone of the
/// same height would: the room and what stands over it, the games' boards and the title screen.
constexpr const char* WHOLE_HEIGHT[] = {"BootCanvas", "HudLayer", "CareLayer", "Wallet", "TutorialLayer", "CoverLayer"};
/// In pixels: a shadow or a rounded corner may hang over the edge.
constexpr float SLACK = 3;

/// What a screen may show behind its content. A board laid on a backdrop should fill the screen, or leave room only for
/// what the game has to say; a game played in open air keeps its sky, where things fall and the player jumps.
enum class Backdrop { Wall, Board };

/// In pixels: the least room between two things that must not touch.
constexpr float MIN_GAP = 12;
/// The shares of their heights that the pictures leave bare: below the game's name, and above a ribbon.
constexpr float LOGO_FOOT = 0.17f;
constexpr float RIBBON_TOP = 0.04f;

/// Where an object's rectangle lies on the screen, in pixels.
Rect BoxOnScreen(const SceneObject& object) {
    const Canvas& canvas = *object.GetInParents<Canvas>();
    const Rect local = object.LocalRect();
    const Vec2 one = canvas.WorldToScreen(object.ToWorld({local.min, 0}));
    const Vec2 other = canvas.WorldToScreen(object.ToWorld({local.max, 0}));
    return {glm::min(one, other), glm::max(one, other)};
}

/// The room between the foot of the game's name and the top of a ribbon below it, as they are drawn; negative where
/// they overlap.
float GapUnderLogo(const SceneObject& logo, const SceneObject& ribbon) {
    const Rect name = BoxOnScreen(logo), below = BoxOnScreen(ribbon);
    return (below.min.y + RIBBON_TOP * below.Height()) - (name.max.y - LOGO_FOOT * name.Height());
}

/// Walks through every screen in one language on a display of one shape. With VERDALUNE_SHOTS naming a folder, it
/// leaves a picture of each there.
class ScreenTourTest : public MiniGameTest, public testing::WithParamInterface<std::tuple<const char*, Shape>> {
protected:
    ScreenTourTest() {
        options.language = std::get<0>(GetParam());
        options.width = std::get<1>(GetParam()).width;
        options.height = std::get<1>(GetParam()).height;
        // Every page is set, so that the windows that lead to them come too.
        WriteSettings(R"({"links": {"store": "https://example.org/store", "vk": "https://example.org/vk",
                                    "facebook": "https://example.org/community", "twitter": "https://example.org/news"}})");
    }

    /// Lets the screen come to rest, and inspects it. A text key that is missing is a fault, which fails any test.
    void Look(const std::string& screen, double wait = 0.9, Backdrop backdrop = Backdrop::Wall) {
        SCOPED_TRACE(screen);
        Run(wait);
        EXPECT_THAT(Misfits(), IsEmpty());
        EXPECT_THAT(OutOfSight(), IsEmpty());
        EXPECT_THAT(BadlySetTexts(Listing(), options.language), IsEmpty());
        EXPECT_THAT(SmallTexts(SmallestText), IsEmpty());
        EXPECT_THAT(Crowding(), IsEmpty());
        EXPECT_THAT(LabelsOverControls(), IsEmpty());
        EXPECT_THAT(StrayPlates(), IsEmpty());
        EXPECT_THAT(StrayCallouts(), IsEmpty());
        EXPECT_THAT(UndimmedAmounts(), IsEmpty());
        EXPECT_THAT(CrowdedRibbons(), IsEmpty());
        const Bitmap shot = Game().Shot();
        EXPECT_THAT(BareBands(shot), IsEmpty());
        // Across a wide screen a board fills the height and leaves the sides to its backdrop, as a page does.
        if (backdrop == Backdrop::Board && options.height > options.width) {
            EXPECT_THAT(PlainBands(shot), IsEmpty());
        }
        if (const char* folder = std::getenv("VERDALUNE_SHOTS")) {
            Shot(fmt::format("{}/{}-{}-{}.png", folder, options.language, std::get<1>(GetParam()).Name(), screen));
        }
    }
    void Open(const std::string& control, const std::string& screen) {
        WaitAndTap(control);
        Look(screen);
    }
    /// Opens a window, looks at it and closes it.
    void Visit(const std::string& control, const std::string& screen, const std::string& close = "Close") {
        Open(control, screen);
        WaitAndTap(close);
    }

    /// All that can crowd the main screen: every flower, every need that has a button, elixirs and a boost.
    void StartCrowded() {
        using enum FlowerCareType;
        Store(TimerSystem::START_PLAY_TIME, "200000");
        Store(TimerSystem::LIST_LAST_OPEN, R"({"listTimeLastOpen":[1,2,3,4,5,6,7,8,9]})");
        Store("TutorialSettings/HalloweenTutorial", "-1");
        Store("TutorialSettings/SnowmenTutorial2", "-1");
        StoreGarden({.flowers = {{.id = "Rose", .size = SizeFlower::Loli, .due = EnumValues<FlowerCareType>()},
                                 {.id = "Begonia"},
                                 {.id = "Violet"},
                                 {.id = "Pion"},
                                 {.id = "Lily"},
                                 {.id = "Sleepy"}},
                     .items = {{"Secateurs", 1},
                               {"Camp", 1},
                               {"ElixirSprout", 1},
                               {"ElixirYoung", 1},
                               {"ElixirBloom", 1},
                               {"ElixirForever", 1},
                               {"MushroomDay", 2}},
                     .money = {{MoneyType::Sunlight, 123456}, {MoneyType::Gold, 1234}}});
        LaunchToRoom();
        MarketController::Grant("SunnyDay");
    }

private:
    /// In pixels, the least that a label may be drawn at: no less than on a phone of the tour's width, or for what
    /// keeps the phone's height, and a window shrunk to stand whole on a short screen, of the window's height.
    static float SmallestText(const SceneObject& label) {
        const bool wholeHeight = std::ranges::any_of(WHOLE_HEIGHT, [&](const char* name) {
            const Ref<SceneObject> layer = Scene::Root().Find(name);
            return layer && label.IsWithin(layer);
        });
        // A canvas smaller than the one it lies in keeps more than the screen's height: a tall window, the film, or a
        // scene painted whole, and all that lies in it.
        bool shrunk = false;
        for (const Canvas* canvas = label.GetInParents<Canvas>().Get(); canvas && canvas->Outer() && !shrunk;
             canvas = canvas->Outer()) {
            shrunk = canvas->ScaleFactor() < canvas->Outer()->ScaleFactor() * 0.999f;
        }
        const Vec2 phone(Shape::WIDTH, Shape::WIDTH * 16 / 9);
        return SMALLEST_TEXT * Screen::Scale(wholeHeight || shrunk ? Vec2(phone.x, Screen::Size().y) : phone);
    }

    /// The labels that lie under a button, and the buttons and labels that overlap one another. What belongs together
    /// is meant to overlap: a label on its own button, a badge on its icon, anything on the panel that holds it. What a
    /// window's panel or backdrop covers lies behind it as a whole and is not counted.
    static std::vector<std::string> Crowding() {
        const TouchMap map;
        const ScreenListing listing = Listing();
        const Ref<SceneObject> room = Scene::Root().Find("BackgroundCanvas");

        // Later is nearer: by the canvas's order, and then in hierarchy order.
        std::unordered_map<const SceneObject*, int> walk;
        const std::function<void(const SceneObject&)> number = [&](const SceneObject& object) {
            walk.emplace(&object, static_cast<int>(walk.size()));
            for (const auto& child : object.ChildList()) {
                if (child->ActiveSelf()) number(*child);
            }
        };
        number(Scene::Root());
        const auto depth = [&](const TouchMap::Area& area) {
            return std::pair{area.state.order.value_or(0), walk[area.object]};
        };
        // One holds the other, or they are the parts of one small thing: a button and the badge beside it, the two
        // halves of a touch area.
        const auto related = [](const SceneObject& one, const SceneObject& other) {
            if (one.IsWithin(&other) || other.IsWithin(&one)) return true;
            const auto below = [](const SceneObject& object, const SceneObject& ancestor) {
                int levels = 0;
                for (Ref<SceneObject> at = object.Parent(); at && at.Get() != &ancestor; at = at->Parent()) ++levels;
                return levels;
            };
            for (const auto& [near, far] : {std::pair{&one, &other}, {&other, &one}}) {
                const Ref<SceneObject> parent = near->Parent();
                if (parent && far->IsWithin(parent.Get()) && below(*far, *parent) <= 1) return true;
            }
            return false;
        };

        struct Piece {
            const TouchMap::Area* area;
            bool control;
        };
        std::vector<Piece> pieces;
        std::vector<std::string> found;
        const auto place = [&](const TouchMap::Area& piece, bool control) {
            if (room && piece.object->IsWithin(room)) return;
            // What is drawn after the piece over its middle, and is no part of it: a panel or a backdrop puts it behind
            // a window, and a button alone lies on it.
            const Vec2 middle = piece.visible.Center();
            const TouchMap::Area* button = nullptr;
            for (const TouchMap::Area& area : map.Areas()) {
                if (depth(area) <= depth(piece) || area.object->IsWithin(piece.object) ||
                    piece.object->IsWithin(area.object)) {
                    continue;
                }
                const std::optional<Vec2> local = Unproject(area.toScreen, middle);
                if (!area.visible.Contains(middle) || !local || !area.local.Contains(*local)) continue;
                if (!area.object->Get<Button>()) return;
                button = &area;
            }
            if (!button) {
                pieces.push_back({&piece, control});
            } else if (!control && !related(*button->object, *piece.object)) {
                found.push_back(piece.object->Path() + " is under " + button->object->Path());
            }
        };
        for (const TouchMap::Area& area : map.Areas()) {
            if (area.object->Get<Button>() &&
                std::ranges::count(listing.controls, area.object, &ScreenListing::ControlEntry::object)) {
                place(area, true);
            }
        }
        for (const TouchMap::Area& label : map.Labels()) place(label, false);

        // A line's box reaches a little above and below its letters.
        const auto inner = [](Rect box) {
            box.min += Vec2(SLACK);
            box.max -= Vec2(SLACK);
            return box;
        };
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            for (std::size_t j = i + 1; j < pieces.size(); ++j) {
                const TouchMap::Area& one = *pieces[i].area;
                const TouchMap::Area& other = *pieces[j].area;
                if (related(*one.object, *other.object) || !inner(one.visible).Overlaps(inner(other.visible))) continue;
                found.push_back(fmt::format("{} overlaps {} at {:.0f} {:.0f}", one.object->Path(), other.object->Path(),
                                            one.visible.Center().x, one.visible.Center().y));
            }
        }
        return found;
    }

    /// The buttons and labels that cross the screen's edge, and the buttons whose middle lies under another button.
    /// What is in a list or behind a mask is meant to be cut, and the room's toys lie under the controls.
    static std::vector<std::string> OutOfSight() {
        const TouchMap map;
        std::vector<std::string> found;
        const Ref<SceneObject> room = Scene::Root().Find("BackgroundCanvas");
        const auto mayBeCut = [&](const SceneObject& object) {
            return object.GetInParents<ScrollView>() || object.GetInParents<Clip>() || (room && object.IsWithin(room));
        };
        const auto checkEdges = [&](const TouchMap::Area& area, const Rect& local) {
            const Rect box = ScreenBox(local, area.toScreen);
            const Rect screen{Vec2(-SLACK), Screen::Size() + SLACK};
            if (box.Intersection(screen) != box) found.push_back(area.object->Path() + " crosses the edge");
        };
        for (const TouchMap::Area& label : map.Labels()) {
            if (!mayBeCut(*label.object)) checkEdges(label, label.local);
        }
        const ScreenListing listing = Listing();
        for (const TouchMap::Area& area : map.Areas()) {
            const bool inReach =
                std::ranges::count(listing.controls, area.object, &ScreenListing::ControlEntry::object);
            if (!inReach || !area.object->Get<Button>() || mayBeCut(*area.object)) continue;
            checkEdges(area, area.object->LocalRect());
            const TouchMap::Area* top = map.TopmostAt(area.visible.Center());
            if (top && !top->object->IsWithin(area.object) && top->object->Get<Button>()) {
                found.push_back(area.object->Path() + " is under " + top->object->Path());
            }
        }
        return found;
    }
};

TEST_P(ScreenTourTest, TheWayIn) {
    Launch();
    for (int slide = 1; CanTap("SlideNext"); ++slide) {
        Look(fmt::format("Slide{}", slide));
        Tap("SlideNext");
    }
    Look("Privacy");
    // However long the notice, it keeps clear of the game's name above it.
    EXPECT_GE(GapUnderLogo(*Find("TitlePicture/Logo"), *Find("Privacy/Window/Panel/Trim/Ribbon")), MIN_GAP);
    WaitAndTap("PrivacyAccept");
    ASSERT_TRUE(RunUntil([] { return Scene::Name() == "Lobby"; }));
    Look("Loading", 0.1);
    WaitForRoom();
    Look("Tutorial");
    SkipTutorial();
    for (int greeting = 1; CanTap("WhatNewOk") || CanTap("SocialNews"); ++greeting) {
        Look(fmt::format("Greeting{}", greeting));
        Tap("Close");
    }
    Look("Planting");
    Hold("PlantButton", 1.1);
    Look("Seed", 2);
    Restart();
    WaitForRoom();
    Look("SecondVisit");
    ReturnAfter(-3600);
    Look("ClockLock");
}

TEST_P(ScreenTourTest, ALessonInWinter) {
    options.now = "2027-01-10T12:00:00";
    Launch();
    PassSlideshow();
    WaitAndTap("PrivacyAccept");
    WaitForRoom();
    Hold("PlantButton", 1.6);
    ASSERT_TRUE(RunUntil([] { return CanTap("TopNext"); }));
    // A lesson left waiting offers a way out, which must leave every amount along the top in view, the season's too.
    ASSERT_TRUE(RunUntil([] { return CanTap("SkipTutorial"); }, 12));
    Look("TutorialSkip");
    const Rect skip = BoxOnScreen(*Find("SkipTutorial"));
    for (const char* amount : {"SunlightPlace/Sunlight", "GoldPlace/ExchangeButton", "EventMoney/WinterMoney"}) {
        EXPECT_FALSE(skip.Overlaps(BoxOnScreen(*Find(amount)))) << amount;
    }
}

TEST_P(ScreenTourTest, TheRoom) {
    using enum FlowerCareType;
    StartInRoom({.flowers = {{.id = "Rose", .due = {Water, Weed, Combing, Say, Love, Compliment}}},
                 .items = {{"Secateurs", 1}, {"Camp", 1}},
                 .money = {{MoneyType::Sunlight, 500}}});
    Look("Room");
    // The wardrobe waits for the weeds to go, and a tap on it says so.
    Tap(PointOf("WardrobeButton"));
    Look("WardrobeBarred", 1.5);
    Visit("HelpButton", "Help");
    Visit("SettingsButton", "Settings");
    Visit("ExchangeButton", "Exchange", "MessageNo");
    Open("SecateursButton", "Weeding");
    Back();
    Look("LeaveWeeding");
    ReturnAfter();
    Open("CampButton", "Combing");
    ReturnAfter();
    Press(Key::F);
    Visit("Star4", "Rating");
    ShopSaleController::Instance().SetSaleItems({{"Soil", 5}, {"Camp", 50}});
    ShopSaleController::Instance().SetTimerEnd(ExtensionMethods::GetCurrentUnixTime() + 3600);
    Look("Sale");
    WaitAndTap("Close");
    Open("TalkButton", "Talk");
}

TEST_P(ScreenTourTest, TheShopAndTheBank) {
    StartInRoom({.items = {{"TeaCup", 1}, {"DaisyHat", 1}, {"Fertilizer", 2}},
                 .money = {{MoneyType::Sunlight, 900}, {MoneyType::Gold, 40}}});
    Open("ShopButton", "ShopItems");
    Visit("FertilizerShopProduct", "Purchase", "MessageNo");
    Visit("RulesButton", "ShopRules");
    for (const std::string tab : {"Flowers", "Special", "Decoration"}) Open(tab + "Tab", "Shop" + tab);
    Open("SetButton", "Set");
    for (const char* member : {"TeaCake", "TeaHoney"}) MarketController::Grant(member);
    Look("SetComplete");
    WaitAndTap("SetOk");
    WaitAndTap("CloseShop");
    Open("BankButton", "Bank");
    // Once the starter pack is taken, the packs close up over its place.
    WaitAndTap("TakeStarterPack");
    for (int box = 0; box < 3 && RunUntil([] { return CanTap("MessageOk"); }, 2); ++box) Tap("MessageOk");
    Look("BankWithoutStarter");
}

TEST_P(ScreenTourTest, TheWardrobe) {
    StartInRoom({.items = {{"StrawHat", 1}, {"WitchHat", 1}, {"TeaCup", 1}},
                 .money = {{MoneyType::Sunlight, 860}, {MoneyType::Gold, 25}}});
    WaitAndTap("WardrobeButton");
    Run(1);
    int tabs = 0;
    for (const auto& control : Listing().controls) {
        if (!control.object || !control.object->Name().ends_with("Tab")) continue;
        Tap(control.point);
        Look(fmt::format("Wardrobe{}", ++tabs));
    }
    EXPECT_GT(tabs, 1);
    for (const char* control : {"HatTab", "InventoryLookItemStrawHat", "PotDecarationTab"}) WaitAndTap(control);
    Open("InventoryLookItemTeaCup", "Placing");
    WaitAndTap("PlaceLeftPot");
    WaitAndTap("CloseWardrobe");
    Look("Dressed", 3);
}

TEST_P(ScreenTourTest, WhatRenewsDaily) {
    StartInRoom({.flowers = {{.id = "Begonia"}, {.id = "Violet"}, {.id = "Rose"}}});
    Open("DayButton", "Quests");
    Visit("Chest", "Chest", "MessageOk");
    Open("GiftTab", "GiftTab");
    WaitAndTap("CloseDay");
    Visit("GiftButton", "Gift", "GiftOk");
    Open("WheelButton", "Wheel");
    Open("Spin", "Video");
    ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); }, 30));
    Look("Prize");
    Tap("MessageOk");
    Look("WheelResting");
    // Both countdowns in the room, over the other flowers' column.
    WaitAndTap("CloseWheel");
    Look("DailyResting");
    // The second day holds two things, and the strip shows the one that came.
    ReturnAfter(24 * 3600);
    Visit("GiftButton", "SecondGift", "GiftOk");
}

TEST_P(ScreenTourTest, TheGames) {
    Store("TutorialSettings/AntMiniGame", "-1");
    StartInRoom();
    Open("GamesButton", "Games");
    Visit("GamesHelp", "GamesHelp");
    MiniGameController& launcher = *MiniGameController::instance;
    for (std::size_t card = 0; card < launcher.currentActivateMiniGame.size(); ++card) {
        Open("GameNext", fmt::format("GameCard{}", card));
    }
    for (const TypeMiniGame game : launcher.currentActivateMiniGame) {
        const std::string name(EnumName(game));
        Begin(game, TypeComplexity::Hard);
        const bool openAir = game == TypeMiniGame::Runner || game == TypeMiniGame::Snail || game == TypeMiniGame::Ant;
        Look(name, 4.5, openAir ? Backdrop::Wall : Backdrop::Board);
        Visit("GameRules", name + "Rules");
        Back();
    }
    // The end windows stand over a board that is dealt, as they do in play.
    Begin(TypeMiniGame::MatchCards, TypeComplexity::Medium);
    Run(3);
    Visit("Close", "LeaveGame", "MessageNo");
    launcher.EndGame(TypeEndGame::Win);
    Look("Winnings");
    Open("MessageOk", "Victory");
    WaitAndTap("GameRestart");
    Run(3);
    launcher.EndGame(TypeEndGame::Lose);
    Look("Defeat");
    Energy& energy = TimerSystem::instance->energy;
    energy.GetEnergy(energy.CurrenEnergy());
    Open("GameRestart", "NoEnergy");
}

TEST_P(ScreenTourTest, TheAntGamesLesson) {
    StartInRoom();
    Begin(TypeMiniGame::Ant);
    Look("AntGoal", 2);
    Open("TutorialNext", "AntFirstDrop");
}

TEST_P(ScreenTourTest, Winter) {
    options.now = "2027-01-10T12:00:00";
    StartCrowded();
    Look("Winter");
    Visit("WinterEventButton", "WinterNews");
    Open("WheelButton", "WinterWheel");
    Visit("WinterHelpButton", "WinterWheelHelp");
    WaitAndTap("CloseWheel");
    WaitAndTap("SnowmenButton");
    Look("Snowmen", 0.9, Backdrop::Board);
    Visit("SnowmenHelp", "SnowmenHelp");
    WaitAndTap("SnowmenStart");
    Look("SnowmenRound", 0.9, Backdrop::Board);
    ASSERT_TRUE(RunUntil([] { return CanTap("SnowmenOk"); }, 300));
    Look("SnowmenTally");
    Tap("SnowmenOk");
    Energy& energy = TimerSystem::instance->snowmenEnergy;
    energy.GetEnergy(energy.CurrenEnergy());
    Open("SnowmenStart", "SnowmenTired");
}

TEST_P(ScreenTourTest, Halloween) {
    options.now = "2027-10-20T21:00:00";
    // Last year's mushrooms are gone already, so the ones in the bag are this year's.
    Store("KEY_REMOVE_SHROOM", "1");
    StartCrowded();
    Look("Halloween");
    Visit("HalloweenEventButton", "HalloweenNews");
    Visit("GamesButton", "HalloweenGames");
    WaitAndTap("CauldronButton");
    Look("Cauldron", 0.9, Backdrop::Board);
    Open("BookButton", "Book");
    Visit("GuideTab", "Guide");
    Open("ForestButton", "Forest");
    Back();
    for (const char* control : {"BookButton", "RecipesTab", "SunbeamRecipe", "BackToPot", "MushroomDayCell"}) {
        WaitAndTap(control);
    }
    Open("CookButton", "Brewing");
    ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); }));
    Look("Brewed");
}

TEST_P(ScreenTourTest, WhatATesterAndATroubledSaveShow) {
    StartInRoom();
    EnterGiftCode("dumptxt_up");
    WaitAndTap("MessageOk");
    ReturnAfter();
    Open("SettingsButton", "SettingsForTesters");
    Open("ConsoleButton", "Console");
    Open("ShowStack", "ConsoleStack");
    WaitAndTap("Close");

    Database rival(DataFolder() / "preferences.db");
    rival.Run("CREATE TRIGGER full BEFORE INSERT ON preferences BEGIN SELECT RAISE(FAIL, 'disk full'); END");
    Pause();
    Resume();
    ASSERT_TRUE(RunUntil([] { return CanTap("MessageOk"); }));
    Look("SaveNotice");
    rival.Run("DROP TRIGGER full");
}

TEST_P(ScreenTourTest, TheOtherSeasons) {
    constexpr int DAY = 24 * 3600;
    options.now = "2027-02-10T12:00:00";
    StartCrowded();
    Open("ValentineButton", "ValentineCard");
    ReturnAfter();
    for (const auto& [season, daysToNext] : {std::pair{"Valentine", 30}, {"Patrick", 120}, {"Summer", 0}}) {
        Look(season);
        Visit(fmt::format("{}EventButton", season), fmt::format("{}News", season));
        if (daysToNext > 0) ReturnAfter(daysToNext * DAY);
    }
}

INSTANTIATE_TEST_SUITE_P(, ScreenTourTest,
                         testing::Combine(testing::Values("en", "ru", "ja", "es", "pt"), testing::ValuesIn(SHAPES)),
                         [](const auto& info) {
                             return fmt::format("{}{}", std::get<0>(info.param), std::get<1>(info.param).Name());
                         });

}  // namespace
