#pragma once

#include <memory>

#include "platform/graphics/Bitmap.h"

class DrawList;
class TextureCache;
struct SDL_Window;

/// Shows draw lists in a real window, in step with the display where the driver can.
class WindowRenderer {
public:
    /// Throws `std::runtime_error` when the window cannot be drawn to. Destroy the renderer before the window.
    explicit WindowRenderer(SDL_Window* window);
    ~WindowRenderer();

    /// Draws the list stretched over the whole window and presents it.
    void Present(const DrawList& list);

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
};
