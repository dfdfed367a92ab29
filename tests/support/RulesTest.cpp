/*
 * Sets up the flower rules with content of its own, so that tests can reckon with fixed numbers.
 * The constructor writes the settings and products before any launch can read them. StartFern
 * stores a save and calls Start, which launches a scene of just the clock, the inventory and the
 * flower stage, and then picks the flower to show. MakeDue works on that shown flower, so it needs
 * a start with at least one flower in the inventory.
 */
#include "tests/support/RulesTest.h"

#include "care/BaseCooldownObject.h"
#include "flower/FlowerController.h"

RulesTest::RulesTest() {
    // The least and greatest cooldown are both 9000 for every need, so a time drawn between them
    // has one possible value. The growth times 100, 200 and 400 differ, so a mix-up of stages
    // shows in the numbers. The good night hours run from 22 to 3, across midnight, while those of
    // good morning stay within one day. The looks are borrowed from the rose, so the fern needs no
    // models of its own.
    WriteContent("Fern.xml", R"(
        <FlowerSettings flowerType="Rose" nameFlower="Fern" imageLittleFlower="Icons/Flowers/Rose" imageGlumFlower="Icons/Flowers/RoseGlum"
                        silenceFlower="Seed"
                        deltaTimeByReduceHappiness="60" pointByReduceHappiness="5" timeForCalculate="30"
                        minPercentForGrowup="50">
          <Repeat each="0, 40, 70, 90, 100" as="percent" index="i">
            <arrayReward percent="{percent}" countSunlight="{i+1}"/>
          </Repeat>
          <growupSettings look="Flowers/Rose/Seed" size="Seed" sizePot="Little" timeForGrowup="100"/>
          <growupSettings look="Flowers/Rose/Sprout" size="Little" sizePot="Little" timeForGrowup="200"/>
          <growupSettings look="Flowers/Rose/Bloom" size="Big" sizePot="Big" timeForGrowup="400"/>
          <baseWaterSettings minTimeCooldown="9000" maxTimeCooldown="9000" textAtStart="Bad_Day" textForAnswer="Well_Day"
                             messageNotification="Reminder_Water"/>
          <baseComplimentSettings minTimeCooldown="9000" maxTimeCooldown="9000" animationSettings="Simple"/>
          <baseLoveSettings minTimeCooldown="9000" maxTimeCooldown="9000" textForSay="Love_Say1, Love_Say2"
                            textForAnswer="Love_Thanks2">
            <reply say="Love_Say1" answers="Love_Thanks1"/>
          </baseLoveSettings>
          <baseFertilizerSettings minTimeCooldown="9000" maxTimeCooldown="9000" keysItems="Fertilizer"/>
          <baseWeedsSettings minTimeCooldown="9000" maxTimeCooldown="9000" keysItems="Secateurs"/>
          <baseFlashSettings minTimeCooldown="9000" maxTimeCooldown="9000" keysItems="Sunbeam"/>
          <baseCombingSettings minTimeCooldown="9000" maxTimeCooldown="9000" keysItems="Camp"/>
          <baseGoodMorningSettings minTimeCooldown="9000" maxTimeCooldown="9000" minHourToStart="6" maxHourToStart="12"
                                   timeNotification="9"/>
          <baseGoodNightSettings minTimeCooldown="9000" maxTimeCooldown="9000" minHourToStart="22" maxHourToStart="3"/>
          <baseSaySettings minTimeCooldown="9000" maxTimeCooldown="9000" minHourToStart="0" maxHourToStart="24"
                           textAtStart="Talk_Ask">
            <reply say="Well_Day" answers="Talk_Glad"/>
            <reply say="Bad_Day" answers="Talk_Comfort"/>
          </baseSaySettings>
          <listFlowerSaySettings randomFlowerSayTypes="Text" localizeKeys="Noon">
            <listSaySettings saySettingsType="Time" i1="12" i2="12"/>
            <listSaySettings saySettingsType="HappyProgress" i1="40" i2="60"/>
          </listFlowerSaySettings>
          <listFlowerSaySettings randomFlowerSayTypes="Text" localizeKeys="Bareheaded">
            <listSaySettings saySettingsType="Item" ids="TestHat" b1="false"/>
          </listFlowerSaySettings>
          <listFlowerSaySettings randomFlowerSayTypes="Text" localizeKeys="Tousled">
            <listSaySettings saySettingsType="SpecialActivateNeed" specialNeed="Camp"/>
          </listFlowerSaySettings>
          <listFlowerSaySettings randomFlowerSayTypes="AdditionalAnimation" localizeKeys="NoText"/>
        </FlowerSettings>)");
    // The first product ties the id "Fern" to the settings above through flowerSettings. The
    // Repeat elements write out families of products: the first gives TestFrog and TestClock,
    // which share the merge place LeftPot, and the second gives TestLily, TestViolet and
    // TestMissing, each with a model path built from its kind, such as "Flowers/Lily/Sprout".
    WriteContent("Catalogue/Test.xml", R"(
        <Products>
          <product id="Fern" itemTypeSettings="ItemFlower" productSprite="Icons/Star" flowerSettings="Fern"
                   additionalFlowerItems="Soil, Sunbeam"/>
          <product id="TestHat" itemTypeSettings="ItemLook" productSprite="Icons/Star" category="Decoration" price="30"
                   lookType="Hat" additionalEffect="Sparks">
            <listLooksImage flowerType="Rose"><sprite flowerType="Little" sprite="Icons/Star" position="0 2"/></listLooksImage>
          </product>
          <Repeat each="TestFrog, TestClock" as="id">
            <product id="{id}" itemTypeSettings="ItemLook" productSprite="Icons/Star" lookType="PotDecaration"
                     lookTypeForMerge="LeftPot"/>
          </Repeat>
          <Repeat each="Lily, Violet, Missing" as="kind">
            <product id="Test{kind}" itemTypeSettings="ItemFlowerStyle" productSprite="Icons/Star" lookType="Style"
                     styleFlower="Model">
              <flowerModelSettings sizeFlower="Little" path="Flowers/{kind}/Sprout"/>
            </product>
          </Repeat>
          <product id="TestTonic" itemTypeSettings="ItemEnergy" productSprite="Icons/Star" countEnergy="20"/>
          <product id="TestHerb" itemTypeSettings="ItemConsumable" productSprite="Icons/Star" strength="50"
                   countForOneBuy="2"/>
        </Products>)");
}

