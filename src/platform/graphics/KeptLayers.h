#pragma once

#include <SDL.h>

#include <memory>
#include <span>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/Regions.h"

class DriverBatch;
class Occlusion;

/// The list being presented, as the kept layers draw it: `zoom` window pixels to a pixel of the list, where each
/// command may draw, and what hides what.
struct Presenting {
    const DrawList& list;
    Vec2 zoom;
    std::span<const SDL_Rect> reaches;
    Occlusion& occlusion;
};

/// What the window's renderer keeps from frame to frame, each in a texture as large as the window: the last frame,
/// where the window does not keep it; the bottom of the list, up to the place where that saves most; and the still top
/// of the list. Each is drawn again only where what it holds changed, and the frame only where anything did.
class KeptLayers {
public:
    KeptLayers(SDL_Renderer* renderer, DriverBatch& batch) : _renderer(renderer), _batch(batch) {}

    glm::ivec2 Pixels() const { return _pixels; }
    /// Makes the layers anew, empty, for a window of `pixels`, drawn straight into where `intoWindow`.
    void Resize(glm::ivec2 pixels, bool intoWindow);
    /// The next frame has them made anew, as after a change of the window's size.
    void Forget() { _pixels = {}; }
    /// Whether the last frame is kept, so that only what changes need be drawn.
    bool KeepsLastFrame() const { return _intoWindow || _frame; }
    /// The texture that holds the last frame, or null where the window does.
    SDL_Texture* Frame() const { return _frame.get(); }

    /// How many commands the kept bottom holds.
    int Bottom() const { return _underCount; }
    /// Says where in this list the commands that the kept bottom holds end, when some came or went below; 0 lets it go.
    void SetBottom(int count) { _underCount = count; }
    /// Lets the kept top go where anything changed within it; `highest` is the highest place of what changed.
    void DropTopIfChanged(int highest, int count) {
        if (highest >= count - _overCount) _overCount = 0;
    }
    /// Moves the kept bottom to the place where it saves most, once the frames since that place became the better one
    /// would have saved more there than drawing the whole bottom again costs. `seen` is what changed in sight.
    void KeepBestBottom(const Presenting& frame, const std::vector<Damaged>& seen);
    /// Keeps the commands above the highest change, once it has stayed below a new place for a few frames.
    void FollowStillTop(const Presenting& frame, int highest);
    /// Adds to `below` what changed within the kept bottom and shows in this frame. What changed there unseen is kept
    /// as stale, to be drawn again once the frame shows it.
    void SortOutBottom(const Presenting& frame, const std::vector<Damaged>& damage, std::vector<Damaged>& below);
    /// Draws the kept bottom again where what it holds changed.
    void RepaintBottom(const Presenting& frame, const std::vector<Damaged>& damage);
    /// Draws the frame again where it changed, into the window where that keeps its picture and else into `Frame`.
    /// What lies under the kept bottom is copied from it, and what lies over the highest change from the kept top
    /// where that costs less than drawing it.
    void Repaint(const Presenting& frame, const std::vector<Damaged>& damage);
    /// Copies the kept frame into the window, if it is kept apart from it.
    void ShowFrame();

private:
    /// An area to draw again, and the commands from `first` up to `end` that are drawn there.
    struct Part {
        SDL_Rect area;
        int first, end;
    };

    /// What a part is drawn over where no command hides the whole of it.
    enum class Base { Nothing, Background, KeptBottom };

    using Texture = std::unique_ptr<SDL_Texture, decltype(&SDL_DestroyTexture)>;

    /// Draws the commands again in each part. The parts lie apart, so that what a command draws in all of them goes
    /// to the driver in one batch.
    void Paint(const Presenting& frame, std::vector<Part>& parts, Base base);
    /// Draws the kept bottom again where it is out of date and the frame's parts are about to show it.
    void FreshenBottom(const Presenting& frame);
    /// Whether the kept top's commands would cover the area more than a copy of it does.
    bool IsTopWorthCopying(const Presenting& frame, const SDL_Rect& area) const;
    SDL_Rect Window() const { return {0, 0, _pixels.x, _pixels.y}; }

    SDL_Renderer* _renderer;
    DriverBatch& _batch;
    glm::ivec2 _pixels{0};
    bool _intoWindow = false;
    /// The last frame, kept so that only what changes in it is drawn again; null where the window keeps it, or when
    /// the driver cannot keep one.
    Texture _frame{nullptr, SDL_DestroyTexture};
    /// The first `_underCount` commands of the list, drawn over the background, and kept while they hold still.
    Texture _under{nullptr, SDL_DestroyTexture};
    int _underCount = 0;
    /// Where the kept bottom is out of date: what changed there lay hidden in the frame.
    std::vector<Damaged> _staleBottom;
    /// What a bottom at each place would save in this frame, and what moving it to the best of them would have saved
    /// in the frames since that became better than where it is.
    std::vector<long> _saves;
    double _bottomGain = 0;
    /// The last `_overCount` commands of the list, drawn over nothing, and kept while they hold still; the number that
    /// has held still for `_overFrames`.
    Texture _over{nullptr, SDL_DestroyTexture};
    int _overCount = 0;
    int _overCommands = 0, _overFrames = 0;
    /// Working space.
    std::vector<Part> _parts, _bottomParts;
    std::vector<Damaged> _changed, _shown, _fresh, _still;
    std::vector<SDL_Rect> _bare, _fromOver, _rest;
};
