/*
 * Builds a small rig out of inline content and checks how an animator graph turns states, triggers
 * and curves into parameter values and object properties. LaunchRig splices a test's graph into a
 * fixed scene, and the test then sets floats, bools or triggers, runs some time and reads the
 * result through Value or the objects. Pictures and shared graphs are written as content files,
 * and must exist before the launch that loads them. Time matters throughout, because the expected
 * numbers come from the seconds that have run.
 */
#include "platform/animation/Animator.h"

#include "platform/animation/CharacterModel.h"
#include "platform/graphics/SpriteRenderer.h"
#include "tests/support/GameTest.h"

using testing::ElementsAre;
using testing::HasSubstr;

namespace {

/// Counts the moments of clips.
class MomentCounter : public Component {
public:
    // Makes the method callable from content under the name Count, which is what the graph's
    // MomentCounter.Count refers to.
    void Describe(Fields& fields) override { fields.Action("Count", &MomentCounter::Count); }
    void Count() { ++count; }

    int count = 0;
};
REGISTER_COMPONENT(MomentCounter);

class AnimatorTest : public GameTest {
protected:
    /// A model with a stalk 100 high that carries a marker on its tip, under an animator with this content.
    void LaunchRig(const std::string& graph, const std::string& attributes = "") {
        for (const std::string name : {"Plain/Stalk", "Plain/EyesOpen", "Plain/EyesShut"}) WritePicture(name, 20);
        LaunchScene(R"(<Object><Camera main="true" height="1000"/></Object>
            <Object name="Rig"><MomentCounter/>
              <CharacterModel folders="Plain">
                <parameter name="Bend"/><parameter name="Lift" min="0" max="10"/>
                <parameter name="Eyes" choices="Open, Shut, None"/>
              </CharacterModel>
              <Animator )" +
                    attributes + ">" + graph + R"(</Animator>
              <Object name="Stalk">
                <CharacterRenderer picture="Stalk"><drive by="Bend" bend="90"/><drive by="Lift" move="0 1"/></CharacterRenderer>
                <Object name="Tip" position="0 100"><CharacterRenderer/></Object>
                <Object name="Eyes"><CharacterRenderer picture="Eyes" by="Eyes"/></Object>
              </Object>
              <Object name="Prop" position="5 5" scale="2"><SpriteRenderer sprite="Plain/Stalk"/></Object>
            </Object>)");
        animator = Get<Animator>();
        model = Get<CharacterModel>();
    }
    void WritePicture(const std::string& name, int width) {
        // The picture is a plain rectangle whose pivot lies in the middle of its bottom edge, at
        // half the width and 100 down. A stalk 20 wide therefore bends about its foot with 10 on
        // each side.
        WriteContent(name + ".svg", fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="100"
            viewBox="0 0 {0} 100" data-pivot="{1} 100"><rect width="{0}" height="100"/></svg>)",
                                                width, width / 2));
    }
    float Value(const char* name) { return model->Parameter(name)->value; }

    Ref<Animator> animator;
    Ref<CharacterModel> model;
};

TEST_F(AnimatorTest, BendingCarriesTheLayersAlongAndParametersKeepToTheirLimits) {
    LaunchRig("");
    // Bend is set to 5 but is held at its limit of 1, which stands for the full 90 degrees.
    model->Parameter("Bend")->value = 5;
    model->Parameter("Lift")->value = 4;
    model->ForceUpdate();

    // A stalk 100 long bent through a quarter circle has a radius of 100 / (pi / 2), about 63.66.
    // Its tip ends one radius to the left and one radius up, and Lift adds 4, giving about
    // (-63.66, 67.66). The outer edge lies half the stalk's width further out, hence the extra 10.
    const float radius = 100 / glm::radians(90.f);
    const Ref<CharacterRenderer> tip = Get<CharacterRenderer>("Tip");
    EXPECT_NEAR(tip->MeshBounds().Center().x, -radius, 0.01);
    EXPECT_NEAR(tip->MeshBounds().Center().y, radius + 4, 0.01);
    EXPECT_NEAR(tip->Pose()[0].y, 1, 0.001);
    EXPECT_NEAR(Get<CharacterRenderer>("Stalk")->MeshBounds().max.y, radius + 10 + 4, 0.01);
}

TEST_F(AnimatorTest, ASkinReplacesOnlyThePicturesItHas) {
    WritePicture("Wide/EyesShut", 60);
    WriteContent("Wide.xml", R"(<CharacterSkin folders="Wide"/>)");
    LaunchRig("");
    const Ref<CharacterRenderer> eyes = Get<CharacterRenderer>("Eyes");
    eyes->SetMainTexture(Resources::Load<CharacterSkin>("Wide"));

    // Choice 0 is missing from the skin and keeps the model's own picture, 20 wide. Choice 1 comes
    // from the skin at 60, and None draws nothing.
    for (const auto& [choice, width] : {std::pair(0.f, 20.f), {1.f, 60.f}, {2.f, 0.f}}) {
        model->Parameter("Eyes")->value = choice;
        model->ForceUpdate();
        EXPECT_EQ(eyes->MeshBounds().Width(), width);
    }
}

