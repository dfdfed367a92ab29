/*
 * Checks the life of scene objects: the order of their callbacks, destruction, references, events,
 * routines, scene loads and layout. Witness components write each callback into one shared log,
 * and a test can hang an action on a callback to change the scene from inside it. The usual course
 * is to step some frames, take the log, which also empties it, and compare it with the expected
 * order.
 */
#include "platform/scene/Scene.h"

#include "platform/scene/PerRun.h"
#include "platform/scene/Time.h"
#include "tests/support/BareSceneTest.h"

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

namespace {

PerRun<std::vector<std::string>> calls;

/// Notes each of its callbacks, and runs whatever a test hangs on one.
class Witness : public Component {
public:
    std::map<std::string, Action> on;

    // Logs first and acts second, so whatever the action causes comes later in the log.
    void Note(std::string call) {
        calls->push_back(Object().Name() + "." + call);
        if (on.contains(call)) on[call]();
    }
    void Heard() { Note("heard"); }

    Routine Inner(bool fail) {
        co_await Seconds(0.5f);
        // Using an empty reference raises a fault, which ends this routine and the one awaiting
        // it.
        if (fail) Ref<SceneObject>()->SetActive(true);
        Note("inner");
    }
    Routine Outer(bool fail) {
        Note("begun");
        co_await Inner(fail);
        co_await NextFrame();
        Note("ended");
    }

private:
    void OnCreate() override { Note("create"); }
    void OnEnable() override { Note("enable"); }
    void OnStart() override { Note("start"); }
    void OnUpdate() override {
        // Kept silent unless a test asks for it, or each frame would fill the log.
        if (on.contains("update")) Note("update");
    }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }
};

REGISTER_COMPONENT(Witness);

class SceneRuntime : public BareSceneTest {
protected:
    static std::vector<std::string> TakeCalls() { return std::exchange(*calls, {}); }

    // The step lets OnStart run, and the create, enable and start entries are then thrown away.
    // The whole log goes, including entries of other witnesses.
    Ref<Witness> StartedWitness(const std::string& name) {
        const Ref<Witness> witness = SceneObject::Create(name)->Add<Witness>();
        Step();
        TakeCalls();
        return witness;
    }
};

// Positions that went through a rotation and back are not exact, hence the tolerance.
MATCHER_P(IsNear, expected, "") {
    return glm::distance(arg, expected) < 1e-3f;
}

}  // namespace

TEST_F(SceneRuntime, WakesInFileOrderAndOnlyWhatIsActive) {
    Load(R"(<Object name="A"><Witness/><Object name="B"><Witness enabled="false"/></Object></Object>
            <Object name="C" active="false"><Witness/></Object>
            <Object name="D"><Witness/></Object>)");
    Step();
    // B is created although it is disabled, but neither enabled nor started; C stays untouched
    // while inactive. Starts wait until all the waking is done.
    EXPECT_THAT(TakeCalls(),
                ElementsAre("A.create", "A.enable", "B.create", "D.create", "D.enable", "A.start", "D.start"));

    Find("D")->SetParent(Find("C"));
    Find("C")->SetActive(true);
    Step();
    // D was created and started before, so it is only enabled again, while C goes through its
    // first waking.
    EXPECT_THAT(TakeCalls(), ElementsAre("D.disable", "C.create", "C.enable", "D.enable", "C.start"));
}

TEST_F(SceneRuntime, DestructionWaitsForTheEndOfTheFrameAndAnEmptyRefIsAFault) {
    const Ref<Witness> doomed = StartedWitness("A");
    const Ref<Witness> other = StartedWitness("B");
    doomed->on["update"] = [&] { doomed->Object().Destroy(); };
    // B updates after A, so it reaches A in the same frame as the Destroy call, and that must
    // still work.
    other->on["update"] = [&] { doomed->Heard(); };
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.update", "B.update", "A.heard", "A.disable", "A.destroy"));

    // The new object may take the place of A, yet the old reference must stay empty. The step
    // inside also runs B's update once more, which gives the one fault.
    StartedWitness("TakesTheSlot");
    EXPECT_FALSE(doomed);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("/B:")));
}

TEST_F(SceneRuntime, ARaiseWalksTheListenersItBeganWith) {
    const Ref<Witness> a = StartedWitness("A"), b = StartedWitness("B"), c = StartedWitness("C");
    auto event = std::make_unique<Event<int>>();
    event->Add(a, &Witness::Heard);
    event->Add(b, &Witness::Heard);
    // Changes made during a raise count from the next one: B is removed but still hears this one,
    // and C is added but does not.
    a->on["heard"] = [&] {
        event->Remove(a, &Witness::Heard);
        event->Remove(b, &Witness::Heard);
        event->Add(c, &Witness::Heard);
    };
    event->Raise(1);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.heard", "B.heard"));

    // The listeners are now C, this lambda and B. C is destroyed and must be skipped, and B must
    // hear the raise even though the lambda has deleted the event.
    event->Add(a, [&](int) { event.reset(); });
    event->Add(b, &Witness::Heard);
    c->Object().Destroy();
    Step();
    TakeCalls();
    event->Raise(2);
    EXPECT_THAT(TakeCalls(), ElementsAre("B.heard"));
}

