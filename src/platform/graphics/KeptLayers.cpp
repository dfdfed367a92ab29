/*
 * Redraws damaged areas from three sources in order: a copy of the kept bottom, the commands in
 * between, and a copy of the kept top where that pays. `_underCount` and `_overCount` say how much
 * of the list the two textures stand for, 0 being nothing, and a newly painted layer gets its
 * count only after `Paint` is done. Painting a layer leaves the render target on its texture,
 * until `ShowFrame` returns to the window.
 */
#include "platform/graphics/KeptLayers.h"

#include <algorithm>
#include <limits>

#include "platform/graphics/DriverBatch.h"
#include "platform/graphics/Occlusion.h"
#include "platform/graphics/Renderer.h"

namespace {

/// How many frames the top of the list holds still before it is kept.
constexpr int STEADY_FRAMES = 3;
/// How many times over the kept top of the list must cover a damaged area for one copy of it to cost less.
constexpr double TOP_WORTH_KEEPING = 1.5;

}  // namespace

void KeptLayers::Resize(glm::ivec2 pixels, bool intoWindow) {
    _frame.reset();
    _under.reset();
    _over.reset();
    const auto target = [&] {
        return SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, pixels.x, pixels.y);
    };
    if (!intoWindow) _frame.reset(target());
    if (intoWindow || _frame) {
        _under.reset(target());
        _over.reset(target());
    }
    // Its colours are already times their cover; a driver that cannot blend so keeps no top.
    const SDL_BlendMode overNothing =
        SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD,
                                   SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
    if (_over && SDL_SetTextureBlendMode(_over.get(), overNothing) != 0) _over.reset();
    for (SDL_Texture* kept : {_frame.get(), _under.get()}) {
        if (kept) SDL_SetTextureBlendMode(kept, SDL_BLENDMODE_NONE);
    }
    _underCount = _overCount = 0;
    _pixels = pixels;
    _intoWindow = intoWindow;
}

void KeptLayers::Paint(const Presenting& frame, std::vector<Part>& parts, Base base) {
    SDL_RenderSetClipRect(_renderer, nullptr);
    _bare.clear();
    int first = std::numeric_limits<int>::max(), end = 0;
    for (Part& part : parts) {
        // Nothing below a command that hides the whole area shows.
        if (const int hider = frame.occlusion.HighestHiding(part.area, part.first, part.end); hider >= 0) {
            // The hider itself is still drawn and covers the whole area, so this area needs no
            // base.
            part.first = hider;
        } else {
            _bare.push_back(part.area);
        }
        first = std::min(first, part.first);
        end = std::max(end, part.end);
    }
    if (base == Base::KeptBottom) _batch.Copy(_under.get(), _bare, _pixels);
    if (base == Base::Background) _batch.Fill(_bare, BACKGROUND);
    const auto& commands = frame.list.Commands();
    // Commands run in the outer loop, which keeps the list's order and readies each mesh at most
    // once for all parts.
    for (int i = first; i < end; ++i) {
        bool ready = false;
        for (const Part& part : parts) {
            if (i < part.first || i >= part.end || !SDL_HasIntersection(&frame.reaches[i], &part.area)) continue;
            if (frame.occlusion.LeavesOut(i, part.area)) continue;
            if (!ready && !_batch.Prepare(frame.list, commands[i], frame.zoom)) break;
            ready = true;
            _batch.AddWithin(part.area);
        }
    }
    _batch.Flush();
}

void KeptLayers::SortOutBottom(const Presenting& frame, const std::vector<Damaged>& damage,
                               std::vector<Damaged>& below) {
    // A change under a command that hides it is not seen; where that command is above the kept bottom, the bottom is
    // drawn again there only once the frame shows it.
    const int count = static_cast<int>(frame.list.Commands().size());
    for (const Damaged& part : damage) {
        if (part.lowest >= _underCount) continue;
        _changed.clear();
        // With a bottom of 10 commands and a change at 4, commands 5 to 9 are asked first; what
        // they hide is dropped, since the finished bottom looks the same there. What is left is
        // then held against command 10 and up.
        frame.occlusion.AddUnhidden(part, part.lowest + 1, _underCount, _changed);
        for (const Damaged& piece : _changed) {
            _shown.clear();
            frame.occlusion.AddUnhidden(piece, _underCount, count, _shown);
            (_shown.empty() ? _staleBottom : below).push_back(piece);
        }
    }
    regions::Merge(_staleBottom);
}

void KeptLayers::RepaintBottom(const Presenting& frame, const std::vector<Damaged>& damage) {
    SDL_SetRenderTarget(_renderer, _under.get());
    _bottomParts.clear();
    for (const Damaged& part : damage) _bottomParts.push_back({part.area, 0, _underCount});
    Paint(frame, _bottomParts, Base::Background);
}

void KeptLayers::FreshenBottom(const Presenting& frame) {
    _fresh.clear();
    for (const Part& part : _parts) {
        // `Paint` starts such a part from its hider and does not copy the bottom there, so the
        // bottom may stay stale.
        if (frame.occlusion.HighestHiding(part.area, part.first, part.end) >= 0) continue;
        _still.clear();
        for (const Damaged& stale : _staleBottom) {
            SDL_Rect both{};
            if (!SDL_IntersectRect(&stale.area, &part.area, &both)) {
                _still.push_back(stale);
                continue;
            }
            // Only the overlap is drawn again: of a stale area 100 wide with a part over its left
            // 40, 40 are freshened and the other 60 stay stale.
            _fresh.push_back({both, 0});
            _rest.clear();
            regions::AddRest(stale.area, both, _rest);
            for (const SDL_Rect& left : _rest) _still.push_back({left, 0});
        }
        std::swap(_staleBottom, _still);
    }
    if (_fresh.empty()) return;
    regions::Merge(_fresh);
    // Where parts overlapped, `Paint` would blend a translucent command twice.
    regions::Separate(_fresh);
    RepaintBottom(frame, _fresh);
    regions::Merge(_staleBottom);
}

