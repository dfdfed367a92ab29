#include "platform/graphics/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>

#include "platform/graphics/Screen.h"
#include "platform/graphics/Svg.h"

namespace {

constexpr int OCTAVE = 4;
constexpr float MAX_SIDE = 4096;
/// Small things get more texels than pixels, which keeps them crisp between pixel positions and when turned.
constexpr float OVERSAMPLING = 1.5f;
constexpr float MAX_OVERSAMPLED_PIXELS = 512 * 512;
/// How far a texture is stretched before a larger one is made: enough for a tween's overshoot.
constexpr float MAX_STRETCH = 1.2f;
/// Windowfuls of pixels worth keeping: the room and the last few pages or games.
constexpr std::size_t MAX_WINDOWS = 24;
constexpr std::size_t MAX_THREADS = 4;

float Resolution(int step) {
    return std::exp2(static_cast<float>(step) / OCTAVE);
}

/// The size of the command's picture in its own units; a glyph's are ems.
Vec2 SourceSize(const DrawList::Command& command) {
    return command.picture ? command.picture->size : command.glyph.Max() - command.glyph.Min();
}

/// Pixels per unit of the picture along its two axes, averaged over the mesh.
Vec2 Stretch(const DrawList& list, const DrawList::Command& command) {
    const auto vertices = list.Vertices(command);
    const auto indices = list.Indices(command);
    Vec2 sum{0};
    float area = 0;
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const Vertex &a = vertices[indices[i]], &b = vertices[indices[i + 1]], &c = vertices[indices[i + 2]];
        const Vec2 ab = b.position - a.position, ac = c.position - a.position;
        const Vec2 abUv = b.uv - a.uv, acUv = c.uv - a.uv;
        sum += Vec2(glm::length(ab * acUv.y - ac * abUv.y), glm::length(ac * abUv.x - ab * acUv.x));
        area += std::abs(abUv.x * acUv.y - abUv.y * acUv.x);
    }
    return area > 0 ? sum / area / SourceSize(command) : Vec2(0);
}

glm::ivec2 PixelsAt(const DrawList::Command& command, int step) {
    return glm::max(glm::round(SourceSize(command) * Resolution(step)), 1.0f);
}

Bitmap Rasterize(const DrawList::Command& command, int step) {
    const glm::ivec2 pixels = PixelsAt(command, step);
    return command.picture ? command.picture->Rasterize(pixels.x, pixels.y)
                           : command.glyph.Rasterize(pixels.x, pixels.y);
}

}  // namespace

TextureCache::Texture* TextureCache::Find(const DrawList& list, const DrawList::Command& command, float zoom) {
    if (!command.picture && !command.glyph.glyph) return nullptr;

    _windowBytes = static_cast<std::size_t>(list.Size().x * zoom * list.Size().y * zoom) * sizeof(Pixel);
    const Steps steps = StepsOf(list, command, zoom);
    if (command.picture && _lastFrameWithNews != _frame && !_entries.contains(KeyOf(command, steps.shown))) {
        _lastFrameWithNews = _frame;
        RasterizeNewPictures(list, zoom);
    }
    return &AtStep(command, steps);
}

TextureCache::Steps TextureCache::StepsOf(const DrawList& list, const DrawList::Command& command, float zoom) {
    const Vec2 size = SourceSize(command);
    float natural = Screen::Scale(list.Size()) * zoom * (command.picture ? 1 : command.glyph.size);
    float shown = command.detail * zoom;
    if (shown <= 0) {
        // A picture pulled into a long bar is not worth the resolution of its long side.
        const Vec2 stretch = Stretch(list, command) * zoom;
        shown = std::min(std::max(stretch.x, stretch.y), std::max(2 * std::min(stretch.x, stretch.y), natural));
    }
    const auto oversampled = [&](float resolution) {
        const bool isSmall = size.x * size.y * resolution * resolution <= MAX_OVERSAMPLED_PIXELS;
        return isSmall ? resolution * OVERSAMPLING : resolution;
    };

    const int maxStep = static_cast<int>(std::floor(OCTAVE * std::log2(MAX_SIDE / std::max(size.x, size.y))));
    const int naturalStep = std::min(static_cast<int>(std::ceil(OCTAVE * std::log2(oversampled(natural)))), maxStep);
    int step = naturalStep;
    while (Resolution(step) * MAX_STRETCH < oversampled(shown) && step < maxStep) {
        step = std::min(step + OCTAVE / 2, maxStep);
    }
    // Bilinear filtering skips texels once there are much more than two to a pixel.
    while (Resolution(step - OCTAVE) >= shown * MAX_STRETCH && step > naturalStep - 4 * OCTAVE) step -= OCTAVE;
    return {step, naturalStep};
}

