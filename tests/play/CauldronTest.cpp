/*
 * Plays the Halloween cauldron: mushrooms are picked in the forest, put into the pot and cooked
 * into the prize chosen in the recipe book. The fixture opens the cauldron, picks a recipe and
 * reads back what the pot, the book and the forest show. What can be picked is kept under
 * SAVE_MUSHROOM_COUNT as a day, then a count for each half of that day, and several tests write or
 * read this record directly. Crashes and relaunches check that the stock, the items and the tour's
 * progress are saved together.
 */
#include "core/clock/TimerSystem.h"
#include "core/localization/LocalizationManager.h"
#include "economy/catalogue/ProductConfig.h"
#include "events/Decor.h"
#include "events/cauldron/HalloweenPotEvent.h"
#include "events/cauldron/HalloweenPotItemUI.h"
#include "events/forest/HalloweenWoodUI.h"
#include "platform/widgets/Label.h"
#include "progression/tutorial/TutorialController.h"
#include "tests/play/HalloweenTest.h"

using testing::Contains, testing::Each, testing::ElementsAre, testing::HasSubstr, testing::IsEmpty, testing::SizeIs;

namespace {

class CauldronTest : public HalloweenTest {
protected:
    void OpenCauldron(const std::map<std::string, int>& items = {}) {
        StartInRoom({.items = items});
        WaitAndTap("CauldronButton");
    }
    // Needs the cauldron to be open and leaves it open, with the book closed again.
    void Choose(const std::string& prize) {
        WaitAndTap("BookButton");
        WaitAndTap(prize + "Recipe");
        WaitAndTap("BackToPot");
    }
    static std::vector<std::string> TextsIn(const std::string& path) {
        std::vector<std::string> texts;
        for (const Ref<Label>& label : Find(path)->GetAllInChildren<Label>()) {
            // Labels that are not running are left out, so hidden texts do not count. An empty
            // result therefore means that nothing is shown there.
            if (label->IsRunning()) texts.push_back(label->Text());
        }
        return texts;
    }
    /// The id on each spot of the forest that has a mushroom, by the spot's name.
    static std::map<std::string, std::string> Mushrooms() {
        std::map<std::string, std::string> found;
        for (const auto& spot : Find("Forest")->GetAllInChildren<HalloweenWoodMushroomClick>()) {
            // A spot without a picture has no mushroom, either because it was picked or because
            // the stock is too small to fill it.
            if (spot->HalloweenPotItemUI()) found[spot->Object().Name()] = spot->HalloweenPotItemUI()->Item()->Id();
        }
        return found;
    }
};

TEST_F(CauldronTest, PickedMushroomsAreBrewedIntoAPrize) {
    OpenCauldron();
    WaitAndTap("ForestButton");
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("Owl")));
    // The map is made once, before the first tap, so the picks that empty the spots do not disturb
    // the loop.
    for (const auto& [spot, id] : Mushrooms()) WaitAndTap(spot);
    EXPECT_EQ(CountOf("MushroomDay"), 6);
    Back();
    EXPECT_FALSE(IsShown("ForestGlow"));
    EXPECT_FALSE(IsShown("MainScreen"));
    EXPECT_FALSE(Witcher::instance->playSound) << "the cauldron is open again";

    Choose("Sunbeam");
    // A recipe alone is not enough: the pot is still empty.
    EXPECT_FALSE(CanTap("CookButton"));
    WaitAndTap("MushroomDayCell");
    WaitAndTap("CookButton");
    // The prize is announced between 3 and 3.5 seconds after cooking starts, so these two waits
    // catch it coming too early or too late.
    Run(3);
    EXPECT_FALSE(CanTap("MessageOk"));
    Run(0.5);
    EXPECT_TRUE(Sees(LocalizationManager::Get("Sunbeam")));
    WaitAndTap("MessageOk");
    EXPECT_TRUE(Sees(LocalizationManager::Get("ChooseRecipe")));
    EXPECT_THAT(TextsIn("Floating"), IsEmpty());

    Crash();
    // Six were picked and the recipe took two. The crash gives the game no chance to save on its
    // way out, so the counts must have been stored earlier.
    EXPECT_EQ(CountOf("MushroomDay"), 4);
    EXPECT_EQ(CountOf("Sunbeam"), 1);
    WaitAndTap("CauldronButton");
    WaitAndTap("ForestButton");
    EXPECT_THAT(Mushrooms(), IsEmpty()) << "the stock must be saved with the picks";
}

