/*
 * Plays tweens on a bare scene with a clock moved by hand and checks where the box stands and
 * which callbacks ran. Tests on the fixture start tweens, call Advance for one frame of the wanted
 * length, then read the box or the list that Note's actions append to. The two Ease tests need no
 * scene and call the easing functions and the curve directly.
 */
#include "platform/animation/Tween.h"

#include "platform/content/Fields.h"
#include "tests/support/BareSceneTest.h"

using testing::ElementsAre;
using testing::SizeIs;

namespace {

class TweenTest : public BareSceneTest {
protected:
    // One call is one frame, however long. Time moves before the tweens update, so they see the
    // new moment; a step of 100 seconds makes a tween pass its end in a single update.
    static void Advance(float seconds) {
        Time::Advance(seconds);
        Tween::UpdateAll();
        Scene::EndFrame();
    }
    Tween Slide(float end, float seconds) { return Tween::MoveLocalX(box, end, seconds).SetEase(Ease::Linear); }
    float X() const { return box->LocalPosition().x; }
    Action Note(std::string call) {
        return [this, call] { calls.push_back(call); };
    }

    Ref<SceneObject> box = SceneObject::Create("Box");
    std::vector<std::string> calls;
};

TEST(Ease, EveryEaseJoinsItsEndsAndHasItsFamilysShape) {
    for (Ease ease : EnumValues<Ease>()) {
        // Sampling just inside 0 and 1 shows a jump that special handling of the exact ends would
        // hide.
        EXPECT_NEAR(Evaluate(ease, 1e-5f), 0, 0.01f) << EnumName(ease);
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-5f), 1, 0.01f) << EnumName(ease);
    }
    // For example, OutQuad gives 1 - 0.75 * 0.75 = 0.4375, and InBack is below zero because it
    // first pulls back.
    const std::pair<Ease, float> atAQuarter[] = {
        {Ease::InSine, 0.0761f},   {Ease::OutQuad, 0.4375f},  {Ease::InOutCubic, 0.0625f}, {Ease::OutQuart, 0.6836f},
        {Ease::OutQuint, 0.7627f}, {Ease::OutExpo, 0.8232f},  {Ease::InCirc, 0.0318f},     {Ease::OutElastic, 0.9116f},
        {Ease::InBack, -0.0641f},  {Ease::OutBounce, 0.4727f}};
    for (auto [ease, value] : atAQuarter) EXPECT_NEAR(Evaluate(ease, 0.25f), value, 1e-3f) << EnumName(ease);
}

TEST(Ease, ACurveRunsThroughItsPointsWithoutSwingingPastThem) {
    Curve curve;
    // The steep rise to 1.1 followed by a nearly flat stretch is where a smooth curve tends to
    // overshoot. Past its last point the curve holds the last value, and two points at the same
    // time are refused.
    ReadField(FieldValue("0 0, 0.1 1.1, 0.6 1.2, 1 1"), curve);
    EXPECT_FLOAT_EQ(curve.Evaluate(0.6f), 1.2f);
    EXPECT_FLOAT_EQ(curve.Evaluate(2), 1);
    for (int i = 0; i <= 100; ++i) EXPECT_LE(curve.Evaluate(i / 100.f), 1.2001f) << i;
    EXPECT_ANY_THROW(ReadField(FieldValue("0 0, 0 1"), curve));
}

