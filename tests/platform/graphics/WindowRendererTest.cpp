#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <set>
#include <tuple>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Renderer.h"
#include "platform/graphics/Sprite.h"
#include "tests/support/TempFolder.h"

namespace {

constexpr int WIDTH = 120, HEIGHT = 160;

/// A hidden window on SDL's display in memory, drawn by its software renderer. The dummy display loads no graphics
/// driver, whose allocations the leak checker would take for leaks once the driver is unloaded.
class MemoryWindow {
public:
    MemoryWindow() {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "dummy");
        SDL_SetHint(SDL_HINT_RENDER_DRIVER, "software");
        if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return;
        window = SDL_CreateWindow("test", 0, 0, WIDTH, HEIGHT, 0);
    }
    MemoryWindow(const MemoryWindow&) = delete;
    MemoryWindow& operator=(const MemoryWindow&) = delete;
    ~MemoryWindow() {
        if (window) SDL_DestroyWindow(window);
        SDL_QuitSubSystem(SDL_INIT_VIDEO);
    }

    /// What the window shows now.
    Bitmap Shown() const {
        Bitmap shown(WIDTH, HEIGHT, {});
        SDL_Surface* surface = SDL_ConvertSurfaceFormat(SDL_GetWindowSurface(window), SDL_PIXELFORMAT_RGBA32, 0);
        for (int y = 0; y < HEIGHT; ++y) {
            const auto* row = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / 4;
            for (int x = 0; x < WIDTH; ++x) shown.At(x, y) = {row[x].r, row[x].g, row[x].b, 255};
        }
        SDL_FreeSurface(surface);
        return shown;
    }

    SDL_Window* window = nullptr;
};

/// A field that changes colour once, a light that blinks under the panel for a while before the panel goes, a tile with
/// a corner on it that goes for a while, a frame with a hole, a square that moves, appears and goes, an opaque panel
/// with a label that it passes under, a still translucent band over them, and snow over all. A list of another size
/// holds the same things, as far as they reach.
DrawList Frame(int step, Vec2 size = {WIDTH, HEIGHT}) {
    DrawList list;
    list.Begin(size);
    const Mat4 pixels(1);
    static const Sprite corner(Svg("<svg width='8' height='8'><rect width='8' height='8' fill='#8040b0'/></svg>"));
    static const Sprite frame(
        Svg("<svg width='112' height='152'><path fill-rule='evenodd' fill='#e0a030' "
            "d='M0 0H112V152H0Z M14 14H98V138H14Z'/></svg>"));
    static const Sprite panel(Svg("<svg width='64' height='64'><rect width='64' height='64' fill='#30a0c0'/></svg>"));
    list.AddSprite(nullptr, {{10, 10}, {110, 150}}, pixels, {0.2f, step < 14 ? 0.6f : 0.4f, 0.3f, 1});
    list.AddSprite(nullptr, {{60, 110}, {80, 130}}, pixels, {1, static_cast<float>(std::min(step, 12) % 5) / 4, 0, 1});
    list.AddSprite(nullptr, {{24, 24}, {84, 84}}, pixels, {0.3f, 0.3f, 0.6f, 1});
    if (step < 9 || step > 10) list.AddSprite(&corner, {{30, 30}, {38, 38}}, pixels, {1, 1, 1, 1});
    list.AddSprite(&frame, {{4, 4}, {116, 156}}, pixels, {1, 1, 1, 1});
    const Vec2 at{10.0f + static_cast<float>(step) * 9, 20.0f + static_cast<float>(step) * 13};
    if (step % 4 != 3) list.AddSprite(nullptr, {at, at + Vec2(30)}, pixels, {0.9f, 0.1f, 0.1f, 1});
    if (step < 13) {
        list.AddSprite(&panel, {{40, 84}, {104, 148}}, pixels, {1, 1, 1, 1});
        list.AddSprite(nullptr, {{50, 94}, {80, 104}}, pixels, {0.95f, 0.95f, 0.2f, 1});
    }
    list.AddSprite(nullptr, {{0, 60}, {120, 100}}, pixels, {1, 1, 1, 0.5f});
    list.AddSprite(nullptr, {{20, 70}, {60, 90}}, pixels, {0.1f, 0.1f, 0.8f, 0.75f});
    // Snow: more flakes than are weighed one by one, falling at different speeds.
    for (int flake = 0; flake < 40; ++flake) {
        const Vec2 from{static_cast<float>(flake * 37 % WIDTH),
                        static_cast<float>((flake * 53 + step * (2 + flake % 3)) % HEIGHT)};
        list.AddSprite(nullptr, {from, from + Vec2(3)}, pixels, {1, 1, 1, 0.9f});
    }
    return list;
}

