#include "platform/content/Resources.h"
#include "platform/device/Installation.h"
#include "tests/support/TempFolder.h"

namespace {

namespace fs = std::filesystem;

/// A checkout with a game installed inside it: the installed program must not take the checkout's content.
TEST(ContentFolder, AnInstalledProgramKeepsToItsOwnAndABuiltOneFindsTheCheckouts) {
    const TempFolder root;
    const fs::path installed = (root / "checkout/prefix/bin" / Installation::CONTENT_FROM_PROGRAM).lexically_normal();
    root.Write("checkout/content/Palette.xml", "<Palette/>");
    root.Write(fs::relative(installed / "Palette.xml", root.Path()), "<Palette/>");
    fs::create_directories(root / "checkout/empty/bin" / Installation::CONTENT_FROM_PROGRAM);

    const std::pair<std::string, fs::path> cases[] = {
        {"checkout/prefix/bin/verdalune", installed},
        {"checkout/build/verdalune", root / "checkout/content"},
        {"checkout/build/dev/verdalune", root / "checkout/content"},
        // A content folder with nothing in it is no installation.
        {"checkout/empty/bin/verdalune", root / "checkout/content"},
        {"elsewhere/bin/verdalune", "content"},
    };
    for (const auto& [program, content] : cases) {
        EXPECT_EQ(Resources::ContentFolderOf(root / program), content) << program;
    }
}

}  // namespace