TEST_F(AnimatorTest, AFloatCrossFadesMoodsAndAReactionPlaysOverThemOnce) {
    WriteContent("Shared.xml", R"(<AnimatorGraph>
        <state name="Mood" clips="Low, High" by="Idle" fade="1"/>
        <state name="Nod" trigger="Nod" next="Mood" over="Mood" fade="0"/>
        <clip name="Low" pose="Lift 2"/><clip name="High" pose="Lift 3"/>
        <clip name="Nod"><curve parameter="Bend" keys="0 0, 1 1" flow="Linear"/></clip></AnimatorGraph>)");
    // The rig's own clip High replaces the one of the same name in the shared graph, so it lifts
    // to 8 and not to 3.
    LaunchRig(R"(<clip name="High" pose="Lift 8, Eyes Shut"/>)", R"(graph="Shared")");
    Run(0.1);
    EXPECT_EQ(Value("Lift"), 2);

    // A value of 7 is far past the two clips and picks the last one. Half way through the fade of
    // one second, Lift stands between 2 and 8 at 5. Eyes is a choice and is not blended, so it
    // already reads 1.
    animator->SetFloat("Idle", 7);
    Run(0.5);
    EXPECT_NEAR(Value("Lift"), 5, 0.2);
    EXPECT_EQ(Value("Eyes"), 1);

    animator->SetTrigger("Nod");
    Run(0.25);
    EXPECT_NEAR(Value("Bend"), 0.25, 0.02);
    // Under the nod the mood gives its full 8, not a value from the middle of the fade. Bend
    // follows the linear curve, so it reads 0.25 after a quarter of a second, and returns to 0
    // once the nod is over.
    EXPECT_EQ(Value("Lift"), 8);
    Run(2);
    EXPECT_EQ(animator->ClipName(), "High");
    EXPECT_EQ(Value("Bend"), 0);
}

TEST_F(AnimatorTest, TransitionsHeedTheirOriginAndConditionAndAnUnusedTriggerIsForgotten) {
    LaunchRig(R"(<clip name="Any"/><Repeat each="Stand, Walk, Run, Eat" as="s"><state name="{s}" clips="Any"/></Repeat>
        <transition from="Stand" to="Walk" when="IsWalk"/>
        <transition from="Walk" to="Run" when="Speed" above="2"/>
        <transition from="Run" to="Eat" trigger="Eat"/>
        <transition to="Stand" when="IsWalk" is="false"/>)");
    // Three frames leave room for several transitions in a row, so a condition that held too early
    // would carry the state past the expected one.
    const auto settled = [&] {
        RunFrames(3);
        return std::string(animator->StateName());
    };
    // The trigger is set in Stand, where no transition uses it. If it were kept, the later arrival
    // in Run would pass straight on to Eat.
    animator->SetTrigger("Eat");
    // The condition asks for more than 2, so a speed of exactly 2 leaves the state at Walk.
    animator->SetFloat("Speed", 2);
    animator->SetBool("IsWalk", true);
    EXPECT_EQ(settled(), "Walk");
    animator->SetFloat("Speed", 3);
    EXPECT_EQ(settled(), "Run");
    animator->SetTrigger("Eat");
    EXPECT_EQ(settled(), "Eat");
    // The last transition names no origin, so it applies from Eat although no line joins the two
    // states.
    animator->SetBool("IsWalk", false);
    EXPECT_EQ(settled(), "Stand");
}

TEST_F(AnimatorTest, MomentsComeOncePerRoundAlsoAtTheEndsOfAClip) {
    LaunchRig(R"(<state name="Loop" clips="Beat"/><state name="Once" clips="Beat" trigger="Once" hold="true"/>
        <clip name="Beat"><event time="0" name="Tick"/><event time="0.3" name="Other"/><event time="0.5" name="Tick"/></clip>
        <on event="Tick" actions="MomentCounter.Count"/>)");
    int& count = Get<MomentCounter>()->count;
    Run(1.25);
    // The clip lasts 0.5 seconds, up to its last event. In 1.25 seconds three rounds begin and two
    // end, which makes 3 + 2 ticks, and the event Other is not counted. Reading through exchange
    // also sets the count back to 0 for the next part.
    EXPECT_EQ(std::exchange(count, 0), 5);
    animator->SetTrigger("Once");
    Run(3);
    // A held clip plays one round, so its start and its end are counted once each and the rest of
    // the 3 seconds adds nothing.
    EXPECT_EQ(count, 2);
}