/// The pixels of `shown` that lie outside the colours within two pixels of the same place in `expected`. The software
/// renderer samples the nearest texel of a picture cut to a damaged area, and a whole one between texels, so their
/// edges may differ; what was left behind or never drawn does not pass.
int Unlike(const Bitmap& shown, const Bitmap& expected) {
    constexpr int ROUNDING = 2, NEAR = 2;
    int unlike = 0;
    for (int y = 0; y < shown.height; ++y) {
        for (int x = 0; x < shown.width; ++x) {
            const Pixel pixel = shown.At(x, y);
            Pixel low{255, 255, 255, 255}, high{0, 0, 0, 0};
            for (int near = std::max(y - NEAR, 0); near <= std::min(y + NEAR, shown.height - 1); ++near) {
                for (int across = std::max(x - NEAR, 0); across <= std::min(x + NEAR, shown.width - 1); ++across) {
                    const Pixel around = expected.At(across, near);
                    low = {std::min(low.r, around.r), std::min(low.g, around.g), std::min(low.b, around.b), 255};
                    high = {std::max(high.r, around.r), std::max(high.g, around.g), std::max(high.b, around.b), 255};
                }
            }
            const auto outside = [](int value, int least, int most) {
                return value < least - ROUNDING || value > most + ROUNDING;
            };
            unlike +=
                outside(pixel.r, low.r, high.r) || outside(pixel.g, low.g, high.g) || outside(pixel.b, low.b, high.b);
        }
    }
    return unlike;
}

/// What changes is drawn again only where it changed, over what is kept of the last frame, in the window itself or
/// in a texture of the renderer's: after every frame the window shows what drawing the whole list afresh shows, with
/// no trace of where things were.
class WindowRendererTest : public testing::TestWithParam<bool> {};

TEST_P(WindowRendererTest, ShowsTheWholeListAfterEveryChange) {
    const MemoryWindow display;
    if (!display.window) GTEST_SKIP() << "no display in memory: " << SDL_GetError();
    WindowRenderer renderer(display.window, GetParam());
    HeadlessRenderer headless;
    // The renderer draws into the window only once it has seen it keep its picture, some frames into the run.
    for (int warm = 0; warm < 60; ++warm) renderer.Present(Frame(warm % 2));
    for (int step = 0; step < 16; ++step) {
        const DrawList list = Frame(step);
        renderer.Present(list);
        const Bitmap expected = headless.Render(list), shown = display.Shown();
        EXPECT_EQ(Unlike(shown, expected), 0) << "step " << step;
    }
}

/// A square that darts about behind a wall of opaque tiles is no movement that more frames would show; one that creeps
/// in front of the wall is.
TEST(WindowRenderer, CountsOnlyTheMovementThatShows) {
    const MemoryWindow display;
    if (!display.window) GTEST_SKIP() << "no display in memory: " << SDL_GetError();
    static const Sprite tile(Svg("<svg width='30' height='30'><rect width='30' height='30' fill='#806040'/></svg>"));
    WindowRenderer renderer(display.window);
    float moved = 0;
    for (int step = 0; step < 4; ++step) {
        DrawList list;
        list.Begin({WIDTH, HEIGHT});
        const Mat4 pixels(1);
        const Vec2 behind{10.0f + static_cast<float>(step % 2) * 40, 20.0f + static_cast<float>(step % 2) * 50};
        const Vec2 before{50.0f + static_cast<float>(step) * 2, 60.0f};
        list.AddSprite(nullptr, {behind, behind + Vec2(20)}, pixels, {0.9f, 0.1f, 0.1f, 1});
        list.AddTiled(tile, {{0, 0}, {WIDTH, HEIGHT}}, pixels, {1, 1, 1, 1}, {3, 4});
        list.AddSprite(nullptr, {before, before + Vec2(10)}, pixels, {0.1f, 0.1f, 0.9f, 1});
        moved = renderer.Present(list);
    }
    EXPECT_FLOAT_EQ(moved, 2);
}