TextureCache::Key TextureCache::KeyOf(const DrawList::Command& command, int step) {
    const void* source = command.picture ? static_cast<const void*>(command.picture.get()) : command.glyph.glyph;
    return {source, command.glyph.outline, step};
}

void TextureCache::RasterizeNewPictures(const DrawList& list, float zoom) {
    struct Job {
        const DrawList::Command* command;
        int step;
        Key key;
        Bitmap bitmap;
    };
    std::vector<Job> jobs;
    for (const DrawList::Command& command : list.Commands()) {
        if (!command.picture) continue;
        auto [step, natural] = StepsOf(list, command, zoom);
        while (step < natural && !_entries.contains(KeyOf(command, step))) step += OCTAVE;
        const Key key = KeyOf(command, step);
        if (!_entries.contains(key) && std::ranges::count(jobs, key, &Job::key) == 0) {
            jobs.push_back({&command, step, key, {}});
        }
    }

    // With a heap each, the threads would hold on to some 25 MB that the rest of the game could never reuse.
    [[maybe_unused]] static const int oneHeap = mallopt(M_ARENA_MAX, 1);
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i = next++; i < jobs.size(); i = next++)
            jobs[i].bitmap = Rasterize(*jobs[i].command, jobs[i].step);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min(jobs.size(), MAX_THREADS)) workers.push_back(std::async(work));
    work();
    for (std::future<void>& worker : workers) worker.get();

    for (Job& job : jobs) Keep(*job.command, job.step, std::move(job.bitmap));
    _rasterizations += static_cast<int>(jobs.size());
}

TextureCache::Texture& TextureCache::AtStep(const DrawList::Command& command, Steps steps) {
    if (const auto found = _entries.find(KeyOf(command, steps.shown)); found != _entries.end()) {
        found->second.lastFrame = _frame;
        return found->second.texture;
    }
    if (steps.shown >= steps.natural) {
        ++_rasterizations;
        return Keep(command, steps.shown, Rasterize(command, steps.shown));
    }
    const Bitmap& larger = AtStep(command, {steps.shown + OCTAVE, steps.natural}).bitmap;
    const glm::ivec2 pixels = PixelsAt(command, steps.shown);
    return Keep(command, steps.shown, larger.Resampled(0, 0, larger.width, larger.height, pixels.x, pixels.y));
}

TextureCache::Texture& TextureCache::Keep(const DrawList::Command& command, int step, Bitmap bitmap) {
    _bytes += bitmap.pixels.size() * sizeof(Pixel);
    Entry& entry = _entries[KeyOf(command, step)];
    entry = {{std::move(bitmap), nullptr}, command.picture, _frame};
    return entry.texture;
}

void TextureCache::EndFrame() {
    while (_bytes > std::min(_budget, MAX_WINDOWS * _windowBytes)) {
        const long oldest = std::ranges::min_element(_entries, {}, [](const auto& item) {
                                return item.second.lastFrame;
                            })->second.lastFrame;
        if (oldest == _frame) break;
        std::erase_if(_entries, [&](const auto& item) {
            if (item.second.lastFrame != oldest) return false;
            _bytes -= item.second.texture.bitmap.pixels.size() * sizeof(Pixel);
            return true;
        });
    }
    ++_frame;
}