TEST_F(AnimatorTest, CurvesDriveObjectsFromTheirRestPoseAndGiveThemBack) {
    LaunchRig(R"(<state name="Rest"/><state name="Show" trigger="Show" next="Rest"/><clip name="Rest"/>
        <clip name="Show" length="1">
          <curve target="Prop" property="Position" keys="0 10 -20"/><curve target="Prop" property="Rotation" keys="0 30"/>
          <curve target="Prop" property="Scale" keys="0 3 1"/><curve target="Prop" property="Color" keys="0 #FF0000"/>
          <curve target="Prop" property="Sprite" keys="0 Plain/EyesOpen"/>
          <curve target="Prop" property="Active" keys="0 true, 0.4 false"/>
        </clip>)");
    const Ref<SceneObject> prop = Find("Prop");
    const Ref<SpriteRenderer> picture = prop->Get<SpriteRenderer>();
    animator->SetTrigger("Show");
    Run(0.5);
    // Position is added to the rest pose, 5 + 10 and 5 - 20, while scale is multiplied with it, 2
    // * 3 and 2 * 1. The object has been inactive since 0.4 seconds, and its other curves still
    // apply.
    EXPECT_EQ(prop->AnchoredPosition(), Vec2(15, -15));
    EXPECT_NEAR(prop->LocalEuler().z, 30, 0.01);
    EXPECT_EQ(Vec2(prop->LocalScale()), Vec2(6, 2));
    EXPECT_EQ(picture->GetColor(), (Color{1, 0, 0, 1}));
    EXPECT_EQ(picture->GetSprite()->Path(), "Plain/EyesOpen");
    EXPECT_FALSE(prop->ActiveSelf());

    Run(1);
    EXPECT_EQ(prop->AnchoredPosition(), Vec2(5, 5));
    EXPECT_EQ(picture->GetSprite()->Path(), "Plain/Stalk");
    EXPECT_TRUE(prop->ActiveSelf());

    // The clip is played once more without its target. There is nothing left to compare, so the
    // run itself is the check.
    prop->Destroy();
    animator->SetTrigger("Show");
    Run(0.5);
}

TEST_F(AnimatorTest, AParkedModelIsNotSampledButKeepsItsTime) {
    LaunchRig(R"(<clip name="Rise"><curve parameter="Lift" keys="0 0, 10 10" flow="Linear"/></clip>)");
    // The rig is moved far outside the camera's view, which is 1000 high. Its curve rises by 1 a
    // second, so a Lift near 0 after 4 seconds means it was not sampled, and the jump to 4 on its
    // return means the time ran on.
    Find("Rig")->SetPosition({5000, 5000, 0});
    RunFrames();
    Run(4);
    EXPECT_LT(Value("Lift"), 0.1);
    Find("Rig")->SetPosition({0, 0, 0});
    RunFrames();
    RunFrames();
    EXPECT_NEAR(Value("Lift"), 4, 0.1);
}

TEST_F(AnimatorTest, ABadCurveIsAFaultAndTheRestStillPlays) {
    LaunchRig(R"(<clip name="Odd" pose="Wings 1, Eyes Crossed, Lift 3"/>)");
    Run(0.1);
    // The unknown parameter and the unknown choice give one fault each, and the valid part of the
    // same pose is still applied.
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Wings"), HasSubstr("Crossed")));
    EXPECT_EQ(Value("Lift"), 3);
}

TEST_F(AnimatorTest, AGraphThatBuildsOnItselfIsAFaultAndStillPlays) {
    WriteContent("Loop/Self.xml",
                 R"(<AnimatorGraph graph="Loop/Self"><clip name="Nod" pose="Lift 4"/></AnimatorGraph>)");
    WriteContent("Loop/A.xml", R"(<AnimatorGraph graph="Loop/B"><clip name="Wave" pose="Lift 2"/></AnimatorGraph>)");
    WriteContent("Loop/B.xml", R"(<AnimatorGraph graph="Loop/A"><state name="Idle" clips="Gone"/></AnimatorGraph>)");
    LaunchRig("", R"(graph="Loop/Self")");
    Run(0.1);
    EXPECT_EQ(Value("Lift"), 4);
    // A and B build on each other, so a search for a state that neither has must end with null and
    // not go round for ever. Loading A at this point also brings the faults about Gone and the
    // loop, after the one about Self.
    EXPECT_EQ(Resources::Find<AnimatorGraph>("Loop/A")->FindState("Absent"), nullptr);
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("Loop/Self.xml"), HasSubstr("Gone"), HasSubstr("Loop/A.xml")));
}

}  // namespace
