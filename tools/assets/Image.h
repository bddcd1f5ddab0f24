#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace assets {

/// A colour with straight (not premultiplied) alpha.
struct Pixel {
    std::uint8_t red = 0, green = 0, blue = 0, alpha = 0;
};

/// A picture in memory, with its origin at the top left. It starts out transparent.
class Image {
public:
    Image() = default;
    Image(int width, int height) : width_(width), height_(height), pixels_(static_cast<size_t>(width) * height) {}

    int width() const { return width_; }
    int height() const { return height_; }
    Pixel& at(int x, int y) { return pixels_[y * width_ + x]; }
    const Pixel& at(int x, int y) const { return pixels_[y * width_ + x]; }

    std::string toPng() const;

private:
    int width_ = 0;
    int height_ = 0;
    std::vector<Pixel> pixels_;
};

/// The longest side of a texture that every GPU of interest takes.
constexpr int kMaxImageSide = 4096;

} // namespace assets
