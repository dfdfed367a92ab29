#include "platform/graphics/TextureCache.h"

#include <algorithm>
#include <cmath>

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

}  // namespace

TextureCache::Texture* TextureCache::Find(const DrawList& list, const DrawList::Command& command, float zoom) {
    if (!command.picture && !command.glyph.glyph) return nullptr;

    _windowBytes = static_cast<std::size_t>(list.Size().x * zoom * list.Size().y * zoom) * sizeof(Pixel);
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
    return &AtStep(command, step, naturalStep);
}

TextureCache::Texture& TextureCache::AtStep(const DrawList::Command& command, int step, int naturalStep) {
    const void* source = command.picture ? static_cast<const void*>(command.picture.get()) : command.glyph.glyph;
    Entry& entry = _entries[{source, command.glyph.outline, step}];
    entry.lastFrame = _frame;
    Bitmap& bitmap = entry.texture.bitmap;
    if (!bitmap.pixels.empty()) return entry.texture;

    const glm::ivec2 pixels = glm::max(glm::round(SourceSize(command) * Resolution(step)), 1.0f);
    if (step < naturalStep) {
        const Bitmap& larger = AtStep(command, step + OCTAVE, naturalStep).bitmap;
        bitmap = larger.Resampled(0, 0, larger.width, larger.height, pixels.x, pixels.y);
    } else {
        bitmap = command.picture ? command.picture->Rasterize(pixels.x, pixels.y)
                                 : command.glyph.Rasterize(pixels.x, pixels.y);
        ++_rasterizations;
    }
    entry.picture = command.picture;
    _bytes += bitmap.pixels.size() * sizeof(Pixel);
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