TEST_F(TweenTest, StartsFromTheValueFoundWhenTheDelayEndsAndLandsExactly) {
    const Tween tween = Tween::MoveLocalX(box, 30.1f, 1).SetDelay(1);
    tween.OnStart(Note("start")).OnComplete(Note("complete")).OnEnd(Note("end"));
    Advance(0.75f);
    // The delay still has a quarter second to run, so this becomes the start. After the next step
    // the tween is half done, and the default ease has covered three quarters of the way: 10.1 +
    // 0.75 * 20 = 25.1.
    box->SetLocalPosition({10.1f, 5, 0});
    Advance(0.75f);
    EXPECT_FLOAT_EQ(X(), 25.1f);
    Advance(100);
    EXPECT_EQ(box->LocalPosition(), Vec3(30.1f, 5, 0));
    EXPECT_THAT(calls, ElementsAre("start", "complete", "end"));
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, Loops) {
    const struct {
        LoopType type;
        int count;
        float inSecondLoop, muchLater;
    } cases[] = {{LoopType::Restart, 2, 2, 8},
                 {LoopType::Yoyo, 2, 6, 0},
                 {LoopType::Yoyo, 3, 6, 8},
                 {LoopType::Incremental, 3, 10, 24},
                 {LoopType::Yoyo, Tween::ENDLESS, 6, 6}};
    // At 1.25 seconds the second loop is a quarter done: Restart stands at 2, Yoyo at 8 - 2 = 6,
    // Incremental at 8 + 2 = 10. The endless one is a quarter into a backward loop again at 101.25
    // seconds, hence 6.
    for (const auto& loop : cases) {
        SCOPED_TRACE(fmt::format("{} {}", EnumName(loop.type), loop.count));
        box->SetLocalPosition(Vec3(0));
        const Tween tween = Slide(8, 1).SetLoops(loop.count, loop.type);
        Advance(1.25f);
        EXPECT_FLOAT_EQ(X(), loop.inSecondLoop);
        Advance(100);
        EXPECT_FLOAT_EQ(X(), loop.muchLater);
        EXPECT_EQ(tween.IsActive(), loop.count == Tween::ENDLESS);
    }
}

TEST_F(TweenTest, RotateTakesTheShortWay) {
    box->SetLocalEuler({0, 0, 350});
    // From 350 to 30 is 40 degrees forward, so halfway is 370, read as 10. The long way would pass
    // 190.
    Tween::Rotate(box, {0, 0, 30}, 1).SetEase(Ease::Linear);
    Advance(0.5f);
    EXPECT_NEAR(box->LocalEuler().z, 10, 0.01f);
}

TEST_F(TweenTest, KillingATargetStopsOnlyItsTweensAndCompletesNone) {
    Slide(8, 1).OnComplete(Note("complete")).OnEnd(Note("end"));
    // Without a target this tween is reached by neither Kill below, so it alone runs on to its
    // end.
    Tween::Scale(box, 2, 1).SetTarget(nullptr);
    const Tween elsewhere =
        Tween::Property(box, &SceneObject::SizeDelta, &SceneObject::SetSizeDelta, Vec2(4), 1).SetTarget(this);
    Advance(0.5f);
    Tween::Kill(box);
    EXPECT_TRUE(elsewhere.IsActive());
    Tween::Kill(this);
    Advance(1);
    EXPECT_EQ(X(), 4);
    EXPECT_EQ(box->SizeDelta(), Vec2(3));
    EXPECT_EQ(box->LocalScale(), Vec3(2));
    EXPECT_THAT(calls, ElementsAre("end"));
}

TEST_F(TweenTest, CallbacksMayKillStartAndDestroy) {
    // The callback changes the set of tweens while UpdateAll is going through it: it kills, adds a
    // hundred and destroys their target. None of the others may then complete, not even the wait
    // due in this same frame.
    Slide(8, 1).OnComplete([this] {
        Tween::Kill(box);
        for (int i = 0; i < 100; ++i) Slide(0, 1).OnComplete(Note("after destruction"));
        box->Destroy();
        calls.emplace_back("complete");
    });
    const Tween killed = Tween::Wait(box, 1).OnComplete(Note("after kill"));
    Advance(1);
    Advance(1);
    killed.SetDelay(1).Kill();
    EXPECT_THAT(calls, ElementsAre("complete"));
}

TEST_F(TweenTest, AStepThatThrowsFaultsOnceAndSparesTheOthers) {
    // Two frames but one fault: the tween is dropped at its first throw, without completing.
    Tween::Value(box, 0, 1, 1, [](float) { throw std::runtime_error("broken"); }).OnComplete(Note("complete"));
    Slide(8, 1);
    Advance(0.5f);
    Advance(0.5f);
    EXPECT_THAT(TakeFaults(), SizeIs(1));
    EXPECT_EQ(X(), 8);
    EXPECT_TRUE(calls.empty());
}

}  // namespace
