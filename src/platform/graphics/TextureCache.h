#pragma once

#include <map>
#include <memory>
#include <span>
#include <tuple>
#include <vector>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/DrawList.h"

struct SDL_Texture;

/// The pixels of the pictures and glyphs shown lately. Each is rasterised once, for its own size on this window;
/// smaller showings are averaged down from that, and only a clearly larger one rasterises it again.
class TextureCache {
public:
    static constexpr std::size_t DEFAULT_BUDGET = 192u << 20;

    struct Texture {
        /// The mesh of a command cut to the texels that show, with texture coordinates in `bitmap`. Appends to
        /// `vertices`, and to `indices` their places in it.
        void Cut(std::span<const Vertex> mesh, std::span<const int> triangles, std::vector<Vertex>& vertices,
                 std::vector<int>& indices) const;

        /// Only the texels that show and a transparent one round them, so that the empty margins of a picture cost
        /// nothing to draw.
        Bitmap bitmap;
        /// What of the whole picture the bitmap holds, in the mesh's texture coordinates; empty when nothing shows.
        Rect visible{{0, 0}, {1, 1}};
        /// The largest rectangles of texels that hide what is below them, apart from one another, in the mesh's
        /// texture coordinates and largest first; none where there is none worth knowing.
        std::vector<Rect> opaque;
        /// The same of wholly transparent texels, as of the hole in a wall.
        std::vector<Rect> clear;
        /// The whole picture's texels.
        glm::ivec2 size{0};
        /// The window renderer's copy. Once it has one, it lets the bitmap's pixels go.
        std::shared_ptr<SDL_Texture> uploaded;
    };

    /// `budget` is in bytes. Only a single frame that needs more ever exceeds it, and a small window gets less.
    explicit TextureCache(std::size_t budget = DEFAULT_BUDGET) : _budget(budget) {}

    /// The texture for a command, valid until `EndFrame`; null for plain colour. `zoom` is the target's pixels per
    /// pixel of the list.
    Texture* Find(const DrawList& list, const DrawList::Command& command, float zoom = 1);
    /// Drops the textures unused for longest until the rest fit the budget.
    void EndFrame();
    /// While set, a picture or glyph held at another resolution than a showing needs is shown from that one instead of
    /// being rasterised or averaged down anew, so that a window of a new size can show a frame at once.
    void SetMakingDo(bool makingDo) {
        _makingDo = makingDo;
        _madeDo = false;
    }
    /// Whether anything was shown from another resolution since making do was set.
    bool MadeDo() const { return _madeDo; }

    std::size_t Bytes() const { return _bytes; }
    /// How often a picture or glyph has been rasterised.
    int Rasterizations() const { return _rasterizations; }

private:
    /// The picture or glyph, its outline, and the resolution in quarter octaves.
    using Key = std::tuple<const void*, float, int>;

    struct Entry {
        Texture texture;
        /// Held so that no other picture gets the address in the key.
        std::shared_ptr<const Svg> picture;
        long lastFrame = 0;
        /// What the texture holds, in memory or in the driver's.
        std::size_t bytes = 0;
    };

    /// Resolutions: the one that a showing needs, and the one of the picture's own size on this window.
    struct Steps {
        int shown;
        int natural;
    };

    static Steps StepsOf(const DrawList& list, const DrawList::Command& command, float zoom);
    static Key KeyOf(const DrawList::Command& command, int step);
    /// A window that opens brings dozens of new pictures at once, so they are shared out among the cores.
    void RasterizeNewPictures(const DrawList& list, float zoom);
    Texture& AtStep(const DrawList::Command& command, Steps steps);
    /// The texture of the command's picture or glyph held at the resolution nearest `step`, larger rather than smaller;
    /// null when there is none, or one at `step` itself.
    Texture* HeldOtherwise(const DrawList::Command& command, int step);
    Texture& Keep(const DrawList::Command& command, int step, Texture texture);

    std::map<Key, Entry> _entries;
    std::size_t _budget;
    std::size_t _windowBytes = 0;
    std::size_t _bytes = 0;
    long _frame = 0;
    long _lastFrameWithNews = -1;
    int _rasterizations = 0;
    bool _makingDo = false, _madeDo = false;
};