TEST_F(CauldronTest, ThePotMustHoldExactlyTheChosenKinds) {
    OpenCauldron({{"MushroomDay", 5}, {"MushroomCare", 2}, {"ToadstoolCap", 1}});
    // Four taps but three kinds: MushroomDay is tapped twice and still lies in the pot once, as
    // the three question marks below show.
    for (const char* cell : {"MushroomDayCell", "MushroomCareCell", "MushroomDayCell", "MushroomGameCell"}) {
        WaitAndTap(cell);
    }
    Choose("ToadstoolCap");
    // MushroomGame does not belong to this recipe, so the pot shows no amounts and cannot cook,
    // although the other two kinds are right.
    EXPECT_THAT(TextsIn("Floating"), ElementsAre("?", "?", "?"));
    EXPECT_THAT(TextsIn("Cauldron/Needs"), ElementsAre("5", "2"));
    EXPECT_FALSE(CanTap("CookButton"));

    // Tapping the floating mushroom takes it out. What is left matches the recipe exactly, and the
    // amounts of 5 and 2 appear.
    WaitAndTap("MushroomGame");
    EXPECT_THAT(TextsIn("Floating"), ElementsAre("5", "2"));
    EXPECT_TRUE(Sees(LocalizationManager::Get("HaveItem")));
    EXPECT_TRUE(CanTap("CookButton"));

    Back();
    // Putting mushrooms into the pot spends nothing. Leaving clears the pot and the chosen recipe,
    // and the stock is still 5.
    EXPECT_EQ(CountOf("MushroomDay"), 5);
    WaitAndTap("CauldronButton");
    EXPECT_THAT(TextsIn("Floating"), IsEmpty());
    EXPECT_TRUE(Sees(LocalizationManager::Get("ChooseRecipe")));
}

TEST_F(CauldronTest, ADropIntoAFullPotIsRefused) {
    OpenCauldron({{"MushroomDay", 1}});
    // The four kinds fill the pot, and three of them are not in stock: a kind may be tried without
    // owning it.
    for (const char* kind : {"Day", "Night", "Care", "Game"}) WaitAndTap(fmt::format("Mushroom{}Cell", kind));
    HalloweenPotDrop& pot = Get<HalloweenPotEvent>()->HalloweenPotDrop();
    // Calls the pot directly, so that the limit is tested in the pot itself and not only in the
    // cells.
    pot.DropItemInPot(ProductConfig::Instance().GetProduct("Soil").Get());
    EXPECT_THAT(pot.DropItems(), SizeIs(4));
}

TEST_F(CauldronTest, CookingCannotBeLeftAndKeepsTheBackKeyWorking) {
    OpenCauldron({{"MushroomDay", 2}});
    Choose("Sunbeam");
    WaitAndTap("MushroomDayCell");
    WaitAndTap("CookButton");
    Back();
    // The back key is ignored while the pot cooks. After the message it must work again, so the
    // second Back leads to the main screen.
    EXPECT_TRUE(IsShown("Cauldron/Page"));
    EXPECT_FALSE(CanTap("Close") || CanTap("ForestButton"));
    WaitAndTap("MessageOk");
    Back();
    EXPECT_TRUE(CanTap("ShopButton"));
    EXPECT_TRUE(IsShown("GoldPlace"));
}

TEST_F(CauldronTest, TheBookOffersWhatIsCoveredAndKeepsItsChoiceAcrossPages) {
    OpenCauldron({{"MushroomDay", 2}, {"MushroomNight", 1}, {"Soil", 1}});
    WaitAndTap("BookButton");
    WaitAndTap("SunbeamRecipe");
    EXPECT_FALSE(CanTap("FertilizerRecipe") || CanTap("PreviousRecipes"));
    // Soil is in stock and Sunbeam is not, which is where the two recipe lines differ: only the
    // Sunbeam line has a question mark.
    EXPECT_THAT(TextsIn("SunbeamRecipe"), ElementsAre("2", "=", "?"));
    EXPECT_THAT(TextsIn("SoilRecipe"), testing::Not(Contains("?")));

    // Two steps forward reach the last page and two back the first. The choice made before must
    // survive the pages being filled anew.
    Tap("NextRecipes");
    Tap("NextRecipes");
    EXPECT_TRUE(IsShown("BlackKittenRecipe"));
    EXPECT_FALSE(CanTap("NextRecipes"));
    Tap("PreviousRecipes");
    Tap("PreviousRecipes");
    EXPECT_FALSE(CanTap("SunbeamRecipe")) << "it is still the chosen one";
    Back();
    WaitAndTap("MushroomDayCell");
    // The pot can cook without the recipe being chosen again, so closing the book kept the choice.
    EXPECT_TRUE(CanTap("CookButton"));

    // Every opening takes its pictures from the pool again. Several rounds are needed because a
    // wrong position would only show on a picture that had been used before.
    for (int opening = 0; opening < 6; ++opening) {
        WaitAndTap("BookButton");
        Run(0.5);
        for (const auto& view : Find("RecipeBook/Lines")->GetAllInChildren<HalloweenPotItemUI>()) {
            EXPECT_NEAR(view->Object().LocalPosition().y, 0, 0.1) << "a pooled picture stands outside its line";
        }
        Back();
    }
}

