/*
 * Renders an Image in the middle of the window and compares a coarse grid of letters read from the
 * bitmap with the expected one, for modes, fills and an override sprite. The fixture's constructor
 * writes the Flag sprite, so it exists before a scene asks for it.
 */
#include "platform/widgets/Image.h"

#include "platform/graphics/Renderer.h"
#include "tests/platform/widgets/WidgetTest.h"

namespace {

class ImageTest : public WidgetTest {
protected:
    /// A picture twice as wide as high: red on the left half, green on the right.
    ImageTest() {
        WriteContent("Flag.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="80" height="40" viewBox="0 0 80 40">
            <rect width="40" height="40" fill="#FF0000"/><rect x="40" width="40" height="40" fill="#00FF00"/></svg>)");
    }

    /// The square of 200 units in the middle as four rows of four letters: red, green, white, or a dot for nothing.
    std::string Picture() {
        const Bitmap screen = HeadlessRenderer().Render(Game().App().Draw());
        std::string picture;
        for (int y : {80, 30, -30, -80}) {
            for (int x : {-70, -20, 20, 70}) {
                const Pixel pixel = screen.At(360 + x, 640 - y);
                // The corner pixel lies outside the square and stands for the background. It is
                // compared first, so that an empty spot is not taken for a colour.
                picture += pixel == screen.At(0, 0) ? '.' : pixel.g < 128 ? 'r' : pixel.r < 128 ? 'g' : 'w';
            }
            picture += ' ';
        }
        return picture;
    }
};

TEST_F(ImageTest, ModesAndFillsShowTheRightPartOfThePicture) {
    // Contain makes the flag 200 by 100, so only the rows at 30 and -30 meet it. Tiles 80 wide
    // start at the left edge: the samples lie 30, 80, 120 and 170 from it, which is 30, 0, 40 and
    // 10 into a tile, hence "rrgr".
    for (const auto& [attributes, expected] : std::initializer_list<std::pair<std::string, const char*>>{
             {"", ".... .... .... .... "},
             {"color='#00FF00' fill='Up' amount='0.25'", ".... .... .... gggg "},
             {"sprite='Flag' mode='Contain'", ".... rrgg rrgg .... "},
             {"sprite='Flag' mode='Cover' fill='Down' amount='0.5'", "rrgg rrgg .... .... "},
             {"sprite='Flag' mode='Tile'", "rrgr rrgr rrgr rrgr "},
             {"sprite='Flag' fill='Right' amount='0.5'", "rr.. rr.. rr.. rr.. "},
             {"sprite='Flag' fill='Left' amount='0.75'", ".rgg .rgg .rgg .rgg "},
             {"sprite='Flag' fill='Clockwise' amount='0.75'", "..gg ..gg rrgg rrgg "},
             {"sprite='Flag' fill='Anticlockwise' amount='0.125'", "rr.. .r.. .... .... "},
         }) {
        Show("<Object size='200'><Image " + attributes + "/></Object>");
        EXPECT_EQ(Picture(), expected) << attributes;
        Quit();
    }
}

TEST_F(ImageTest, AnOverridePictureIsShownUntilItIsTakenAway) {
    Show("<Object size='200'><Image color='#FFFFFF'/></Object>");
    Get<Image>()->SetOverrideSprite(Resources::Load<Sprite>("Flag"));
    // With no mode given, the flag is stretched over the whole square, so all four rows show it.
    EXPECT_EQ(Picture(), "rrgg rrgg rrgg rrgg ");
    Get<Image>()->SetOverrideSprite(nullptr);
    EXPECT_EQ(Picture(), "wwww wwww wwww wwww ");
}

}  // namespace
