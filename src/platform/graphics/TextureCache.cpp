#include "platform/graphics/TextureCache.h"

#include <malloc.h>

#include <algorithm>
#include <atomic>
#include <cmath>
#include <future>
#include <limits>

#include "platform/graphics/PolygonClipper.h"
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

/// Cutting pays only when it leaves out a good share of the texels.
constexpr float MOST_KEPT = 0.85f;

/// Fewer texels than this hide or leave out too little to be worth knowing about.
constexpr int LEAST_RECTANGLE = 32 * 32;
/// How many rectangles are looked for: enough for the wall round a window, say.
constexpr std::size_t MOST_RECTANGLES = 4;
/// Rectangles are looked for in square blocks of this many texels a side, which is sixteen times quicker and loses
/// only what lies along their edges.
constexpr int BLOCK = 4;

/// The largest rectangles of texels of the given alpha from `low` up to `high`, each found among those that the ones
/// before left, in texture coordinates. Each is found row by row of blocks, from how far each column stays so upwards.
std::vector<Rect> LargestRectangles(const Bitmap& bitmap, std::uint8_t alpha, glm::ivec2 low, glm::ivec2 high) {
    const glm::ivec2 extent = high - low;
    if (extent.x * extent.y < LEAST_RECTANGLE) return {};
    // Each block is wanted when all its texels are; the last in a row or column may be narrower, so that a rectangle
    // can reach the far edges, where the pictures of a tiled wall meet.
    const glm::ivec2 blocks = (extent + BLOCK - 1) / BLOCK;
    std::vector<std::uint8_t> wanted(static_cast<std::size_t>(blocks.x * blocks.y), 1);
    for (int y = 0; y < extent.y; ++y) {
        const Pixel* row = &bitmap.At(low.x, low.y + y);
        for (int x = 0; x < extent.x; ++x) {
            if (row[x].a != alpha) wanted[(y / BLOCK) * blocks.x + x / BLOCK] = 0;
        }
    }
    std::vector<Rect> found;
    std::vector<int> heights(blocks.x + 1), open;
    const Vec2 size{bitmap.width, bitmap.height};
    while (found.size() < MOST_RECTANGLES) {
        long best = LEAST_RECTANGLE / (BLOCK * BLOCK) - 1;
        glm::ivec2 from{0}, to{0};
        std::ranges::fill(heights, 0);
        for (int y = 0; y < blocks.y; ++y) {
            for (int x = 0; x < blocks.x; ++x) heights[x] = wanted[y * blocks.x + x] ? heights[x] + 1 : 0;
            // The columns whose heights rise from left to right; a lower one ends each taller one before it, which
            // is the shortest of the run since the one below it.
            open.clear();
            for (int x = 0; x <= blocks.x; ++x) {
                while (!open.empty() && heights[open.back()] >= heights[x]) {
                    const int height = heights[open.back()];
                    open.pop_back();
                    const int left = open.empty() ? 0 : open.back() + 1;
                    if (static_cast<long>(height) * (x - left) > best) {
                        best = static_cast<long>(height) * (x - left);
                        from = {left, y + 1 - height};
                        to = {x, y + 1};
                    }
                }
                open.push_back(x);
            }
        }
        if (to.x <= from.x) break;
        found.push_back({Vec2(low + from * BLOCK) / size, Vec2(glm::min(low + to * BLOCK, high)) / size});
        for (int y = from.y; y < to.y; ++y) {
            for (int x = from.x; x < to.x; ++x) wanted[y * blocks.x + x] = 0;
        }
    }
    return found;
}

/// The bitmap cut down to the texels that show, and one transparent texel round them where the picture has it: that
/// keeps the filtering at their edges just as it was. A glyph is never asked what it hides or leaves out.
TextureCache::Texture Cut(Bitmap whole, bool isGlyph) {
    glm::ivec2 low{whole.width, whole.height}, high{0, 0};
    for (int y = 0; y < whole.height; ++y) {
        for (int x = 0; x < whole.width; ++x) {
            if (whole.At(x, y).a == 0) continue;
            low = glm::min(low, {x, y});
            high = glm::max(high, {x + 1, y + 1});
        }
    }
    const glm::ivec2 size{whole.width, whole.height};
    if (high.x <= low.x) return {.bitmap = Bitmap(1, 1), .visible = {}, .size = size};
    low = glm::max(low - 1, 0);
    high = glm::min(high + 1, size);
    const glm::ivec2 kept = high - low;
    const bool cut = static_cast<float>(kept.x * kept.y) <= MOST_KEPT * static_cast<float>(size.x * size.y);
    TextureCache::Texture texture{.size = size};
    if (!isGlyph) {
        texture.opaque = LargestRectangles(whole, 255, low, high);
        // An uncut picture is drawn with its margins.
        texture.clear = cut ? LargestRectangles(whole, 0, low, high) : LargestRectangles(whole, 0, {0, 0}, size);
    }
    if (!cut) {
        texture.bitmap = std::move(whole);
        return texture;
    }
    Bitmap part(kept.x, kept.y);
    for (int y = 0; y < kept.y; ++y) {
        std::copy_n(&whole.At(low.x, low.y + y), kept.x, &part.At(0, y));
    }
    texture.bitmap = std::move(part);
    texture.visible = {Vec2(low) / Vec2(size), Vec2(high) / Vec2(size)};
    return texture;
}

TextureCache::Texture Rasterize(const DrawList::Command& command, int step) {
    const glm::ivec2 pixels = PixelsAt(command, step);
    return Cut(
        command.picture ? command.picture->Rasterize(pixels.x, pixels.y) : command.glyph.Rasterize(pixels.x, pixels.y),
        !command.picture);
}

