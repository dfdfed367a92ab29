/*
 * Writes small XML files into a temporary content folder, loads them and checks the objects, field
 * values, references and reported problems that result. Gadget, Peg and GadgetSettings exist for
 * these tests, and their Describe methods declare the fields that the XML names. The fixture
 * points Resources at its own folder for the length of a test and puts the default back
 * afterwards.
 */
#include <unistd.h>

#include <fstream>

#include "platform/content/ContentCheck.h"
#include "platform/scene/Component.h"
#include "tests/support/BareSceneTest.h"

using testing::AllOf;
using testing::Contains;
using testing::ElementsAre;
using testing::HasSubstr;

namespace {

// The values leave gaps, so a name cannot be matched to a value by its position in the list.
enum class Shade { Light = 1, Dark = 4 };

struct Peg {
    void Describe(Fields& fields) {
        fields.Required("at", at);
        fields.Optional("shade", shade);
    }

    Ref<SceneObject> at;
    Shade shade = Shade::Light;
};

class Gadget : public Component {
public:
    void Describe(Fields& fields) override {
        fields.Optional("count", count);
        // This must follow the reading of count, as it judges the value just read.
        fields.Check(count >= 0, "count must not be negative");
        fields.Optional("tint", tint);
        fields.Optional("friends", friends);
        fields.Optional("peg", pegs);
        // A name is valid if some gadget defines it under the same label. The order in the file
        // does not matter: the checker test has a gadget wanting 'a' ahead of the one that defines
        // it.
        fields.Optional("wants", wants).Names("gadget id");
        fields.Optional("id", id).Defines("gadget id");
        fields.Optional("onTurn", onTurn);
        // Makes the method callable from XML as Gadget.Add, with a written argument or, without
        // one, the value the event is raised with.
        fields.Action("Add", &Gadget::Add);
    }
    void Add(int amount) { count += amount; }

    int count = 0;
    Color tint;
    std::vector<Ref<Gadget>> friends;
    std::vector<Peg> pegs;
    std::string wants;
    std::string id;
    Event<int> onTurn;
};

REGISTER_COMPONENT(Gadget);

class GadgetSettings : public Settings {
public:
    void Describe(Fields& fields) override { fields.Required("example", example); }

    Ref<Gadget> example;
};

REGISTER_SETTINGS(GadgetSettings);

class Content : public BareSceneTest {
protected:
    Content() { Resources::SetFolders({_folder / "content"}); }
    // Resources is shared by the whole program, so the default folder is restored before this one
    // is deleted.
    ~Content() override {
        Resources::SetFolders({Resources::DefaultFolder()});
        std::filesystem::remove_all(_folder);
    }

    void Write(const std::string& path, const std::string& xml) {
        // Resolving ".." first lets "../Secret" land beside the content folder, yet still inside
        // the folder that the destructor removes.
        const std::filesystem::path file = (_folder / "content" / (path + ".xml")).lexically_normal();
        std::filesystem::create_directories(file.parent_path());
        std::ofstream(file) << xml;
    }
    static Gadget& GadgetAt(std::string_view path) { return *Find(path)->Get<Gadget>(); }

private:
    // The process id keeps test programs running side by side out of each other's files.
    std::filesystem::path _folder = std::filesystem::temp_directory_path() / fmt::format("content-test-{}", getpid());
};

}  // namespace