/// The dummy display saves each frame it is given into the working folder while this is set.
class SavedFrames {
public:
    SavedFrames() : _was(std::filesystem::current_path()) {
        std::filesystem::current_path(_folder.Path());
        setenv("SDL_VIDEO_DUMMY_SAVE_FRAMES", "1", 1);
    }
    SavedFrames(const SavedFrames&) = delete;
    SavedFrames& operator=(const SavedFrames&) = delete;
    ~SavedFrames() {
        unsetenv("SDL_VIDEO_DUMMY_SAVE_FRAMES");
        std::filesystem::current_path(_was);
    }

    /// Each saved frame, in the order they were presented.
    std::vector<Bitmap> Frames() const {
        std::vector<std::filesystem::path> files;
        for (const auto& entry : std::filesystem::directory_iterator(_folder.Path())) files.push_back(entry.path());
        std::sort(files.begin(), files.end());
        std::vector<Bitmap> frames;
        for (const auto& file : files) {
            SDL_Surface* loaded = SDL_LoadBMP(file.c_str());
            SDL_Surface* surface = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            Bitmap& frame = frames.emplace_back(surface->w, surface->h);
            for (int y = 0; y < surface->h; ++y) {
                const auto* row = static_cast<const Pixel*>(surface->pixels) + y * surface->pitch / 4;
                for (int x = 0; x < surface->w; ++x) frame.At(x, y) = {row[x].r, row[x].g, row[x].b, 255};
            }
            SDL_FreeSurface(surface);
            SDL_FreeSurface(loaded);
        }
        return frames;
    }

    /// How many colours each saved frame holds, in the order they were presented.
    std::vector<std::size_t> Colours() const {
        std::vector<std::size_t> colours;
        for (const Bitmap& frame : Frames()) {
            std::set<std::tuple<Uint8, Uint8, Uint8>> seen;
            for (const Pixel& pixel : frame.pixels) seen.insert({pixel.r, pixel.g, pixel.b});
            colours.push_back(seen.size());
        }
        return colours;
    }

private:
    TempFolder _folder;
    std::filesystem::path _was;
};

/// Every frame that reaches the window shows the list, whatever the renderer has to find out about the window:
/// from the first frame, and while the window changes its size many times over.
TEST_P(WindowRendererTest, PresentsNoBlankFrame) {
    const MemoryWindow display;
    if (!display.window) GTEST_SKIP() << "no display in memory: " << SDL_GetError();
    const SavedFrames saved;
    WindowRenderer renderer(display.window, GetParam());
    for (int step = 0; step < 80; ++step) {
        if (step >= 40 && step % 2 == 0) SDL_SetWindowSize(display.window, WIDTH - step % 20, HEIGHT - step % 14);
        renderer.Present(Frame(step % 16));
    }
    const std::vector<std::size_t> colours = saved.Colours();
    ASSERT_GE(colours.size(), 80U);
    for (std::size_t frame = 0; frame < colours.size(); ++frame) EXPECT_GT(colours[frame], 3U) << "frame " << frame;
}

