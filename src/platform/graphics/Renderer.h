#pragma once

#include <memory>

#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawList.h"

class TextureCache;
struct SDL_Window;

/// Shows draw lists in a real window, in step with the display where the driver can.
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
