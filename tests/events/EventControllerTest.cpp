/*
 * Sets a calendar with one event, moves the clock to chosen instants and checks what the event
 * controller switches on and off, then covers an ownership-driven offer and a decoration whose
 * sound depends on a count. LaunchFair builds the scene, and CheckAt is the step that moves the
 * clock, runs frames and lets the controller judge the new time. The controller and the wallet are
 * reached through statics and one instance, so the checks inside a test build on each other and
 * their order matters.
 */
#include "events/EventController.h"

#include "economy/catalogue/ProductConfig.h"
#include "economy/market/MarketController.h"
#include "economy/wallet/MoneyController.h"
#include "events/Decor.h"
#include "platform/device/Clock.h"
#include "platform/graphics/Sprite.h"
#include "platform/widgets/Image.h"
#include "tests/support/GardenTest.h"
#include "ui/sound/SwitchSound.h"

namespace {

class EventControllerTest : public GameTest {
protected:
    /// The fair runs for the hour after the launch, and its pop-up is due in the second half.
    void LaunchFair(const std::string& more = "") {
        // The start-up clock equals the event's start instant, so the fair is not yet running when
        // a test begins. A test has to move on by at least one second to enter it.
        options.now = "2027-05-03T12:00:00";
        LaunchScene(R"(
            <Object name="Calendar"><EventController>
              <listSettings id="Fair" startEvent="2027-05-03T12:00:00" endEvent="2027-05-03T13:00:00"
                            eventCurrency="Candy2018" listEventId="Unknown, StrawHat">
                <eventAdditionalShowWindos idWindow="FairNews" listObjects="/News"
                                           startShowWindow="2027-05-03T12:30:00" endShowWindow="2027-05-03T14:00:00"/>
              </listSettings>
            </EventController></Object>
            <Object name="News" active="false"/>)" +
                    more);
    }

    // MoveClock takes a difference, not a target. The step is therefore the wanted instant minus
    // the present one, and it is negative for an earlier time: going from 12:00:01 to 11:00:00
    // moves by -3601 seconds.
    void CheckAt(const std::string& time) {
        MoveClock(static_cast<double>(DateTime::Parse("2027-05-03T" + time).ToSeconds() - Clock::UnixTime()));
        RunFrames();
        EventController::instance->CheckEvents();
    }
};

TEST_F(EventControllerTest, RunsStrictlyBetweenItsInstantsAndNeverEndsEarly) {
    LaunchFair();
    // The rows run in sequence on one controller. 11:00:00 lies before the start yet stays active,
    // because the fair was already running and a clock set back does not end it. Both bounds are
    // exclusive, and the last row shows that the fair can start again once the clock is back
    // inside its hour.
    for (const auto& [time, active] : {std::pair{"12:00:00", false},
                                       {"12:00:01", true},
                                       {"11:00:00", true},
                                       {"12:59:59", true},
                                       {"13:00:00", false},
                                       {"12:59:59", true}}) {
        CheckAt(time);
        EXPECT_EQ(EventController::IsActive("Fair"), active) << time;
    }
}

TEST_F(EventControllerTest, TheEndIsAnnouncedAfterTheWaresLockAndBeforeTheCurrencyGoes) {
    LaunchFair();
    CheckAt("12:10:00");
    MoneyController::AddMoney(MoneyType::Candy2018, 7);
    // The expectations in the handler run in the middle of CheckEvents, so they see the
    // intermediate state: the hat is locked, while the event still counts as active and the 7
    // candies are still there. The counter proves that the handler ran at all, and that the second
    // check a second later does not announce the end again.
    int heard = 0;
    EventController::OnEndEvent.Add(EventController::instance, [&] {
        ++heard;
        EXPECT_FALSE(ProductConfig::Instance().GetProduct("StrawHat")->AvaibleForBuy());
        EXPECT_TRUE(EventController::IsActive("Fair"));
        EXPECT_EQ(MoneyController::GetCountMoney(MoneyType::Candy2018), 7);
    });
    CheckAt("13:00:00");
    CheckAt("13:00:01");
    EXPECT_EQ(heard, 1);
    EXPECT_EQ(MoneyController::GetCountMoney(MoneyType::Candy2018), 0);
}

