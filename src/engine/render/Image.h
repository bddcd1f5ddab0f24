#pragma once

#include "engine/Color.h"

#include <optional>
#include <string>
#include <vector>

namespace engine {

/// Pixels in memory, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color> pixels;

    Color at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// From the bytes of a picture file. Safe on any thread.
    static std::optional<Image> decode(const std::string& bytes);
    bool savePng(const std::string& path) const;
};

} // namespace engine
