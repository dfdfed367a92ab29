#pragma once

#include <SDL_rect.h>

#include <vector>

#include "platform/scene/Math.h"

/// An area of the window to draw again, and the lowest place in the list of what changed there.
struct Damaged {
    SDL_Rect area;
    int lowest;
};

/// Rectangles of whole window pixels, as the areas of a frame that are drawn again.
namespace regions {

/// The pixels of a rectangle of the list, drawn `zoom` window pixels to one of its own, to the nearest whole pixels.
SDL_Rect WholePixels(const Rect& rect, Vec2 zoom);
long Area(const SDL_Rect& rect);
bool Contains(const SDL_Rect& outer, const SDL_Rect& inner);
/// Adds what is left of a rectangle round a part of it, above, below, to the left and to the right.
void AddRest(const SDL_Rect& whole, const SDL_Rect& part, std::vector<SDL_Rect>& into);

/// Each damaged area costs a cut of every command that reaches into it, and of its copies of the kept layers, so those
/// that overlap, and then those that grow least by it, are merged, down to a few. What they cover stays covered.
void Merge(std::vector<Damaged>& parts);
/// Cuts areas that overlap apart, so that no pixel is drawn twice in a frame. What they cover stays covered.
void Separate(std::vector<Damaged>& parts);

}  // namespace regions
