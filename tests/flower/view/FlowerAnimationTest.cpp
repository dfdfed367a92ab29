/*
 * Puts flowers into a running room, sends them moods, touches and reactions, and checks the clips,
 * sounds, particles and events that follow. Show starts with one flower, waits for its model and
 * then begins to record each reaction announced by FlowerAnimation. TakeReactions hands over that
 * record and empties it, so each check covers what happened since the one before. A blocking
 * reaction refuses others, which is why tests call WaitUntilFree before the next touch.
 */
#include "flower/view/FlowerAnimation.h"

#include "flower/FlowerController.h"
#include "flower/FlowerObject.h"
#include "flower/view/FlowerCurls.h"
#include "flower/view/SpawnButterFly.h"
#include "platform/animation/Animator.h"
#include "platform/animation/CharacterModel.h"
#include "platform/audio/AudioSource.h"
#include "platform/device/Clock.h"
#include "platform/graphics/ParticleSystem.h"
#include "platform/graphics/SpriteRenderer.h"
#include "tests/support/GardenTest.h"

using testing::Contains;
using testing::Each;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using Mood = IdleAnimationState;
using Reaction = TriggerAnimationState;

namespace {

class FlowerAnimationTest : public GardenTest, public Tracked {
protected:
    void Show(const OwnedFlower& flower) {
        // The flower is made current and given time to settle before the listener is added.
        // Reactions played on arrival are therefore missing from the record, and view points to a
        // loaded model.
        StartInRoom({.flowers = {flower}});
        FlowerController::instance->SetCurrentFlower(&OwnedFlowerAt(0));
        Run(1.5);
        view = ShownFlower().CurrentAnimation();
        FlowerAnimation::OnTriggerAnimation.Add(this, [this](FlowerObject*, Reaction kind) { _seen.push_back(kind); });
    }
    std::vector<Reaction> TakeReactions() { return std::exchange(_seen, {}); }
    std::string Clip() const { return std::string(view->Object().GetInChildren<Animator>()->ClipName()); }
    template <class T>
    Ref<T> Piece(const char* name) const {
        return view->Object().Find(name)->Get<T>();
    }
    // ASSERT macros need a function that returns void, and a failure here leaves this helper but
    // not the test that called it.
    void WaitUntilFree() {
        ASSERT_TRUE(RunUntil([&] { return view->CanUseAnimation(); }));
    }

