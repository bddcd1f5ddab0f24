#pragma once

#include "engine/Geometry.h"
#include "engine/render/GlObject.h"
#include "engine/render/Surface.h"

#include <cstdint>
#include <vector>

namespace engine {

/// Premultiplied pixels for the GPU. A picture has smaller copies of itself, each uploaded when it is first drawn.
///
/// Each of those mipmap levels is an OpenGL texture of its own, and a draw picks one for all its pixels: that is
/// sharper than a blend of two levels, and much cheaper on a software renderer.
class Texture {
public:
    enum class Format {
        Color,
        Coverage, ///< white, with a byte of alpha a pixel
    };

    /// Safe on any thread.
    explicit Texture(Surface picture);
    /// A transparent texture of one level, to be drawn or written into.
    Texture(int width, int height, Format format);

    /// In pixels.
    Size size() const { return size_; }
    /// The level to draw from when that many of the texture's pixels fall on one of the screen.
    int levelFor(float texelsPerPixel) const;
    /// The texture's pixels that a level's coordinates 0 to 1 span: its size, rounded up to whole pixels of the level.
    Size extent(int level) const;

    /// The OpenGL name of a level.
    unsigned id(int level);
    /// Replaces a region of a `Coverage` texture.
    void write(const Rect& region, const std::uint8_t* coverage);

private:
    struct Level {
        Surface pending; ///< until it is uploaded
        GlObject object;
    };

    void makeSmallerLevels();

    Size size_;
    int levelCount_ = 1;
    std::vector<Level> levels_;
};

} // namespace engine