/// A corner of a mesh, cut by where it lies in the picture. Unlike the window's corners, a cut one keeps the texture
/// coordinate that mixing gives it, a hair off the side, and mixes as `glm::mix` does: every picture of the game has
/// been drawn so, and either change would move the odd pixel of some of them.
struct TexelCorner {
    using Vertex = ::Vertex;
    static Vec2 At(const Vertex& vertex) { return vertex.uv; }
    static Vec2 Beside(const Vertex& vertex) { return vertex.position; }
    static Vertex Mix(const Vertex& from, const Vertex& to, float share) {
        return {glm::mix(from.position, to.position, share),
                glm::mix(from.uv, to.uv, share),
                {glm::mix(from.color.r, to.color.r, share), glm::mix(from.color.g, to.color.g, share),
                 glm::mix(from.color.b, to.color.b, share), glm::mix(from.color.a, to.color.a, share)}};
    }
    static void Place(Vertex&, int, float) {}
};

}  // namespace

void TextureCache::Texture::Cut(std::span<const Vertex> mesh, std::span<const int> triangles,
                                std::vector<Vertex>& vertices, std::vector<int>& indices) const {
    const int first = static_cast<int>(vertices.size());
    if (visible == Rect{{0, 0}, {1, 1}}) {
        vertices.insert(vertices.end(), mesh.begin(), mesh.end());
        for (const int index : triangles) indices.push_back(first + index);
        return;
    }
    if (visible.IsEmpty()) return;

    const Vec2 scale = 1.0f / visible.Size();
    const auto add = [&](const Vertex& vertex) {
        vertices.push_back({vertex.position, (vertex.uv - visible.min) * scale, vertex.color});
    };
    PolygonClipper<TexelCorner> clipper;
    for (std::size_t i = 0; i + 2 < triangles.size(); i += 3) {
        const std::span polygon =
            clipper.Clip(mesh[triangles[i]], mesh[triangles[i + 1]], mesh[triangles[i + 2]], visible);
        if (polygon.size() < 3) continue;
        const int corner = static_cast<int>(vertices.size());
        for (const Vertex& vertex : polygon) add(vertex);
        for (int next = 1; next + 1 < std::ssize(polygon); ++next) {
            for (const int index : {corner, corner + next, corner + next + 1}) indices.push_back(index);
        }
    }
}

TextureCache::Texture* TextureCache::Find(const DrawList& list, const DrawList::Command& command, float zoom) {
    if (!command.picture && !command.glyph.glyph) return nullptr;

    _windowBytes = static_cast<std::size_t>(list.Size().x * zoom * list.Size().y * zoom) * sizeof(Pixel);
    const Steps steps = StepsOf(list, command, zoom);
    if (_makingDo) {
        if (Texture* held = HeldOtherwise(command, steps.shown)) return held;
    }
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
        Texture texture;
    };
    std::vector<Job> jobs;
    for (const DrawList::Command& command : list.Commands()) {
        if (!command.picture) continue;
        const Steps steps = StepsOf(list, command, zoom);
        if (_makingDo && HeldOtherwise(command, steps.shown)) continue;
        int step = steps.shown;
        while (step < steps.natural && !_entries.contains(KeyOf(command, step))) step += OCTAVE;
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
            jobs[i].texture = Rasterize(*jobs[i].command, jobs[i].step);
    };
    std::vector<std::future<void>> workers;
    while (workers.size() + 1 < std::min(jobs.size(), MAX_THREADS)) workers.push_back(std::async(work));
    work();
    for (std::future<void>& worker : workers) worker.get();

    for (Job& job : jobs) Keep(*job.command, job.step, std::move(job.texture));
    _rasterizations += static_cast<int>(jobs.size());
}

TextureCache::Texture* TextureCache::HeldOtherwise(const DrawList::Command& command, int step) {
    const auto [source, outline, _] = KeyOf(command, step);
    Entry* nearest = nullptr;
    int nearestStep = 0;
    for (auto held = _entries.lower_bound({source, outline, std::numeric_limits<int>::min()});
         held != _entries.end() && std::get<0>(held->first) == source && std::get<1>(held->first) == outline; ++held) {
        const int heldStep = std::get<2>(held->first);
        if (heldStep == step) return nullptr;
        const int away = std::abs(heldStep - step), nearestAway = std::abs(nearestStep - step);
        if (!nearest || away < nearestAway || (away == nearestAway && heldStep > nearestStep)) {
            nearest = &held->second;
            nearestStep = heldStep;
        }
    }
    if (!nearest) return nullptr;
    nearest->lastFrame = _frame;
    _madeDo = true;
    return &nearest->texture;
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
    const Texture& larger = AtStep(command, {steps.shown + OCTAVE, steps.natural});
    if (larger.bitmap.pixels.empty()) {
        ++_rasterizations;
        return Keep(command, steps.shown, Rasterize(command, steps.shown));
    }
    // The larger bitmap may be cut: it is averaged down as the whole picture, with nothing round what it holds.
    const Vec2 offset = glm::round(larger.visible.min * Vec2(larger.size));
    const Vec2 end = Vec2(larger.size) - offset;
    const glm::ivec2 pixels = PixelsAt(command, steps.shown);
    return Keep(command, steps.shown,
                Cut(larger.bitmap.Resampled(-offset.x, -offset.y, end.x, end.y, pixels.x, pixels.y), !command.picture));
}

TextureCache::Texture& TextureCache::Keep(const DrawList::Command& command, int step, Texture texture) {
    const std::size_t bytes = texture.bitmap.pixels.size() * sizeof(Pixel);
    _bytes += bytes;
    Entry& entry = _entries[KeyOf(command, step)];
    entry = {std::move(texture), command.picture, _frame, bytes};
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
            _bytes -= item.second.bytes;
            return true;
        });
    }
    ++_frame;
}
