#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

struct SDL_Surface;

/// One pixel, its colour not multiplied by its alpha.
struct Pixel {
    std::uint8_t r = 0, g = 0, b = 0, a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, row by row from the top left.
struct Bitmap {
    Bitmap() = default;
    Bitmap(int width, int height, Pixel fill = {}) : width(width), height(height), pixels(width * height, fill) {}
    /// Copies and frees `surface`; a null one gives an empty bitmap.
    static Bitmap Take(SDL_Surface* surface);

    Pixel& At(int x, int y) { return pixels[y * width + x]; }
    const Pixel& At(int x, int y) const { return pixels[y * width + x]; }

    /// The region from (`left`, `top`) to (`right`, `bottom`), averaged into a bitmap of the given size. What the
    /// region takes in beyond the edges is transparent.
    Bitmap Resampled(float left, float top, float right, float bottom, int newWidth, int newHeight) const;
    /// Gives transparent pixels the colour of their visible neighbours, so that filtering leaves no dark fringe.
    void Bleed();
    /// Throws `std::runtime_error` when the file cannot be written.
    void SavePng(const std::filesystem::path& file) const;

    int width = 0, height = 0;
    std::vector<Pixel> pixels;
};