    Ref<FlowerAnimation> view;

private:
    std::vector<Reaction> _seen;
};

TEST_F(FlowerAnimationTest, EveryModelComesAliveWithAllItsPicturesAndFitsOnTheSill) {
    LaunchScene();
    for (const std::string kind : {"Begonia", "Rose", "Violet", "Violet/Fairy", "Pion", "Lily", "Sleepy"}) {
        for (const std::string size : {"Seed", "Sprout", "Young", "Bloom"}) {
            const auto model = Clone(Resources::Load<FlowerAnimation>("Flowers/" + kind + "/" + size));
            RunFrames(2);
            for (const Ref<CharacterRenderer>& layer : model->Object().GetAllInChildren<CharacterRenderer>()) {
                // The upper right corner of each layer's mesh is taken to world space, so a layer
                // that sticks out too far to the right or above the sill is reported with its
                // path.
                const Vec3 corner = layer->Model().Object().ToWorld(Vec3(layer->MeshBounds().max, 0));
                EXPECT_TRUE(corner.x < 0.85f && corner.y < 1.1f) << size << layer->Object().Path();
            }
            model->Object().Destroy();
        }
    }
    // Nothing is compared here: the model just has to load and run for two frames.
    Resources::Load<SceneObject>("Flowers/Runner")->Clone();
    RunFrames(2);
}

TEST_F(FlowerAnimationTest, EachMoodHasItsClipAlsoOnThePeony) {
    StartInRoom({.flowers = {{.id = "Begonia"}, {.id = "Pion"}}});
    for (const std::size_t index : {0, 1}) {
        view = OwnedFlowerAt(index).CurrentAnimation();
        for (const auto& [mood, clip] : {std::pair(Mood::Idle, "Idle"),
                                         {Mood::Happy, "Happy"},
                                         {Mood::Sad, "Sad"},
                                         {Mood::Weed, "Overgrown"},
                                         {Mood::Sleep, "Asleep"}}) {
            view->StartIdleAnimation(mood, true);
            // Switching the animator off and on must not lose the mood. The clip is read straight
            // afterwards, with no frame run, so it has to be restored as part of enabling.
            view->Object().GetInChildren<Animator>()->SetEnabled(false);
            view->Object().GetInChildren<Animator>()->SetEnabled(true);
            EXPECT_EQ(Clip(), clip) << index;
        }
    }
}

TEST_F(FlowerAnimationTest, ABlockingReactionIsSeenAndHeardAndShutsOutOthersUntilItEnds) {
    Show({});
    // Throws away the sounds made so far, so that the later check hears just this reaction.
    TakeSounds();
    view->ActivateAnimation(Reaction::Water, true);
    Run(0.5);
    EXPECT_EQ(Clip(), "Drink");
    EXPECT_THAT(TakeSounds(), Contains(HasSubstr("Begonia/Water")));
    EXPECT_GT(Piece<ParticleSystem>("Shower")->ParticleCount(), 0);
    EXPECT_FALSE(CanTap("SettingsButton"));
    // Both the click and the second reaction come while the drink still plays, and neither may be
    // recorded. The click after the wait is the next one to count, which leaves Water and Click.
    view->Click();
    view->ActivateAnimation(Reaction::Happy, true);
    WaitUntilFree();
    view->Click();
    EXPECT_THAT(TakeReactions(), ElementsAre(Reaction::Water, Reaction::Click));
}

TEST_F(FlowerAnimationTest, AVariantIsChosenByIndexWithItsOwnEffectsAndABadIndexPlaysNothing) {
    Show({});
    // The bad index 99 stands between two good ones. LookAround was started by the row before it
    // and must still be playing, so both a wrong clip and a stopped one would show.
    for (const auto& [index, clip, notes] :
         {std::tuple(1, "LookAround", false), {99, "LookAround", false}, {0, "Dance", true}}) {
        view->StartAnimation(Reaction::Additional, false, index);
        RunFrames(2);
        EXPECT_EQ(Clip(), clip);
        EXPECT_EQ(Piece<ParticleSystem>("Notes")->IsPlaying(), notes);
    }
}

TEST_F(FlowerAnimationTest, LeftAloneAHappyFlowerAmusesItselfWithoutBlocking) {
    Show({.happiness = 100});
    // The flower must not block once in 400 seconds, so the wait is expected to run out. The
    // bounds on the count below put the average gap between reactions at roughly 10 to 40 seconds.
    EXPECT_FALSE(RunUntil([&] { return !view->CanUseAnimation(); }, 400));
    const std::vector<Reaction> seen = TakeReactions();
    EXPECT_THAT(seen, testing::IsSupersetOf({Reaction::Happy, Reaction::Additional}));
    EXPECT_GE(seen.size(), 10u);
    EXPECT_LE(seen.size(), 41u);
}

TEST_F(FlowerAnimationTest, TheSleepyFlowerWakesAtTheThirdTouchAndNodsOffWhenLeftAlone) {
    Show({.id = "Sleepy"});
    ASSERT_TRUE(ShownFlower().IsSleep());
    for (int touch = 0; touch < 3; ++touch) {
        // A stroke counts as a touch just as a click does, so the sequence of click, stroke and
        // click reaches the third one.
        touch == 1 ? view->PetFlower() : view->Click();
        WaitUntilFree();
    }
    EXPECT_THAT(TakeReactions(), ElementsAre(Reaction::TryWakeUp, Reaction::TryWakeUp, Reaction::WakeUp));
    EXPECT_NE(view->CurrentState(), Mood::Sleep);
    // The two waits bracket the time to nodding off: still awake after 117 seconds, asleep by 122.
    Run(117);
    EXPECT_FALSE(ShownFlower().IsSleep());
    Run(5);
    EXPECT_EQ(view->CurrentState(), Mood::Sleep);
}

TEST_F(FlowerAnimationTest, OtherFlowersAreFoundAsleepOnlyBeforeEight) {
    Show({});
    EXPECT_FALSE(ShownFlower().IsSleep());
    for (const auto& [hour, asleep] : {std::pair(7, true), {8, false}}) {
        // The 24 added before the remainder keeps the step from being negative, so the clock
        // always moves forward. At 22 o'clock the way to 7 is (7 - 22 + 24) % 24 = 9 hours. The
        // minutes stay as they were, so the second row also covers times shortly after eight.
        Restart((hour - Clock::LocalNow().hour + 24) % 24 * 3600);
        WaitForRoom();
        EXPECT_EQ(OwnedFlowerAt(0).IsSleep(), asleep) << hour;
    }
}

TEST_F(FlowerAnimationTest, ASadRoseWillNotPlayAndWeedsLeaveOnlyTheirOwnReaction) {
    Show({.id = "Rose"});
    view->StartIdleAnimation(Mood::Weed);
    view->Click();
    view->PetFlower();
    EXPECT_THAT(TakeReactions(), IsEmpty());
    // The demo is asked for twenty times, so that a choice that differs between calls would show
    // up among the recorded reactions.
    for (int demo = 0; demo < 20; ++demo) view->ShowDemoAnimation();
    EXPECT_THAT(TakeReactions(), testing::AllOf(testing::SizeIs(20), Each(Reaction::Weed)));

    view->StartIdleAnimation(Mood::Sad);
    view->Click();
    // The click is answered, but with Sad in place of Click.
    EXPECT_THAT(TakeReactions(), ElementsAre(Reaction::Sad));
}

TEST_F(FlowerAnimationTest, AWornHatRidesOnTheHead) {
    Show({});
    view->UpdateFlowerDecoration(LooksType::Hat, Resources::Load<Sprite>("Flowers/Common/Heart"), Vec3(0), Vec3(0),
                                 Vec3(1), true);
    // The dance moves the head, so the hat has to follow HatMark to within 0.001 and also leave
    // the middle. The first column of the matrix is the hat's own x axis in the world, and its
    // negative x means that this axis points left.
    view->StartAnimation(Reaction::Additional, false, 0);
    Run(0.2);
    const Ref<SceneObject> hat = view->GetPoint(LooksType::Hat);
    EXPECT_LT(hat->Position().x, -0.05);
    EXPECT_LT(glm::distance(hat->Position(), Piece<CharacterRenderer>("HatMark")->WorldCenter()), 0.001);
    EXPECT_LT(hat->WorldMatrix()[0].x, 0);
}

TEST_F(FlowerAnimationTest, MutingOutlastsAChangeOfTheSoundSettings) {
    Show({});
    const Ref<AudioSource> voice = view->Object().Get<AudioSource>();
    const float volume = voice->Volume();
    // With a volume of 0 from the start the comparisons below would hold without proving anything.
    ASSERT_GT(volume, 0);
    view->Mute(true);
    view->OnChangeSoundSettings();
    EXPECT_EQ(voice->Volume(), 0);
    view->Mute(false);
    EXPECT_EQ(voice->Volume(), volume);
}

TEST_F(FlowerAnimationTest, CurlsFollowTheNeedThroughTintsAndGoAtTheFifthPass) {
    StartInRoom({.flowers = {{.id = "Rose", .due = {FlowerCareType::Combing}}, {.id = "Pion"}}});
    const Ref<FlowerAnimation> tidy = OwnedFlowerAt(1).CurrentAnimation();
    tidy->ChangeColor({0.5f, 0.5f, 0.5f, 1});
    // The tint has full opacity, but a flower that needs no combing must keep its curls invisible.
    EXPECT_EQ(tidy->Curls()->ListCurls().at(0)->Object().Get<CharacterRenderer>()->GetColor().a, 0);

    const Ref<FlowerCurl> curl = OwnedFlowerAt(0).CurrentAnimation()->Curls()->ListCurls().at(0);
    // The pass number goes up before each stroke, so the handler notes the stroke that caused it.
    // Five times 0.2 makes a whole, and the two strokes after that must not fire the event again.
    int pass = 0;
    std::vector<int> combedAt;
    curl->OnСombed.Add(this, [&] { combedAt.push_back(pass); });
    while (++pass < 8) curl->ChangeHealth(0.2f);
    EXPECT_THAT(combedAt, ElementsAre(5));
}

TEST_F(FlowerAnimationTest, OneStrokePetsOnceAndOnlyPastThirtyPixels) {
    Show({});
    const Ref<SceneObject> pad = SceneObject::Create("Pad", Find("TopLayer"));
    // The pad is large enough to hold all the drags below, and it sits on the top layer so that it
    // receives them.
    pad->SetSize({600, 600});
    pad->Attach(Registry::Make<Component>("PressFlower"));
    // This drag covers 25 pixels and stays without effect. The next covers 200 and still pets
    // once, and the last covers 40 to the left and pets again, so direction does not matter and a
    // new stroke starts afresh.
    Drag({270, 480}, {295, 480});
    EXPECT_THAT(TakeReactions(), IsEmpty());
    Drag({200, 480}, {400, 480});
    RunFrames(3);
    Drag({400, 480}, {360, 480});
    EXPECT_THAT(TakeReactions(), ElementsAre(Reaction::Pet, Reaction::Pet));
}

TEST_F(FlowerAnimationTest, ButterfliesCrossTheWindowAgainAndAgain) {
    Show({});
    const auto crossing = [] {
        // A butterfly counts as crossing while it is running and within 0.1 of the middle.
        return std::ranges::any_of(Find("Butterflies")->GetAllInChildren<SpriteRenderer>(), [](const auto& piece) {
            return piece->IsRunning() && std::abs(piece->Object().Position().x) < 0.1f;
        });
    };
    for (int visit = 0; visit < 3; ++visit) {
        ASSERT_TRUE(RunUntil(crossing, 40));
        Run(3);
        ASSERT_FALSE(crossing());
    }
    // Three visits must leave the same two butterflies, so they are used again and do not pile up.
    EXPECT_EQ(Find("Butterflies")->GetAllInChildren<ButterflyAnimation>().size(), 2u);
}

}  // namespace
