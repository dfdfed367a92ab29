#include "platform/graphics/Renderer.h"

#include <SDL.h>

#include <algorithm>
#include <limits>
#include <span>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "platform/graphics/DrawList.h"
#include "platform/graphics/DriverBatch.h"
#include "platform/graphics/KeptLayers.h"
#include "platform/graphics/ListChanges.h"
#include "platform/graphics/Occlusion.h"
#include "platform/graphics/Regions.h"
#include "platform/graphics/TextureCache.h"
#include "platform/graphics/TriangleFiller.h"
#include "platform/graphics/WindowProbe.h"

struct WindowRenderer::Backend {
    Backend(SDL_Window* window, bool mayDrawIntoWindow)
        : renderer(SDL_CreateRenderer(window, -1, SDL_RENDERER_PRESENTVSYNC), SDL_DestroyRenderer),
          probe(mayDrawIntoWindow) {
        if (!renderer) throw std::runtime_error(std::string("cannot draw to the window: ") + SDL_GetError());
    }

    /// Drawn to by all the rest, and so the last to go.
    std::unique_ptr<SDL_Renderer, decltype(&SDL_DestroyRenderer)> renderer;
    TextureCache textures;
    FrameCost cost;
    DriverBatch batch{renderer.get(), textures, cost};
    KeptLayers layers{renderer.get(), batch};
    Occlusion occlusion;
    ListChanges changes;
    WindowProbe probe;
    /// The list last presented, and where each of its commands reached.
    DrawList previous;
    std::vector<SDL_Rect> previousReaches, reaches;
    /// What changed in the frame; what of that shows; and what changed within the kept bottom and shows.
    std::vector<Damaged> damage, seen, below;
    bool mustPresent = true;
};

namespace {

/// Whether the window is no longer the size of `pixels`, once SDL has heard what the display has to say.
bool HasOutgrown(SDL_Renderer* renderer, glm::ivec2 pixels) {
    SDL_PumpEvents();
    glm::ivec2 now{0};
    SDL_GetRendererOutputSize(renderer, &now.x, &now.y);
    return now != pixels;
}

/// Draws nothing, at once. A graphics driver may size the window's buffer when it is first drawn to after a present,
/// and keep that size until the next; this has it do so now, while the size it takes is the one that SDL told.
void SizeWindowBuffer(SDL_Renderer* renderer, int& drawCalls) {
    SDL_SetRenderTarget(renderer, nullptr);
    SDL_SetRenderDrawBlendMode(renderer, SDL_BLENDMODE_BLEND);
    SDL_SetRenderDrawColor(renderer, 0, 0, 0, 0);
    SDL_RenderDrawPoint(renderer, 0, 0);
    SDL_RenderFlush(renderer);
    ++drawCalls;
}

}  // namespace

WindowRenderer::WindowRenderer(SDL_Window* window, bool mayDrawIntoWindow)
    : _backend(std::make_unique<Backend>(window, mayDrawIntoWindow)) {}

WindowRenderer::~WindowRenderer() = default;