// Some forty seconds: verdalune-tests --gtest_also_run_disabled_tests --gtest_filter='*EveryReuseOfItsSlot'
TEST_F(SceneRuntime, DISABLED_AReferenceStaysEmptyThroughEveryReuseOfItsSlot) {
    auto first = std::make_unique<Tracked>();
    const Ref<Tracked> gone = first.get();
    first.reset();
    // The counter has 64 bits because a 32-bit one could never pass UINT32_MAX and the loop would
    // not end. It makes 4,294,967,296 objects, enough to bring any 32-bit count back to its start.
    for (std::uint64_t reuse = 0; reuse <= UINT32_MAX; ++reuse) {
        const Tracked next;
        ASSERT_FALSE(gone) << "after " << reuse << " reuses";
    }
}

TEST_F(SceneRuntime, PerRunValuesEndWithTheRun) {
    calls->push_back("noted");
    ::Run::End();
    EXPECT_THAT(TakeCalls(), IsEmpty());
}

TEST_F(SceneRuntime, ARoutineRunsAtOnceAndWaitsInFrameTime) {
    const Ref<Witness> witness = StartedWitness("A");
    const RoutineHandle handle = witness->StartRoutine(witness->Outer(false));
    // The wait of 0.5 s ends on step 30, so a step is 1/60 s. Outer then waits one more frame
    // before it ends.
    Step(29);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.begun"));
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.inner"));
    EXPECT_TRUE(handle);
    Step();
    EXPECT_THAT(TakeCalls(), ElementsAre("A.ended"));
    EXPECT_FALSE(handle);

    witness->StartRoutine(witness->Outer(true));
    Step(60);
    EXPECT_THAT(TakeCalls(), ElementsAre("A.begun"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("empty reference to SceneObject")));
}

TEST_F(SceneRuntime, ARoutineCanEndItselfInEveryWay) {
    RoutineHandle handle;
    // Captured by reference, since the handle is assigned only after this list is built.
    const std::function<void(Witness&)> ways[] = {[&](Witness&) { handle.Stop(); },
                                                  [](Witness& witness) { witness.Object().Destroy(); },
                                                  [](Witness& witness) {
                                                      witness.Object().SetActive(false);
                                                      witness.Object().SetActive(true);
                                                  }};
    for (const auto& way : ways) {
        const Ref<Witness> witness = StartedWitness("A");
        witness->on["inner"] = [&] { way(*witness); };
        handle = witness->StartRoutine(witness->Outer(false));
        Step(60);
        // Each way leaves different entries, such as disable or destroy, so only the two that
        // matter are checked. Sixty steps would be enough for the routine to reach its end.
        EXPECT_THAT(TakeCalls(),
                    testing::AllOf(testing::Contains("A.inner"), testing::Not(testing::Contains("A.ended"))));
        EXPECT_FALSE(handle);
    }
}

TEST_F(SceneRuntime, ASceneLoadSparesOnlyKeptObjects) {
    const Ref<Witness> kept = StartedWitness("Kept"), gone = StartedWitness("Gone");
    kept->Object().KeepAcrossScenes();
    Load(R"(<Object name="New"><Witness/></Object>)");
    // The old objects are gone before the new ones wake, all within Load itself. No step has run,
    // so New has not started.
    EXPECT_THAT(TakeCalls(), ElementsAre("Gone.disable", "Gone.destroy", "New.create", "New.enable"));
    EXPECT_TRUE(kept && !gone);
}

TEST_F(SceneRuntime, RectanglesFollowTheirAnchorsAndReparentingKeepsTheWorldPlace) {
    Load(R"(<Object name="Page" size="400 200" position="10 0">
              <Object name="Bar" anchor="fill-top" pivot="top" size="0 40" margin="30 0 10 0"/>
            </Object>
            <Object name="Mirror" rotation="0 180 30" scale="2" position="5 5"/>)");
    const Ref<SceneObject> bar = Find("Bar");
    // Page spans -190 to 210 across, and the margins take 30 on the left and 10 on the right,
    // giving -160 to 200. The bar hangs 40 down from the top edge at 100.
    EXPECT_EQ(bar->WorldRect(), (Rect{{-160, 60}, {200, 100}}));
    Find("Page")->SetSize({600, 400});
    EXPECT_EQ(bar->WorldRect(), (Rect{{-260, 160}, {300, 200}}));

    bar->SetParent(Find("Mirror"));
    // The pivot is the middle of the top edge: (-260 + 300) / 2 = 20 across, at height 200. A
    // local scale of 0.5 cancels the parent's 2.
    EXPECT_THAT(bar->Position(), IsNear(Vec3(20, 200, 0)));
    EXPECT_THAT(bar->Euler(), IsNear(Vec3(0)));
    EXPECT_THAT(bar->LocalScale(), IsNear(Vec3(0.5f)));
    // The angles must come back as they were written, not as another set that gives the same
    // rotation.
    EXPECT_THAT(Find("Mirror")->LocalEuler(), IsNear(Vec3(0, 180, 30)));

    // A scale of zero cannot be undone to find the local place, so the result must settle at zero.
    Find("Page")->SetLocalScale(0);
    bar->SetParent(Find("Page"));
    EXPECT_THAT(bar->LocalPosition(), IsNear(Vec3(0)));
}
