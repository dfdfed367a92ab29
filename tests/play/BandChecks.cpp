#include "tests/play/BandChecks.h"

#include <algorithm>
#include <cstdlib>

#include "platform/graphics/Bitmap.h"

namespace {

/// A leaf on the wallpaper or a stripe beside it differs less than this from the wall; a letter, an outline or a
/// picture differs more.
constexpr int MARK = 100;
/// The share of a row that may be marked and still leave the row bare: a thin frame at each side.
constexpr float MARKED_SHARE = 0.02f;
/// How far the wall's colour may drift along one band, as a soft gradient does.
constexpr int DRIFT = 24;
/// A wall is light, and striped: a dimmed screen behind a window and the flat sky of a game are neither.
constexpr int LIGHT = 600;
constexpr int STRIPE = 6;
constexpr float STRIPED_SHARE = 0.2f;
/// A band is reported from this share of the picture's height.
constexpr float LONGEST_SHARE = 0.1f;
/// Neighbours differing more than this make a sharp edge: an outline, a letter, a card's border. A backdrop's soft
/// shading and the seams of its tiles stay below it.
constexpr int EDGE = 60;
/// Averaged over rows as deep as this share of the picture, a backdrop's sparse pattern (a flower on the cloth, a
/// brick's seam) has fewer sharp edges than this share of the pixels; a board, a picture or a line of text has more.
constexpr float SPAN_SHARE = 0.1f;
constexpr float EDGE_SHARE = 0.035f;

int Distance(const Pixel& one, const Pixel& other) {
    return std::abs(one.r - other.r) + std::abs(one.g - other.g) + std::abs(one.b - other.b);
}

/// The row's middle colour when it shows nothing but a wall.
std::optional<Pixel> Wall(const Bitmap& picture, int y) {
    std::vector<Pixel> row(picture.pixels.begin() + y * picture.width,
                           picture.pixels.begin() + (y + 1) * picture.width);
    const auto middle = row.begin() + std::ssize(row) / 2;
    std::ranges::nth_element(row, middle, {}, [](const Pixel& pixel) { return pixel.r + pixel.g + pixel.b; });
    const Pixel wall = *middle;
    const auto marked = std::ranges::count_if(row, [&](const Pixel& pixel) { return Distance(pixel, wall) > MARK; });
    const auto striped = std::ranges::count_if(row, [&](const Pixel& pixel) { return Distance(pixel, wall) > STRIPE; });
    const auto size = static_cast<float>(row.size());
    const bool bare =
        static_cast<float>(marked) <= MARKED_SHARE * size && static_cast<float>(striped) >= STRIPED_SHARE * size;
    if (!bare || wall.r + wall.g + wall.b < LIGHT) return std::nullopt;
    return wall;
}

/// The bands of rows that `bare` finds bare, from LONGEST_SHARE of the height.
template <class Pred>
std::vector<std::string> Runs(int height, const char* what, Pred bare) {
    std::vector<std::string> found;
    const int longest = static_cast<int>(LONGEST_SHARE * static_cast<float>(height));
    int start = -1;
    for (int y = 0; y <= height; ++y) {
        if (y < height && bare(y)) {
            if (start < 0) start = y;
            continue;
        }
        if (start >= 0 && y - start >= longest) found.push_back(fmt::format("{} from {} to {}", what, start, y));
        start = -1;
    }
    return found;
}

}  // namespace

std::vector<std::string> PlainBands(const Bitmap& picture) {
    std::vector<float> edges(picture.height);
    for (int y = 0; y < picture.height; ++y) {
        int sharp = 0;
        for (int x = 1; x < picture.width; ++x) sharp += Distance(picture.At(x - 1, y), picture.At(x, y)) > EDGE;
        edges[y] = static_cast<float>(sharp) / static_cast<float>(picture.width);
    }
    const int reach = std::max(1, static_cast<int>(SPAN_SHARE * static_cast<float>(picture.height)) / 2);
    return Runs(picture.height, "plain", [&](int y) {
        const int from = std::max(0, y - reach);
        const int to = std::min(picture.height, y + reach + 1);
        float sum = 0;
        for (int row = from; row < to; ++row) sum += edges[row];
        return sum / static_cast<float>(to - from) < EDGE_SHARE;
    });
}

std::vector<std::string> BareBands(const Bitmap& picture) {
    std::vector<std::string> found;
    const int longest = static_cast<int>(LONGEST_SHARE * static_cast<float>(picture.height));
    std::optional<Pixel> first;
    int start = 0;
    for (int y = 0; y <= picture.height; ++y) {
        const std::optional<Pixel> wall = y < picture.height ? Wall(picture, y) : std::nullopt;
        if (first && wall && Distance(*first, *wall) <= DRIFT) continue;
        if (first && y - start >= longest) found.push_back(fmt::format("bare from {} to {}", start, y));
        first = wall;
        start = y;
    }
    return found;
}
