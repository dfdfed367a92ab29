/*
 * Queues three loads, one of a missing file and one whose callback throws, and checks that neither
 * keeps the last from arriving in its turn.
 */
#include "core/startup/LoadingManage.h"

#include "tests/support/GameTest.h"

namespace {

using LoadingManageTest = GameTest;
using testing::ElementsAre;
using testing::HasSubstr;

TEST_F(LoadingManageTest, LoadsComeInOrderFiveFramesApartWhateverGoesWrong) {
    WriteContent("Thing.xml", R"(<Template><Object name="Thing"/></Template>)");
    LaunchScene();
    std::vector<std::string> seen;
    const auto note = [&](Ref<SceneObject> original) { seen.push_back(original->Name()); };
    const Ref<LoadingManage> loader = LoadingManage::Instance();
    loader->AddLoading<SceneObject>("Nothing", note, [&] { seen.push_back("missing"); });
    loader->AddLoading<SceneObject>("Thing", [](Ref<SceneObject>) { throw std::runtime_error("careless caller"); });
    loader->AddLoading<SceneObject>("Thing", note);

    // Three loads five frames apart put the last near frame 15: it is absent after 14 and there
    // after 16. The throwing callback adds nothing to the list.
    RunFrames(14);
    EXPECT_THAT(seen, ElementsAre("missing"));
    RunFrames(2);
    EXPECT_THAT(seen, ElementsAre("missing", "Thing"));
    EXPECT_THAT(TakeFaults(), ElementsAre(HasSubstr("нет файла Nothing"), HasSubstr("careless caller")));
}

}  // namespace