TEST_F(Content, TemplatesNestWithParametersSlotsAndOverrides) {
    Write("Palette", R"(<Palette red="#FF0000"/>)");
    Write("Box", R"(<Template count="?" lid=""><Object><Gadget count="{count}"/>
                      <Object name="Lid" if="{lid}"/><Object name="Inside"><Slot/></Object></Object></Template>)");
    Write("Crate", R"(<Template n="1"><Use template="Box" count="{n*2+1}"><Slot/></Use></Template>)");
    // What stands inside a Use goes into the template's slot, here through Crate's slot into
    // Box's, so A and B end up under Inside and take its scale of 2.
    Load(R"(<Use template="Crate" name="Crate" n="3" position="4 5">
              <Gadget tint="red 0.5"/>
              <Set path="Inside" scale="2"/>
              <Repeat each="A, B" as="name" index="i"><Use template="Box" name="{name}" count="{i}" lid="true"/></Repeat>
            </Use>)");
    // With n = 3 the count is 3 * 2 + 1 = 7. Crate passes no lid, so Inside is its one child; the
    // repeat counts from 0, which gives B a count of 1.
    EXPECT_EQ(GadgetAt("Crate").count, 7);
    EXPECT_EQ(GadgetAt("Crate").tint, (Color{1, 0, 0, 0.5f}));
    EXPECT_EQ(Find("Crate")->ChildCount(), 1);
    EXPECT_EQ(GadgetAt("B").count, 1);
    EXPECT_EQ(Find("B/Lid")->Path(), "/Crate/Inside/B/Lid");
    EXPECT_EQ(Find("B/Lid")->WorldScale(), Vec3(2));
    EXPECT_EQ(Find("B/Lid")->Position(), Vec3(4, 5, 0));
}

TEST_F(Content, AClonesReferencesAndActionsFollowTheCopyOnlyInsideIt) {
    // The x in the raw string's delimiter is needed because the text itself contains a closing
    // bracket followed by a quote.
    Load(R"x(<Object name="Tree">
               <Gadget friends="Leaf, Outside" onTurn="Leaf:Gadget.Add; Outside:Gadget.Add(10); Leaf:SetActive(false)">
                 <peg at="Leaf" shade="Dark"/>
               </Gadget>
               <Object name="Leaf"><Gadget/></Object>
             </Object>
             <Object name="Outside"><Gadget/></Object>)x");
    const Ref<Gadget> copy = Clone(Find("Tree")->Get<Gadget>());
    Gadget& leaf = GadgetAt("Tree(Clone)/Leaf");
    EXPECT_THAT(copy->friends, ElementsAre(&leaf, &GadgetAt("Outside")));
    EXPECT_EQ(copy->pegs.at(0).at, &leaf.Object());
    EXPECT_EQ(EnumName(copy->pegs.at(0).shade), "Dark");

    // Clear leaves the actions written in the XML in place, so Raise still runs them. The copy's
    // leaf adds the raised 3, Outside adds its written 10, and the leaf is switched off last; the
    // original leaf stays at 0.
    copy->onTurn.Clear();
    copy->onTurn.Raise(3);
    EXPECT_EQ(leaf.count, 3);
    EXPECT_FALSE(leaf.Object().ActiveSelf());
    EXPECT_EQ(GadgetAt("Outside").count, 10);
    EXPECT_EQ(GadgetAt("Tree/Leaf").count, 0);
}

TEST_F(Content, ResourcesLoadOnceAndNeverFromOutsideTheFolder) {
    Write("Things/Cell", R"(<Template><Object><Gadget count="2"/></Object></Template>)");
    Write("Things/Tuning", R"(<GadgetSettings example="@Things/Cell"/>)");
    Write("../Secret", R"(<Template><Object/></Template>)");
    const auto all = Resources::LoadAll<GadgetSettings>("Things");
    ASSERT_EQ(all.size(), 1u);
    // The reference in the settings and a direct load give the very same object. It is a pattern
    // that does not run, and cloning puts a copy into the scene.
    EXPECT_EQ(all[0]->example, Resources::Load<Gadget>("Things/Cell"));
    EXPECT_FALSE(all[0]->example->IsRunning());
    EXPECT_EQ(Clone(all[0]->example)->Object().Path(), "/Cell(Clone)");

    // Find answers quietly with nothing when the resource is of another type. Load reports a
    // fault, even though the Secret file exists, because its path leaves the folder.
    EXPECT_FALSE(Resources::Find<SceneObject>("Things/Tuning"));
    EXPECT_FALSE(Resources::Load<SceneObject>("../Secret"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("missing resource '../Secret'")));
}

TEST_F(Content, TheCheckerNamesFileAndLineOfEachMistake) {
    // Each piece of XML is paired with a part of the message it must cause. The last is not
    // well-formed XML, so its empty text leaves just the file and line to be checked.
    const std::pair<std::string, std::string> mistakes[] = {
        {"<Gizmo/>", "unknown component 'Gizmo'"},
        {"<Gadget cuont='1'/>", "unknown field 'cuont'"},
        {"<Gadget count='1x'/>", "no whole number"},
        {"<Gadget count='-1'/>", "must not be negative"},
        {"<Gadget friends='Nobody'/>", "no object 'Nobody'"},
        {"<Gadget friends='Twin'/><Object name='Twin'/><Object name='Twin'/>", "equally near"},
        {"<Gadget><peg/></Gadget>", "'at' is required"},
        {"<Gadget><peg at='.' shade='Grey'/></Gadget>", "choose one of Light, Dark"},
        {"<Gadget onTurn='Gadget.Spin'/>", "unknown action 'Spin'"},
        {"<Gadget onTurn='Gadget.Add(many)'/>", "no whole number"},
        {"<Gadget id='a' wants='b'/>", "unknown gadget id 'b'"},
        {"<Use template='Nowhere'/>", "no such content file"},
        {"<Use template='Things/Bad'/>", "uses itself"},
        {"<Repeat count='nan'><Object/></Repeat>", "no whole number"},
        {"<Repeat count='{rows}'><Object/></Repeat>", "no whole number"},
        {"<Gadget count=1/>", ""}};
    for (const auto& [xml, message] : mistakes) {
        Write("Things/Good", "<Template><Object><Gadget wants='a'/><Gadget id='a'/></Object></Template>");
        Write("Things/Bad", "<Template>\n<Object>\n" + xml + "\n</Object></Template>");
        const std::vector<std::string> problems = ContentCheck::Problems("Lobby");
        EXPECT_THAT(problems, Contains(AllOf(HasSubstr("Things/Bad.xml:3: "), HasSubstr(message)))) << xml;
        EXPECT_THAT(problems, Not(Contains(HasSubstr("Good"))));
        TakeFaults();
    }
}