/// After a change of size, every buffer that the driver presents is new, as many as it cycles through, and each must be
/// drawn whole before only what changes is drawn into it. The window here stands for such a driver: after each of its
/// first presents at a new size, what it holds is lost. Every frame presented shows its whole list all the same, and
/// once the size has held still for long enough, frames are drawn into the window again.
TEST_P(WindowRendererTest, ShowsTheWholeListAfterEveryResize) {
    const MemoryWindow display;
    if (!display.window) GTEST_SKIP() << "no display in memory: " << SDL_GetError();
    WindowRenderer renderer(display.window, GetParam());
    for (int warm = 0; warm < 60; ++warm) renderer.Present(Frame(warm % 2));
    const SavedFrames saved;
    constexpr int NEW_BUFFERS = 3;
    const glm::ivec2 sizes[] = {{WIDTH + 40, HEIGHT + 30}, {WIDTH - 30, HEIGHT},    {WIDTH, HEIGHT - 50},
                                {WIDTH + 7, HEIGHT + 3},   {WIDTH * 2, HEIGHT * 2}, {WIDTH, HEIGHT}};
    std::vector<DrawList> presented;
    int step = 0;
    for (const glm::ivec2& size : sizes) {
        SDL_SetWindowSize(display.window, size.x, size.y);
        // The last size holds still until the window has been asked again whether it keeps its picture.
        const int frames = size == sizes[std::size(sizes) - 1] ? 50 : 6;
        for (int frame = 0; frame < frames; ++frame) {
            DrawList list = Frame(step++ % 16, Vec2(size));
            renderer.Present(list);
            if (renderer.LastFrame().drawCalls > 0) presented.push_back(std::move(list));
            if (frame < NEW_BUFFERS) SDL_FillRect(SDL_GetWindowSurface(display.window), nullptr, 0);
        }
    }
    // Drawn into the window, the last frame is no copy of a whole one.
    if (GetParam()) {
        EXPECT_LT(renderer.LastFrame().coveredPixels, WIDTH * HEIGHT);
    }
    const std::vector<Bitmap> frames = saved.Frames();
    ASSERT_EQ(frames.size(), presented.size());
    HeadlessRenderer headless;
    for (std::size_t frame = 0; frame < frames.size(); ++frame) {
        const Bitmap expected = headless.Render(presented[frame]);
        ASSERT_EQ(frames[frame].width, expected.width) << "frame " << frame;
        // At a new size a picture may be averaged down from one rasterised larger, or come from one of another size
        // for a frame, and so differ at an edge where it is cut to a damaged area: by a row of pixels at most. What
        // was never drawn does not pass.
        EXPECT_LE(Unlike(frames[frame], expected), expected.width)
            << "frame " << frame << " at " << expected.width << "x" << expected.height;
    }
}

/// Things that move, come and go behind a wall of opaque tiles, as a room does behind a page, change nothing that the
/// window shows, so once the wall is up no frame is presented.
TEST_P(WindowRendererTest, PresentsNothingWhereAllThatChangesIsHidden) {
    const MemoryWindow display;
    if (!display.window) GTEST_SKIP() << "no display in memory: " << SDL_GetError();
    static const Sprite tile(Svg("<svg width='30' height='30'><rect width='30' height='30' fill='#806040'/></svg>"));
    WindowRenderer renderer(display.window, GetParam());
    const auto frame = [&](int step) {
        DrawList list;
        list.Begin({WIDTH, HEIGHT});
        const Mat4 pixels(1);
        for (int flake = 0; flake < step % 3; ++flake) {
            const Vec2 at{static_cast<float>(flake * 30 + step), static_cast<float>(step * 7 % HEIGHT)};
            list.AddSprite(nullptr, {at, at + Vec2(4)}, pixels, {1, 1, 1, 0.9f});
        }
        const Vec2 behind{10.0f + static_cast<float>(step % 7) * 9, 20.0f + static_cast<float>(step % 5) * 11};
        list.AddSprite(nullptr, {behind, behind + Vec2(20)}, pixels, {0.9f, 0.1f, 0.1f, 1});
        list.AddSprite(&tile, {{0, 120}, {WIDTH, 140}}, pixels, {1, 1, 1, 1});
        list.AddTiled(tile, {{0, 0}, {WIDTH, HEIGHT}}, pixels, {1, 1, 1, 1}, {4, 6});
        return list;
    };
    // Long enough for the renderer to have found out whether the window keeps its picture.
    for (int step = 0; step < 60; ++step) renderer.Present(Frame(step % 2));
    renderer.Present(frame(0));
    const SavedFrames saved;
    for (int step = 1; step < 40; ++step) EXPECT_EQ(renderer.Present(frame(step)), 0) << "step " << step;
    EXPECT_EQ(saved.Colours().size(), 0U);
}

INSTANTIATE_TEST_SUITE_P(Window, WindowRendererTest, testing::Values(true, false),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "IntoTheWindow" : "IntoATexture";
                         });

}  // namespace
