/*
 * `Mark` counts the frames of one size and paints the corner on the 30th and 31st; `Read` then
 * settles the answer, which stands until the size changes.
 */
#include "platform/graphics/WindowProbe.h"

#include "platform/graphics/Renderer.h"

namespace {

/// How many frames the window's size holds still before it is read back, and the two shades of its corner then.
constexpr int PROBE_AFTER_FRAMES = 30;
constexpr Pixel PROBE_SHADES[] = {BACKGROUND, {BACKGROUND.r, BACKGROUND.g - 1, BACKGROUND.b, 0xFF}};

}  // namespace

bool WindowProbe::Mark(SDL_Renderer* renderer, glm::ivec2 pixels, int& drawCalls) {
    if (!_mayAsk) return false;
    if (pixels != _pixels) {
        _pixels = pixels;
        _stillFrames = 0;
        _windowKeeps.reset();
    }
    if (_windowKeeps) return false;
    // Runs from below 0 up to 1. `Read` must follow a true answer, as its result is what stops the
    // marks before they run past the two shades.
    const int mark = ++_stillFrames - PROBE_AFTER_FRAMES;
    if (mark < 0) return false;
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer, PROBE_SHADES[mark].r, PROBE_SHADES[mark].g, PROBE_SHADES[mark].b, 255);
    SDL_RenderDrawPoint(renderer, 0, 0);
    ++drawCalls;
    return mark == 1;
}

void WindowProbe::Read(SDL_Renderer* renderer) {
    Pixel kept{};
    const SDL_Rect corner{0, 0, 1, 1};
    const Pixel& marked = PROBE_SHADES[1];
    const bool read = SDL_RenderReadPixels(renderer, &corner, SDL_PIXELFORMAT_RGBA32, &kept, 4) == 0;
    // A failed read also settles it, as a window that does not keep its picture.
    _windowKeeps = read && kept.r == marked.r && kept.g == marked.g && kept.b == marked.b;
}
