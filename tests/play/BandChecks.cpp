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

}  // namespace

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
