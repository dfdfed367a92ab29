/*
 * Turns one SVG file into a set of square PNG icons. `main` reads the whole file, stops at the
 * first problem the SVG check reports, then draws, shrinks and saves one size after another.
 * Failures surface as exceptions and end in a message and exit code 1, while a wrong argument
 * count gives 2.
 */
#include <fmt/format.h>

#include <charconv>
#include <exception>
#include <fstream>
#include <sstream>

#include "platform/graphics/Bitmap.h"
#include "platform/graphics/Svg.h"

namespace {

/// Small icons come out sharper drawn large and averaged down than drawn at their size.
constexpr int OVERSAMPLING = 4;

// The whole text must be a positive number: "48" passes, while "48px" stops short of the end, "0"
// is not positive, and an empty or overflowing text sets the error.
int ParseSize(std::string_view text) {
    int size = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), size);
    if (error != std::errc() || end != text.data() + text.size() || size <= 0) {
        throw std::runtime_error(fmt::format("'{}' is no size in pixels", text));
    }
    return size;
}

}  // namespace

/// Draws an SVG icon at each size into the icon theme's folders: FOLDER/NxN/apps/NAME.png.
int main(int argc, char** argv) {
    if (argc < 5) {
        fmt::print(stderr, "Usage: {} ICON.svg FOLDER NAME SIZE...\n", argv[0]);
        return 2;
    }
    try {
        std::ifstream file(argv[1], std::ios::binary);
        std::ostringstream text;
        text << file.rdbuf();
        // A failed open leaves its mark on `file`, so one test after the copy is enough.
        if (!file) throw std::runtime_error(fmt::format("cannot read {}", argv[1]));
        const Svg icon(std::move(text).str());
        if (const std::vector<Svg::Problem> problems = icon.Check(); !problems.empty()) {
            throw std::runtime_error(fmt::format("line {}: {}", problems.front().line, problems.front().message));
        }
        // Sizes are parsed as their turn comes, so a bad one leaves the icons before it on disk.
        // For 48 the drawing is 192 pixels square and is averaged down to 48.
        for (int argument = 4; argument < argc; ++argument) {
            const int size = ParseSize(argv[argument]);
            const Bitmap large = icon.Rasterize(size * OVERSAMPLING, size * OVERSAMPLING);
            const Bitmap bitmap = large.Resampled(0, 0, large.width, large.height, size, size);
            const std::filesystem::path folder = std::filesystem::path(argv[2]) / fmt::format("{0}x{0}", size) / "apps";
            std::filesystem::create_directories(folder);
            bitmap.SavePng(folder / fmt::format("{}.png", argv[3]));
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{}: {}\n", argv[1], error.what());
        return 1;
    }
    return 0;
}