TEST_F(CauldronTest, TheForestFollowsTheHalfOfTheDayAndGrowsBackAtMidnight) {
    // The day half has nothing left and the night half has two, so the forest does not glow until
    // the clock reaches the second half.
    Store("SAVE_MUSHROOM_COUNT", "293^0!2");
    OpenCauldron();
    EXPECT_FALSE(IsShown("ForestGlow"));
    MoveClock(11 * 3600);
    WaitAndTap("ForestButton");
    ASSERT_THAT(Mushrooms(), testing::AllOf(SizeIs(2), Each(testing::Pair(testing::_, "MushroomNight"))));
    const std::string spot = Mushrooms().begin()->first;
    WaitAndTap(spot);
    // Waits and taps the same spot again: a picked mushroom must not grow back or be counted
    // twice, and the record goes from 2 to 1, not 0.
    Run(2.1);
    Tap(spot);
    EXPECT_EQ(CountOf("MushroomNight"), 1);
    EXPECT_EQ(Stored("SAVE_MUSHROOM_COUNT"), "293^0!1");

    // The 11 hours above and this one reach midnight. The forest stays open, so its spots must
    // fill again without a new visit.
    MoveClock(3600);
    Run(1.1);
    EXPECT_THAT(Mushrooms(), SizeIs(6));
    Back();
    EXPECT_TRUE(IsShown("ForestGlow"));
}

TEST_F(CauldronTest, AStaleOrDamagedStockStartsAfresh) {
    StoreGarden({});
    // An earlier day, a missing second count, a count that is not a number, and a record with
    // nothing but separators. Each must end as the current day with six in both halves.
    for (const char* record : {"292^0!0", "293^0", "293^x!0", "^!"}) {
        Store("SAVE_MUSHROOM_COUNT", record);
        LaunchToRoom();
        Quit();
        EXPECT_EQ(Stored("SAVE_MUSHROOM_COUNT"), "293^6!6") << record;
    }
}

TEST_F(CauldronTest, MushroomsFromBeforeTheFirstCauldronAreThrownOutOnce) {
    Store("KEY_REMOVE_SHROOM", "0");
    StartInRoom({.items = {{"MushroomDay", 7}, {"Soil", 1}}});
    // Runs the event's change once more, and the crash then loads the game again, so a removal
    // that happened twice would show in the counts.
    Get<HalloweenPotEvent>()->Change();
    RunFrames();
    Crash();
    // The seven old mushrooms make way for ten; 17 would mean that they had stayed. Soil is no
    // mushroom and is left alone.
    EXPECT_EQ(CountOf("MushroomDay"), 10);
    EXPECT_EQ(CountOf("Soil"), 1);
}

TEST_F(CauldronTest, CarePaysAMushroomOnlyDuringHalloween) {
    // One hour before midnight on the last day that still pays. The clock moves past it between
    // the two acts of care.
    options.now = "2027-11-10T23:00:00";
    StartInRoom(
        {.flowers = {{.due = {FlowerCareType::Water, FlowerCareType::Fertilizer}}}, .items = {{"Fertilizer", 1}}});
    WaitAndTap("WaterButton");
    EXPECT_EQ(CountOf("MushroomCare"), 1);
    EXPECT_TRUE(IsShown("CareMushrooms/Reward(Clone)"));
    MoveClock(3600);
    Run(3);
    WaitAndTap("FertilizerButton");
    // The fertilizer was used, so the care did take place and only the mushroom for it is missing.
    EXPECT_EQ(CountOf("Fertilizer"), 0);
    EXPECT_EQ(CountOf("MushroomCare"), 1);
    EXPECT_FALSE(IsShown("CareMushrooms/Reward(Clone)") || CanTap("CauldronButton"));
}

TEST_F(CauldronTest, TheTourResumesInsideTheBookAndCanBeReplayed) {
    Store("TutorialSettings/HalloweenTutorial", "0");
    OpenCauldron();
    for (const char* control : {"TutorialNext", "BookButton", "TutorialNext"}) WaitAndTap(control);
    Run(0.5);
    // The tour is broken off inside the book. On return it leads through the cauldron and the book
    // once more and goes on with the steps that were left.
    ReturnAfter();
    for (const char* control : {"CauldronButton", "BookButton", "BackToPot", "TutorialNext", "ForestButton", "Close"}) {
        WaitAndTap(control);
    }
    EXPECT_FALSE(TutorialController::IsActiveTutorial());
    WaitAndTap("CauldronHelp");
    Run(1);
    EXPECT_TRUE(Sees(LocalizationManager::Get("Cauldron_TourWelcome")));
}

class CauldronTextTest : public CauldronTest, public testing::WithParamInterface<const char*> {};

TEST_P(CauldronTextTest, EveryTextFits) {
    // The language has to be set before the game starts. Each control then opens one more view,
    // and the texts are measured after each, so a failure names the control that led there.
    options.language = GetParam();
    StartInRoom({.items = {{"MushroomDay", 2}, {"Sunbeam", 1}}});
    for (const char* control : {"HalloweenEventButton", "Close", "CauldronButton", "BookButton", "SunbeamRecipe",
                                "GuideTab", "Close", "MushroomDayCell", "ForestButton"}) {
        WaitAndTap(control);
        Run(0.5);
        EXPECT_THAT(Misfits(), IsEmpty()) << control;
    }
}

INSTANTIATE_TEST_SUITE_P(Languages, CauldronTextTest, testing::Values("en", "ru", "ja", "es", "pt"));

}  // namespace
