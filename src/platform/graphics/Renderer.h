#pragma once

#include <memory>

#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawList.h"

class TextureCache;
struct SDL_Window;

/// What shows where nothing is drawn.
constexpr Pixel BACKGROUND{0xFF, 0xF6, 0xE5, 0xFF};

/// Shows draw lists in a real window, in step with the display where the driver can.
///
/// Each `Present` is a short pipeline of parts, each in files of its own:
/// - `ListChanges` takes this list and the last, and gives the damaged areas of what moved, changed, came or went, and
///   how far what moved did.
/// - `Occlusion` takes the list and its pictures' opaque and clear rectangles, and gives what hides each area and where
///   a command draws nothing; with it, the parts of the damage that show.
/// - `KeptLayers` takes those, and keeps the bottom, the still top and the last frame in textures: it draws each
///   again only where what it holds changed, and the frame where anything that shows did.
/// - `regions` takes rectangles, and merges them into a few that lie apart, covering what they covered.
/// - `DriverBatch` takes each command's mesh and the areas it is drawn in, cuts it to them with `PolygonClipper`, and
///   gives the driver a batch for each run of commands that share a picture and a blend.
/// - `WindowProbe` finds out at each size of the window whether it keeps what was presented, so that frames can be
///   drawn into it.
class WindowRenderer {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn to. Destroy the renderer before the window.
    /// Where the window keeps what was presented, each frame is drawn into it over the last, unless
    /// `mayDrawIntoWindow` is false: then the last frame is kept in a texture and copied to the window whole.
    explicit WindowRenderer(SDL_Window* window, bool mayDrawIntoWindow = true);
    ~WindowRenderer();

    /// What the last `Present` asked of the graphics driver.
    struct FrameCost {
        int drawCalls = 0;
        /// The area of the triangles drawn, within their clips, in window pixels.
        double coveredPixels = 0;
    };

    /// Draws the list stretched over the whole window and presents it, unless it shows the same as the last one.
    /// Commands at the bottom and the top of the list that stay the same from frame to frame are drawn once into
    /// textures that stand in for them. Answers how far anything moved since the last frame, in the list's pixels:
    /// 0 when nothing changed and infinite when what is shown changed more than by moving.
    float Present(const DrawList& list);
    /// The next `Present` draws and presents even the same list: the window's content was lost.
    void Redraw();
    const FrameCost& LastFrame() const;
    /// What the window shows since the last `Present`, read back from the graphics driver: slow, for checks.
    Bitmap Shown() const;

private:
    struct Backend;
    std::unique_ptr<Backend> _backend;
};

/// Draws lists into memory with the same filtering and blending as the window. Needs no display.
class HeadlessRenderer {
public:
    HeadlessRenderer();
    ~HeadlessRenderer();

    /// An opaque picture of the list's size; `Bitmap::SavePng` writes it.
    Bitmap Render(const DrawList& list);

private:
    std::unique_ptr<TextureCache> _textures;
    std::vector<Vertex> _vertices;
    std::vector<int> _indices;
};
