#pragma once

#include <SDL.h>

#include <optional>

#include "platform/scene/Math.h"

/// Finds out whether what is presented stays in the window's buffer, as where the driver copies it out instead of
/// swapping buffers, so that the next frame can be drawn over it. Two frames in a row mark the window's corner pixel a
/// shade apart, and the second is read back once it is presented: a driver that swaps between two or more buffers holds
/// something else there. Only a window whose size has held still is read back, since a driver may fail reading one
/// that is being resized. A window of a new size is asked again: its buffers are all new, and a driver may present
/// them otherwise than before, as one that flips a full-screen window's buffers instead of copying them out.
class WindowProbe {
public:
    /// Unless `mayDrawIntoWindow`, the window is never asked and taken not to keep its picture.
    explicit WindowProbe(bool mayDrawIntoWindow) : _mayAsk(mayDrawIntoWindow) {}

    /// Whether the window is known to keep what was presented at `pixels`; until that is found out, it is taken not to.
    bool WindowKeeps(glm::ivec2 pixels) const { return pixels == _pixels && _windowKeeps.value_or(false); }
    /// Called just before each present of a window of `pixels`; answers whether to `Read` after it. Counts its marks
    /// as draw calls.
    bool Mark(SDL_Renderer* renderer, glm::ivec2 pixels, int& drawCalls);
    /// Reads back the corner that `Mark` marked last, once it is presented.
    void Read(SDL_Renderer* renderer);

private:
    bool _mayAsk;
    std::optional<bool> _windowKeeps;
    glm::ivec2 _pixels{0};
    int _stillFrames = 0;
};