float WindowRenderer::Present(const DrawList& list) {
    Backend& backend = *_backend;
    SDL_Renderer* renderer = backend.renderer.get();
    backend.cost = {};
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
    if (pixels.x <= 0 || pixels.y <= 0 || list.Size().x <= 0 || list.Size().y <= 0) return 0;
    const Vec2 zoom = Vec2(pixels) / list.Size();
    const int count = static_cast<int>(list.Commands().size());
    backend.reaches.clear();
    for (const DrawList::Command& command : list.Commands()) {
        backend.reaches.push_back(ListChanges::Reach(list, command, zoom, pixels));
    }
    const Presenting frame{list, zoom, backend.reaches, backend.occlusion};
    KeptLayers& layers = backend.layers;
    // Rasterising every picture for a new size takes a while, and the window would show nothing drawn meanwhile: the
    // first frame at a new size makes do with the pictures held, and the next is drawn whole with their own.
    const bool resized = layers.Pixels() != pixels;
    // A frame laid out for a size that the window has left already is let go before anything is drawn: once the
    // driver has sized the window's buffer, a frame let go would leave the next one drawing into a buffer of the size
    // before. Here the layers are made anew, which has SDL bind the driver to the window again.
    if (resized && HasOutgrown(renderer, pixels)) {
        backend.mustPresent = true;
        return 0;
    }
    backend.textures.SetMakingDo(resized && layers.Pixels() != glm::ivec2(0));
    if (resized) {
        layers.Resize(pixels, backend.probe.WindowKeeps(pixels));
        backend.mustPresent = true;
    }
    const bool partly = layers.KeepsLastFrame();
    const bool comparable = !backend.mustPresent && list.Size() == backend.previous.Size();

    // What changed, what hides what, and what of the change shows.
    auto &damage = backend.damage, &seen = backend.seen, &below = backend.below;
    damage.clear();
    seen.clear();
    int highest = count - 1;
    float moved = std::numeric_limits<float>::infinity();
    if (comparable) {
        backend.changes.Compare(list, backend.reaches, backend.previous, backend.previousReaches, layers.Bottom(),
                                damage);
        if (damage.empty()) return 0;
        backend.occlusion.Note(list, zoom, backend.reaches, backend.textures);
        moved = backend.changes.FarthestSeen(backend.occlusion, backend.reaches, backend.previousReaches, count);
        layers.SetBottom(std::max(backend.changes.bottom, 0));
        for (const Damaged& part : damage) backend.occlusion.AddUnhidden(part, part.lowest + 1, count, seen);
        highest = ListChanges::Highest(list, backend.previous);
    } else {
        backend.occlusion.Note(list, zoom, backend.reaches, backend.textures);
        layers.SetBottom(0);
    }
    if (!comparable || !partly) damage = {{{0, 0, pixels.x, pixels.y}, 0}};
    // Where nothing of the change shows, nothing is drawn: the kept layers wait for a frame that shows. Otherwise
    // every frame that draws is presented, into a buffer of the size it was laid out for.
    const bool shows = !(comparable && partly) || !seen.empty();
    if (shows) {
        if (!resized && HasOutgrown(renderer, pixels)) {
            backend.mustPresent = true;
            return 0;
        }
        SizeWindowBuffer(renderer, backend.cost.drawCalls);
    }

    // The kept layers follow the list; what changed within the kept bottom is drawn into it first, and then the
    // frame where anything that shows changed. A damaged area belongs to one command, save where the whole window is
    // drawn again.
    layers.DropTopIfChanged(highest, count);
    if (partly && shows) {
        layers.KeepBestBottom(frame, seen);
        layers.FollowStillTop(frame, highest);
    }
    below.clear();
    if (comparable && partly) {
        layers.SortOutBottom(frame, damage, below);
        std::swap(damage, seen);
    }
    regions::Merge(below);
    regions::Separate(below);
    if (!below.empty()) layers.RepaintBottom(frame, below);
    regions::Merge(damage);
    regions::Separate(damage);
    // Where all that changed lies hidden, the window already shows this frame.
    if (!damage.empty()) {
        layers.Repaint(frame, damage);
        layers.ShowFrame();
        // Where the window changed size meanwhile, it shows this frame whole in its corner until the next.
        const bool probing = backend.probe.Mark(renderer, pixels, backend.cost.drawCalls);
        SDL_RenderPresent(renderer);
        if (probing) {
            backend.probe.Read(renderer);
            // The next frame is drawn whole, into the window where it keeps its picture, and over the marked corner.
            layers.Forget();
        }
    }
    SDL_SetRenderTarget(renderer, nullptr);
    backend.textures.EndFrame();
    backend.previous = list;
    std::swap(backend.previousReaches, backend.reaches);
    backend.mustPresent = backend.textures.MadeDo();
    backend.textures.SetMakingDo(false);
    return moved;
}

void WindowRenderer::Redraw() {
    _backend->mustPresent = true;
}

const WindowRenderer::FrameCost& WindowRenderer::LastFrame() const {
    return _backend->cost;
}

Bitmap WindowRenderer::Shown() const {
    SDL_Renderer* renderer = _backend->renderer.get();
    glm::ivec2 pixels{0};
    SDL_GetRendererOutputSize(renderer, &pixels.x, &pixels.y);
    Bitmap shown(pixels.x, pixels.y, {});
    // The window's buffer keeps the last frame where it is drawn into, and the kept frame does where it is not.
    SDL_SetRenderTarget(renderer, _backend->layers.Frame());
    SDL_RenderSetClipRect(renderer, nullptr);
    SDL_RenderReadPixels(renderer, nullptr, SDL_PIXELFORMAT_RGBA32, shown.pixels.data(), pixels.x * 4);
    SDL_SetRenderTarget(renderer, nullptr);
    return shown;
}

HeadlessRenderer::HeadlessRenderer() : _textures(std::make_unique<TextureCache>()) {}

HeadlessRenderer::~HeadlessRenderer() = default;

Bitmap HeadlessRenderer::Render(const DrawList& list) {
    Bitmap target(static_cast<int>(list.Size().x), static_cast<int>(list.Size().y), BACKGROUND);
    for (const DrawList::Command& command : list.Commands()) {
        const TextureCache::Texture* texture = _textures->Find(list, command);
        TriangleFiller filler(target, regions::WholePixels(command.clip, {1, 1}), texture ? &texture->bitmap : nullptr,
                              command.blend);
        std::span vertices = list.Vertices(command);
        std::span indices = list.Indices(command);
        if (texture) {
            _vertices.clear();
            _indices.clear();
            texture->Cut(vertices, indices, _vertices, _indices);
            vertices = _vertices;
            indices = _indices;
        }
        for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
            filler.Fill(vertices[indices[i]], vertices[indices[i + 1]], vertices[indices[i + 2]]);
        }
    }
    _textures->EndFrame();
    return target;
}
