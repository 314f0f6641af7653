#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace plexo::engine {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    bool operator==(const Pixel&) const = default;
};

/// Pixels in memory, top row first.
struct Bitmap {
    /// Pictures from outside that claim a longer side, or more pixels, are refused from their header, before any memory
    /// is set aside for their pixels. The largest that the game shows are 1920 x 1080.
    static constexpr int kMaxSide = 8192;
    static constexpr std::int64_t kMostPixels = std::int64_t{4096} * 4096;

    Bitmap() = default;
    Bitmap(int width, int height) : width(width), height(height), pixels(Index(0, height)) {}

    /// Nothing unless the bytes are a sound PNG or JPEG. Rows are given memory as they are read, so that a picture
    /// refused on the way costs only what it had. Both may run on several threads at once.
    static std::optional<Bitmap> Decode(std::string_view bytes);
    std::string EncodePng() const;

    Pixel& At(int x, int y) { return pixels[Index(x, y)]; }
    const Pixel& At(int x, int y) const { return pixels[Index(x, y)]; }

    int width = 0;
    int height = 0;
    std::vector<Pixel> pixels;

private:
    std::size_t Index(int x, int y) const { return static_cast<std::size_t>(y) * width + x; }
};

}  // namespace plexo::engine
