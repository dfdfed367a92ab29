/*
 * Draws small lists without a window and checks their pixels, then checks how movement between two
 * lists is measured, how the texture cache picks, reuses and drops pictures, and what the SVG
 * reader refuses or reports. The drawing tests put their commands over a white square and count
 * exact pixels within it, so a gap, a double cover or a spill changes the count. The cache tests
 * show one picture per frame and follow the number of rasterisations.
 */
#include "platform/graphics/Renderer.h"

#include <gmock/gmock.h>

#include <cmath>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Sprite.h"
#include "platform/graphics/TextureCache.h"

namespace {

constexpr Pixel RED{255, 0, 0, 255}, BLUE{0, 0, 255, 255}, WHITE{255, 255, 255, 255};

Svg Picture(const std::string& body, const std::string& attributes = "") {
    return Svg("<svg width='40' height='40' " + attributes + ">" + body + "</svg>");
}

/// A white 720 by 1280 frame, where a canvas unit is a pixel, and a small y-up drawing area in its top left corner.
class Drawing : public testing::Test {
protected:
    Drawing() {
        // Turns y up: a height y in the area lands on row 100 - y of the frame. The matrix is
        // indexed by column first, so the shift stands in column 3.
        toScreen[1][1] = -1;
        toScreen[3][1] = 100;
        list.Begin({720, 1280});
        list.AddSprite(nullptr, area, toScreen, Color::White());
    }

    Bitmap Render() { return HeadlessRenderer().Render(list); }