TEST_F(EventControllerTest, APopUpNeedsBothItsOwnSpanAndItsEvent) {
    LaunchFair();
    // 12:10 is inside the event but before the window's 12:30 start, and 13:30 is inside the
    // window but after the event's end. 12:40 satisfies both. It comes last, so the first two rows
    // find the pop-up still hidden.
    for (const auto& [time, shown] : {std::pair{"12:10:00", false}, {"13:30:00", false}, {"12:40:00", true}}) {
        CheckAt(time);
        Run(1.1);
        EXPECT_EQ(Find("News")->ActiveSelf(), shown) << time;
    }
    Kill();
    EXPECT_EQ(Stored("FairNews"), "1");
}

TEST_F(EventControllerTest, AHookThatWakesAsItsEventStartsStillRestoresTheOldPicture) {
    LaunchFair(R"(<Object name="Sign" active="false">
                    <Image sprite="Icons/Star"/>
                    <ChangeEventImage idEvent="Fair" wheelImage="." pathToLoadWheel="Icons/Heart"/>
                  </Object>)");
    // Moving the start back one second makes the event due without moving the clock or running a
    // frame. The sign can then wake immediately before the check that starts the event, and it
    // still has to remember Icons/Star for the end.
    EventController::instance->listSettings[0].startEvent.seconds -= 1;
    Find("Sign")->SetActive(true);
    EventController::instance->CheckEvents();
    RunFrames(2);
    EXPECT_EQ(Get<Image>("Sign")->ShownSprite()->Path(), "Icons/Heart");
    CheckAt("13:00:00");
    EXPECT_EQ(Get<Image>("Sign")->ShownSprite()->Path(), "Icons/Star");
}

TEST_F(EventControllerTest, AnEventThatStartsDuringAMiniGameLeavesTheMusicAlone) {
    LaunchFair(R"(<Use template="Sounds/Sound"/>
                  <Object><ChangeSoundEvent idEvent="Fair" listPath="Sounds/Music/Festival"/></Object>)");
    // The order is the point: the mini-game theme plays first, the event starts under it, and the
    // main theme returns afterwards. The festival track must not appear among the sounds at any of
    // these steps.
    SwitchSound::instance->ShowMiniGameTheme();
    CheckAt("12:10:00");
    SwitchSound::instance->ShowMainTheme();
    EXPECT_THAT(TakeSounds(), testing::Not(testing::Contains("Sounds/Music/Festival")));
}

using SnowOfferTest = GardenTest;

TEST_F(SnowOfferTest, EachPromptGoesOnceItsItemIsOwned) {
    WriteContent("Offer.xml", R"(<Template><Object name="SnowOffer">
        <CheckSnowSpecialButton styleSnowId="BobbleHat" idFlower="Begonia" objectBuyStyle="Style" objectBuyFlower="Flower"
                                listObjectBuyFlower="Price"/>
        <Object name="Style"/><Object name="Flower"/><Object name="Price"/></Object></Template>)");
    StartInRoom();
    const Ref<SceneObject> offer = Resources::Load<SceneObject>("Offer")->Clone();
    EXPECT_TRUE(offer->Find("Style")->ActiveSelf());
    EXPECT_FALSE(offer->Find("Flower")->ActiveSelf());
    EXPECT_FALSE(offer->Find("Price")->ActiveSelf());

    // The expectation follows directly, with no frame in between, so the prompt has to react to
    // the grant itself.
    MarketController::Grant("BobbleHat");
    EXPECT_FALSE(offer->Find("Style")->ActiveSelf());
}

using DecorTest = GameTest;

TEST_F(DecorTest, TheOwlHootsAtEveryThirdOfItsListedAnimations) {
    LaunchScene(R"(<Use template="Sounds/Sound"/>
                   <Use template="Events/Decoration" name="Owl" sprite="Events/Halloween/Owl" motions="Hop, Wiggle"
                        minTime="1" maxTime="1">
                     <PlayOwlSound animationRandomize="." idActivateSoundEffect="Hop"/>
                   </Use>)");
    // The total runs over all eight rounds, although the owl is switched off and on after each, so
    // its count towards the next hoot has to survive that. More than 6 hops are required to give
    // the division something to prove: 7 hops make 7 / 3 = 2 hoots.
    int hops = 0;
    const Ref<AnimationRandomize> owl = Get<AnimationRandomize>();
    owl->OnPlayAnimation.Add(owl, [&](const std::string& trigger) { hops += trigger == "Hop"; });
    for (int round = 0; round < 8; ++round) {
        Run(4.5);
        owl->Object().SetActive(false);
        owl->Object().SetActive(true);
    }
    EXPECT_GT(hops, 6);
    EXPECT_THAT(TakeSounds(), testing::Contains(testing::HasSubstr("Owl")).Times(hops / 3));
}

}  // namespace