void KeptLayers::Repaint(const Presenting& frame, const std::vector<Damaged>& damage) {
    const int count = static_cast<int>(frame.list.Commands().size());
    _parts.clear();
    _fromOver.clear();
    for (const Damaged& part : damage) {
        // Of 20 commands with 8 in the bottom and 5 in the top, commands 8 to 14 are drawn where
        // the top is copied, and 8 to 19 elsewhere.
        const int top = IsTopWorthCopying(frame, part.area) ? count - _overCount : count;
        _parts.push_back({part.area, _underCount, top});
        if (top < count) _fromOver.push_back(part.area);
    }
    // This comes before the target is set, as it draws into `_under`, and before `Paint`, which
    // copies from there.
    if (_underCount > 0 && !_staleBottom.empty()) FreshenBottom(frame);
    SDL_SetRenderTarget(_renderer, _frame.get());
    Paint(frame, _parts, _underCount > 0 ? Base::KeptBottom : Base::Background);
    _batch.Copy(_over.get(), _fromOver, _pixels);
}

void KeptLayers::ShowFrame() {
    SDL_SetRenderTarget(_renderer, nullptr);
    if (_frame) _batch.CopyWhole(_frame.get(), _pixels);
}

bool KeptLayers::IsTopWorthCopying(const Presenting& frame, const SDL_Rect& area) const {
    const int count = static_cast<int>(frame.list.Commands().size());
    // If the top reached into the kept bottom, the commands they share would show twice.
    if (_overCount == 0 || count - _overCount < _underCount) return false;
    long covered = 0;
    for (int i = count - _overCount; i < count; ++i) {
        SDL_Rect both{};
        if (SDL_IntersectRect(&frame.reaches[i], &area, &both)) covered += regions::Area(both);
    }
    // Overlaps count once per command: two commands that both fill a 100 by 100 area cover 20000
    // pixels, above the limit of 15000, while one alone does not.
    return static_cast<double>(covered) > TOP_WORTH_KEEPING * static_cast<double>(regions::Area(area));
}

void KeptLayers::FollowStillTop(const Presenting& frame, int highest) {
    // They are drawn over nothing, each colour times its cover, so that one copy blends them all at once over what is
    // below.
    const int count = static_cast<int>(frame.list.Commands().size());
    const int still = std::max(count - 1 - highest, 0);
    const bool better = still > _overCount && count - still >= _underCount;
    _overFrames = better ? _overFrames + 1 : 0;
    // The least of the steady frames counts: 6, 5 and 7 still commands in three frames keep 5, the
    // ones that held still throughout.
    _overCommands = _overFrames == 1 ? still : std::min(_overCommands, still);
    if (_overFrames < STEADY_FRAMES || !_over) return;
    _overFrames = 0;
    SDL_SetRenderTarget(_renderer, _over.get());
    SDL_RenderSetClipRect(_renderer, nullptr);
    SDL_SetRenderDrawBlendMode(_renderer, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(_renderer, 0, 0, 0, 0);
    SDL_RenderClear(_renderer);
    _parts = {{Window(), count - _overCommands, count}};
    Paint(frame, _parts, Base::Nothing);
    _overCount = _overCommands;
}

void KeptLayers::KeepBestBottom(const Presenting& frame, const std::vector<Damaged>& seen) {
    // In a frame, a bottom saves drawing its commands where what changed lies above it, from the highest of them that
    // hides the change.
    const int count = static_cast<int>(frame.list.Commands().size());
    _saves.assign(count + 1, 0);
    for (const Damaged& part : seen) {
        const int from = std::max(frame.occlusion.HighestHiding(part.area, 0, part.lowest + 1), 0);
        long below = 0;
        for (int place = from + 1; place <= std::min(part.lowest, count); ++place) {
            SDL_Rect both{};
            if (SDL_IntersectRect(&frame.reaches[place - 1], &part.area, &both)) below += regions::Area(both);
            // A bottom that held the changed command would save nothing, so places end at the
            // change. For a change at 3 with no hider, where commands 0, 1 and 2 cover 100, 50 and
            // 20 pixels of it, places 1, 2 and 3 save 100, 150 and 170.
            _saves[place] += below;
        }
    }
    const int best = static_cast<int>(std::ranges::max_element(_saves) - _saves.begin());
    const double gain = static_cast<double>(_saves[best] - _saves[std::min(_underCount, count)]);
    if (gain <= 0) {
        _bottomGain = 0;
        return;
    }
    _bottomGain += gain;
    double costs = static_cast<double>(regions::Area(Window()));
    for (int i = 0; i < best; ++i) costs += static_cast<double>(regions::Area(frame.reaches[i]));
    // With costs of 3 million pixels and a steady gain of 300000 a frame, the bottom moves in the
    // tenth frame.
    if (_bottomGain < costs || !_under) return;
    _bottomGain = 0;
    // The count is 0 while the texture is overwritten, so an exception in `Paint` cannot leave it
    // standing for a half-drawn bottom. The stale areas go too, since the whole window is drawn
    // anew.
    _underCount = 0;
    _staleBottom.clear();
    SDL_SetRenderTarget(_renderer, _under.get());
    _parts = {{Window(), 0, best}};
    Paint(frame, _parts, Base::Background);
    _underCount = best;
}
