/*
 * Checks ray casts, trigger contacts and presses on small scenes whose shapes just touch or just
 * miss. Watched colliders write their events into one list as they happen, with + for an enter, -
 * for an exit and the bare name for a press. Each look at the list runs a physics update and a
 * frame first, then empties it.
 */
#include "platform/physics/Physics.h"

#include "tests/support/BareSceneTest.h"

using testing::ElementsAre;
using testing::IsEmpty;

namespace {

class PhysicsTest : public BareSceneTest {
protected:
    void Watch(const std::string& name) {
        const Ref<Collider> collider = Find(name)->Get<Collider>();
        collider->onTriggerEnter.Add(this, [this](Collider& other) { _calls.push_back("+" + other.Object().Name()); });
        collider->onTriggerExit.Add(this, [this](Collider& other) { _calls.push_back("-" + other.Object().Name()); });
        collider->onPress.Add(this, [this, name] { _calls.push_back(name); });
    }
    std::vector<std::string> CallsOfAFrame() {
        Physics::Update();
        Step();
        return std::exchange(_calls, {});
    }

private:
    std::vector<std::string> _calls;
};

TEST_F(PhysicsTest, ARayHitsTheNearestSolidColliderOfItsLayers) {
    // Ball has radius 0.5 * 2 = 1 around y 3, so its top is at 4. Ground reaches from -5 to 5
    // across with its top at 0. Mist and Hidden lie above both and must be passed through.
    Load(R"(<Object name="Ground" position="0 -1" scale="10 2"><BoxCollider size="1" layer="Ground"/></Object>
            <Object name="Ball" position="0 3" scale="2"><CircleCollider radius="0.5"/></Object>
            <Object name="Mist" position="0 6"><BoxCollider size="1" isTrigger="true"/></Object>
            <Object name="Hidden" position="0 7" active="false"><BoxCollider size="1"/></Object>)");
    const auto heightHit = [](Vec2 origin, float length, const LayerMask& layers = {}) {
        // The direction is not of unit length, yet the length counts in world units: 5.9 down from
        // y 10 ends at 4.1, just short of the ball.
        const std::optional<RayHit> hit = Physics::Raycast(origin, {0, -3}, length, layers);
        return hit ? std::optional(hit->point.y) : std::nullopt;
    };
    EXPECT_EQ(heightHit({0, 10}, 100), 4);
    EXPECT_EQ(heightHit({0, 10}, 100, {"Ground"}), 0);
    EXPECT_EQ(heightHit({4.9f, 10}, 100), 0);
    EXPECT_EQ(heightHit({0, 3}, 100), 0) << "starts inside the ball";
    EXPECT_EQ(heightHit({5.1f, 10}, 100), std::nullopt);
    EXPECT_EQ(heightHit({0, 10}, 5.9f), std::nullopt);
    EXPECT_EQ(heightHit({0, -0.01f}, 100), std::nullopt) << "has sunk into the ground";
}

TEST_F(PhysicsTest, ATriggerNoticesEachVisitOnce) {
    // Turned by 45 degrees, the gate reaches |x| + |y| = 1.41. The near corner of Box gives 0.8 +
    // 0.8 = 1.6, a miss although the bounding boxes overlap; after the move it gives 0.6 + 0.6 =
    // 1.2, a contact.
    Load(R"(<Object name="Gate" size="2 2" rotation="45"><BoxCollider isTrigger="true"/></Object>
            <Object name="Box" position="1.3 1.3"><BoxCollider size="1"/></Object>
            <Object name="Ball" position="2 0"><CircleCollider/></Object>)");
    Watch("Gate");
    EXPECT_THAT(CallsOfAFrame(), IsEmpty());
    Find("Box")->SetPosition({1.1f, 1.1f, 0});
    Find("Ball")->SetPosition({1.8f, 0, 0});
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("+Box", "+Ball"));
    EXPECT_THAT(CallsOfAFrame(), IsEmpty());

    // Off and on within one frame counts as a new visit, and both exits are reported before the
    // new enter.
    Find("Box")->SetActive(false);
    Find("Box")->SetActive(true);
    Find("Ball")->SetPosition({9, 0, 0});
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("-Box", "-Ball", "+Box"));
    Find("Box")->Destroy();
    CallsOfAFrame();
    EXPECT_THAT(CallsOfAFrame(), IsEmpty());
}

TEST_F(PhysicsTest, ATriggerSwitchedOffByItsFirstContactMeetsNoOther) {
    Load(R"(<Object name="Gate"><CircleCollider isTrigger="true"/></Object>
            <Object name="A"><CircleCollider/></Object><Object name="B"><CircleCollider/></Object>)");
    Watch("Gate");
    // Added after Watch, so +A is noted before the gate goes off. B overlaps it just as much but
    // gets no enter.
    Find("Gate")->Get<Collider>()->onTriggerEnter.Add(this, [] { Find("Gate")->SetActive(false); });
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("+A"));
}

TEST_F(PhysicsTest, APressGoesToTheNearestColliderThatListens) {
    Load(R"(<Object name="Deaf" position="0.3 0"><BoxCollider size="9"/></Object>
            <Object name="Left"><CircleCollider/></Object><Object name="Right" position="0.4 0"><CircleCollider/></Object>)");
    Watch("Left");
    Watch("Right");
    // At 0.3 the centre of Right is 0.1 away and that of Left 0.3. Deaf covers all three points
    // but has no listener, so it blocks nothing, and the press at 1 reaches no one.
    for (float x : {0.1f, 0.3f, 1.f}) Physics::Press({x, 0});
    EXPECT_THAT(CallsOfAFrame(), ElementsAre("Left", "Right"));
}

}  // namespace