    const Rect area{{0, 0}, {100, 100}};
    Mat4 toScreen{1};
    DrawList list;
};

TEST_F(Drawing, TrianglesThatShareEdgesCoverEachPixelOnce) {
    // Some edges run exactly through pixel centres, and the triangles wind both ways.
    const Vertex vertices[] = {{{50.5f, 50.5f}}, {{0, 0}},     {{50.5f, 0}}, {{100, 0}},
                               {{100, 50.5f}},   {{100, 100}}, {{0, 100}},   {{0, 33.3f}}};
    // The triangles fan out from vertex 0 and together fill the square. The edges from it to
    // vertices 2 and 4 run through pixel centres, where a careless rule would draw a pixel twice
    // or not at all.
    const int indices[] = {0, 1, 2, 0, 3, 2, 0, 3, 4, 0, 5, 4, 0, 5, 6, 0, 6, 7, 0, 1, 7};
    // Half black over white gives 128 where a pixel is covered once. Covered twice it would be
    // about 64, and missed it would stay 255.
    list.AddMesh(nullptr, vertices, indices, toScreen, {0, 0, 0, 0.5f});
    const Bitmap frame = Render();
    EXPECT_EQ(std::ranges::count(frame.pixels, Pixel{128, 128, 128, 255}), 100 * 100);
}

TEST_F(Drawing, WhiteOnWhiteShowsNoFringeAtAnySize) {
    const Sprite disc(Picture("<circle cx='20' cy='20' r='15' fill='#FFF'/>"));
    // The sizes show the picture shrunk, at about its own size and enlarged, with corners off the
    // pixel grid so that its edges are blended.
    for (const float size : {7.3f, 40.0f, 99.0f}) list.AddSprite(&disc, {{0.3f, 0.3f}, Vec2(size)}, toScreen, {});
    list.AddGlyph(*Glyph::Find(U'g', Typeface::Rounded), {30, 40}, 50, 3, toScreen, {});
    const Bitmap frame = Render();
    // A fringe would darken some pixels of the square; two steps below 253 and 255 are left for
    // rounding.
    EXPECT_EQ(std::ranges::count_if(frame.pixels, [](Pixel pixel) { return pixel.b >= 253; }), 100 * 100);
}

TEST_F(Drawing, SlicesKeepTheirBorderWhenStretchedAndClipped) {
    const Sprite frame(
        Picture("<rect width='40' height='40' fill='#F00'/>"
                "<rect x='6' y='4' width='24' height='20' fill='#00F'/>",
                "data-border='8 6 12 18'"));
    // The clip ends at x = 95, within the red right border, so the pixel at 95 must still show the
    // white beneath.
    list.pen.clip = {{0, 0}, {95, 100}};
    list.AddSliced(frame, area, toScreen, {});
    const Bitmap shown = Render();
    for (const glm::ivec2& red : {glm::ivec2{4, 50}, {50, 2}, {92, 50}, {50, 86}})
        EXPECT_EQ(shown.At(red.x, red.y), RED);
    // Unstretched, the red border is 6 pixels wide on the left and 4 high at the top, so (7, 5) is
    // already blue. Stretched with the picture to 100 pixels, it would be 15 wide there and this
    // pixel red.
    EXPECT_EQ(shown.At(7, 5), BLUE);
    EXPECT_EQ(shown.At(88, 82), BLUE);
    EXPECT_EQ(shown.At(95, 50), WHITE);
}

TEST_F(Drawing, TilesWrapRoundWithoutGaps) {
    const Sprite tile(Picture("<rect width='40' height='40' fill='#F00'/><rect width='20' height='40' fill='#00F'/>"));
    // With 2.5 tiles across 100 pixels, a tile is 40 wide. At x = 5 the place in the tile is 5 /
    // 40 - 0.25 = -0.125, which wraps to 0.875, in the red half; at x = 20 it is 0.25, in the blue
    // half.
    list.AddTiled(tile, area, toScreen, {}, {2.5f, 2.7f}, {-0.25f, 0.1f});
    const Bitmap shown = Render();
    for (const int x : {5, 40, 80}) EXPECT_EQ(shown.At(x, 50), RED) << x;
    for (const int x : {20, 60, 95}) EXPECT_EQ(shown.At(x, 50), BLUE) << x;
    // Red, blue and any blend of them have no green, while a gap would let the white through.
    EXPECT_EQ(std::ranges::count(shown.pixels, 0, &Pixel::g), 100 * 100);
}

TEST(DrawList, TellsHowFarACommandMovedSinceTheLastFrame) {
    // Both pictures are drawn from the same text, yet they count as different: going from one to
    // the other is an infinite distance.
    const Sprite one(Picture("")), other(Picture(""));
    const auto listed = [&](const Sprite& sprite, Rect rect, Color tint = {}) {
        DrawList list;
        list.Begin({720, 1280});
        list.AddSprite(&sprite, rect, Mat4(1), tint);
        return list;
    };
    const Vec2 middle{300, 300};
    const Rect small{middle - 20.0f, middle + 20.0f}, large{middle - 200.0f, middle + 200.0f};
    const struct {
        const char* name;
        DrawList before, after;
        float distance;
    } cases[] = {
        {"the same", listed(one, small), listed(one, small), 0},
        {"moved", listed(one, small), listed(one, {small.min + Vec2(3, 4), small.max + Vec2(3, 4)}), 5},
        {"recoloured", listed(one, small), listed(one, small, {1, 1, 1, 0.5f}), std::numeric_limits<float>::min()},
        {"another picture", listed(other, small), listed(one, small), std::numeric_limits<float>::infinity()},
        // Its corners move 10 pixels about its centre, which stays.
        {"a large thing grown", listed(one, large), listed(one, {large.min - 10.0f, large.max + 10.0f}),
         10 * std::sqrt(2.0f)},
        // As far, but a small thing's corners count by their share of a followed radius.
        {"a small thing grown", listed(one, small), listed(one, {small.min - 10.0f, small.max + 10.0f}),
         10 * std::sqrt(2.0f) * (30 * std::sqrt(2.0f) / DrawList::FOLLOWED_RADIUS)},
    };
    for (const auto& [name, before, after, distance] : cases) {
        EXPECT_FLOAT_EQ(after.Distance(after.Commands()[0], before, before.Commands()[0]), distance) << name;
    }
}

/// Shows a picture for one frame, and answers the width of the texture it got.
int Show(TextureCache& cache, const Sprite& sprite, float scale) {
    DrawList list;
    list.Begin({720, 1280});
    list.AddSprite(&sprite, {{0, 0}, sprite.Size() * scale}, Mat4(1), {});
    // The list holds one command, so the first is the picture's. Ending the frame afterwards makes
    // each call a frame of its own for the cache.
    const int width = cache.Find(list, list.Commands().at(0))->size.x;
    cache.EndFrame();
    return width;
}

TEST(TextureCache, APopInRasterisesOnceAndALargeShowingAgain) {
    TextureCache cache;
    const Sprite sprite(Picture(""));
    for (float scale = 0.05f; scale < 1.2f; scale += 0.01f) {
        // The texture is at least as wide as the picture is shown, so it is not blown up, and at
        // most 2.6 times as wide. Shown widths grow from 2 to about 47 pixels, more than one width
        // could serve within these limits, so the cache has to offer several from a single
        // rasterisation.
        EXPECT_THAT(Show(cache, sprite, scale) / (40 * scale), testing::AllOf(testing::Ge(1), testing::Le(2.6)));
    }
    EXPECT_EQ(cache.Rasterizations(), 1);
    EXPECT_THAT(Show(cache, sprite, 10), testing::AllOf(testing::Ge(400), testing::Le(800)));
    EXPECT_EQ(cache.Rasterizations(), 2);
}

/// While making do, as in a window's first frame at a new size, a picture held at another resolution is shown from that
/// one, and only a picture held at none is rasterised; the next frame rasterises each at its own.
TEST(TextureCache, MakesDoWithThePicturesItHolds) {
    TextureCache cache;
    const Sprite held(Picture("")), fresh(Picture(""));
    const int small = Show(cache, held, 1);
    cache.SetMakingDo(true);
    // At ten times its size the picture would need 400 pixels, but it gets the texture already
    // held.
    EXPECT_EQ(Show(cache, held, 10), small);
    EXPECT_TRUE(cache.MadeDo());
    EXPECT_EQ(cache.Rasterizations(), 1);
    cache.SetMakingDo(true);
    Show(cache, fresh, 10);
    // This picture was held at no resolution, so there was nothing to make do with and it had to
    // be rasterised.
    EXPECT_FALSE(cache.MadeDo());
    EXPECT_EQ(cache.Rasterizations(), 2);
    cache.SetMakingDo(false);
    EXPECT_GE(Show(cache, held, 10), 400);
    EXPECT_EQ(cache.Rasterizations(), 3);
}

TEST(TextureCache, DropsWhatWasUnusedForLongest) {
    const Sprite kept(Picture("")), first(Picture("")), second(Picture(""));
    constexpr std::size_t ROOM_FOR_TWO = 40'000;
    TextureCache cache(ROOM_FOR_TWO);
    // The picture shown in between is the most recently used when the third needs room, so the
    // first one has to go. Had the kept one been dropped, its last showing would be a fourth
    // rasterisation.
    for (const Sprite* sprite : {&kept, &first, &kept, &second, &kept}) Show(cache, *sprite, 1);
    EXPECT_EQ(cache.Rasterizations(), 3);
    EXPECT_LE(cache.Bytes(), ROOM_FOR_TWO);
}

TEST(TextureCache, CutsTheTwoHalvesOfATurnedQuadAlongTheSameEdge) {
    // The quad's diagonal crosses what shows; each half must end its side of it exactly where the other does, or a
    // seam of background opens along it.
    TextureCache::Texture texture{.visible = {{0.2f, 0.4f}, {0.7f, 0.9f}}};
    // Both halves contain the diagonal from corner 0 to corner 2, once as their last edge and once
    // as their first, so it is cut in opposite directions.
    const int halves[] = {0, 1, 2, 0, 2, 3};
    int seams = 0;
    for (int turn = 0; turn < 200; ++turn) {
        const float angle = 0.0123f * turn;
        const Vec2 x{std::cos(angle) * 97.3f, std::sin(angle) * 97.3f}, y{-x.y * 1.3f, x.x * 1.3f};
        const Vec2 origin{123.4f + 0.37f * turn, 56.7f - 0.11f * turn};
        std::vector<Vertex> quad;
        for (const Vec2& uv : {Vec2(0, 0), Vec2(1, 0), Vec2(1, 1), Vec2(0, 1)}) {
            quad.push_back({origin + x * uv.x + y * uv.y, uv});
        }
        std::vector<Vertex> first, second;
        std::vector<int> indices;
        texture.Cut(quad, std::span(halves).first(3), first, indices);
        texture.Cut(quad, std::span(halves).last(3), second, indices);
        const auto shared = std::ranges::count_if(first, [&](const Vertex& mine) {
            // Positions are compared exactly, without a tolerance, since even the smallest
            // difference may open a seam.
            return std::ranges::any_of(second, [&](const Vertex& theirs) { return theirs.position == mine.position; });
        });
        // The diagonal has equal texture coordinates and is visible from 0.4 to 0.7, so both its
        // cut ends must appear in each half.
        seams += shared < 2;
    }
    EXPECT_EQ(seams, 0);
}

TEST(Svg, RefusesImpossibleMeasures) {
    // In turn: a tag left open, another root, no height, a width in percent, borders of 3 + 3 in a
    // width of 4, and a pivot of one number.
    for (const char* text :
         {"<svg", "<g/>", "<svg width='4'/>", "<svg width='100%' height='4'/>",
          "<svg width='4' height='4' data-border='3 0 3 0'/>", "<svg width='4' height='4' data-pivot='1'/>"}) {
        EXPECT_THROW(Svg{text}, std::runtime_error) << text;
    }
}

TEST(Svg, ReportsWhatWouldBeDrawnWrongWithItsLine) {
    const Svg picture = Picture(
        "<linearGradient id='sky'/><rect fill='url(#sky)'/>\n"
        "<g><use/></g>\n"
        "<rect fill='url(#sea)'/>\n"
        "<rect clip-path='none'/>");
    std::vector<int> lines;
    for (const Svg::Problem& problem : picture.Check()) lines.push_back(problem.line);
    EXPECT_THAT(lines, testing::ElementsAre(2, 3, 4));
}

}  // namespace