// This hides the Start of GameTest, which LaunchScene and Restart call. Restart would therefore
// bring the scene back without choosing a flower; use StartAgain here.
void RulesTest::Start() {
    LaunchScene(R"(
        <Object name="Camera"><Camera main="true" height="3"/></Object>
        <Object name="Lock" active="false"><Label/><CheaterPanel time="."/></Object>
        <Object name="Clock"><TimerSystem cheaterPanel="Lock"/></Object>
        <Object name="Inventory"><InventoryController/></Object>
        <Use template="Flowers/Stage"/>)");
    // With an empty inventory nothing is chosen, and ShownFlower must not be called.
    if (!Inventory().GetFlowers().empty()) FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(0));
    Run(0.8);
}

FlowerObject& RulesTest::StartFern(const std::string& record, const std::string& items) {
    // Further records are appended as they are, so each needs the same "$$$" at its end. The index
    // 0 in the fern's record is the one in the key "Fern0".
    Store(InventoryController::KEY_FOR_SAVE, "Fern***0***True$$$" + items);
    Store("Fern0", record);
    Start();
    return ShownFlower();
}

void RulesTest::StartAgain(double secondsAway) {
    // Quitting saves the state that the next start loads, and the clock moves in between, so the
    // time away is seen on loading.
    Quit();
    MoveClock(secondsAway);
    Start();
}

BaseCooldownObject& RulesTest::MakeDue(FlowerCareType type) {
    BaseCooldownObject& need = *ShownFlower().Need(type);
    need.ResetTime();
    // Resetting the time does not by itself tell the flower. This short step makes it check its
    // needs and hardly moves the other cooldowns.
    ShownFlower().CheckTimer(0.01f);
    return need;
}
