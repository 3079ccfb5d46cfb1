#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/math/Color.h"

namespace Engine {

/// A `Color` in eight bits a channel; alpha is not premultiplied.
struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr bool operator==(const Pixel&) const = default;
};

/// Channels outside 0 to 1 are clamped.
constexpr Pixel ToPixel(Color color) {
    const auto channel = [](float value) {
        const float level = value * 255 + 0.5f;
        return static_cast<std::uint8_t>(level > 255 ? 255 : level > 0 ? level : 0);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(color.a)};
}

constexpr Color ToColor(Pixel pixel) {
    const auto channel = [](std::uint8_t level) { return static_cast<float>(level) / 255; };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), channel(pixel.a)};
}

/// A picture in memory. Rows run from the top, as in an image file.
struct Bitmap {
    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

    Bitmap() = default;
    Bitmap(int columns, int rows, Pixel fill = {})
        : width(columns), height(rows), pixels(static_cast<std::size_t>(columns) * rows, fill) {}

    Pixel& At(int x, int row) { return pixels[static_cast<std::size_t>(row) * width + x]; }
    Pixel At(int x, int row) const { return pixels[static_cast<std::size_t>(row) * width + x]; }
};

/// Throws `std::runtime_error` when the file cannot be written.
void SavePng(const Bitmap& bitmap, const std::string& path);

}  // namespace Engine
