/*
 * Keeps a picture's levels in main memory until each is first drawn, then uploads it and frees
 * that copy. The constructor for pictures makes no OpenGL calls; the other constructor, id and
 * write do, and need a current context. A caller picks a level with levelFor, scales its
 * coordinates by extent and binds what id returns.
 */
#include "engine/render/Texture.h"

#include <GLES3/gl3.h>
#include <SDL_surface.h>

#include <algorithm>

namespace engine {
namespace {

/// The frames of a sheet lie 8 pixels apart, which keeps them from each other down to an eighth of the size.
constexpr int kPictureLevels = 4;
/// Bilinear filtering shrinks a picture by up to this much without ragged edges.
constexpr float kCleanMinification = 1.75f;

using Pixel = std::uint32_t;

/// Works on two channels at once, each in 16 bits.
Pixel average(Pixel a, Pixel b, Pixel c, Pixel d) {
    // Each channel gets 8 spare bits, and four of them add up to at most 4 * 255 + 2 = 1022, so
    // nothing carries into its neighbour. The added 2 rounds to nearest: 1, 2, 2 and 2 give 9 >> 2
    // = 2.
    constexpr Pixel kMask = 0x00ff00ff;
    constexpr Pixel kRounding = 0x00020002;
    const Pixel even = (a & kMask) + (b & kMask) + (c & kMask) + (d & kMask) + kRounding;
    const Pixel odd = (a >> 8 & kMask) + (b >> 8 & kMask) + (c >> 8 & kMask) + (d >> 8 & kMask) + kRounding;
    return (even >> 2 & kMask) | (odd >> 2 & kMask) << 8;
}

/// An odd last row or column counts twice.
Surface halved(const SDL_Surface& picture) {
    // Rows are stepped by the width and not by the pitch, so they must lie without padding. A
    // width of 5 gives 3 pixels, the last from column 4 taken twice.
    const int width = picture.w;
    Surface half(SDL_CreateRGBSurfaceWithFormat(0, (width + 1) / 2, (picture.h + 1) / 2, 32, SDL_PIXELFORMAT_RGBA32));
    if (!half)
        throw std::bad_alloc();
    auto* out = static_cast<Pixel*>(half->pixels);
    for (int y = 0; y < picture.h; y += 2) {
        const Pixel* upper = static_cast<const Pixel*>(picture.pixels) + static_cast<std::ptrdiff_t>(y) * width;
        const Pixel* lower = y + 1 < picture.h ? upper + width : upper;
        for (int x = 0; x < width; x += 2) {
            const int next = x + 1 < width ? x + 1 : x;
            *out++ = average(upper[x], upper[next], lower[x], lower[next]);
        }
    }
    return half;
}

GlObject upload(int width, int height, Texture::Format format, const void* pixels) {
    GlObject texture = GlObject::texture();
    glBindTexture(GL_TEXTURE_2D, texture.id());
    // OpenGL's default filter expects mipmaps, and without them the texture would be incomplete.
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
    // Rows of single bytes may have any length, while the default expects them padded to 4. write
    // sets no alignment of its own.
    glPixelStorei(GL_UNPACK_ALIGNMENT, 1);
    if (format == Texture::Format::Color) {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, width, height, 0, GL_RGBA, GL_UNSIGNED_BYTE, pixels);
    } else {
        glTexImage2D(GL_TEXTURE_2D, 0, GL_R8, width, height, 0, GL_RED, GL_UNSIGNED_BYTE, pixels);
        // All four channels read the one byte, which makes it white premultiplied by its coverage.
        for (const GLenum channel : {GL_TEXTURE_SWIZZLE_G, GL_TEXTURE_SWIZZLE_B, GL_TEXTURE_SWIZZLE_A})
            glTexParameteri(GL_TEXTURE_2D, channel, GL_RED);
    }
    return texture;
}

Size sizeOf(int width, int height) {
    return {static_cast<float>(width), static_cast<float>(height)};
}

} // namespace

Texture::Texture(Surface picture) : size_(sizeOf(picture->w, picture->h)), levelCount_(kPictureLevels) {
    // SDL only takes ARGB here. Alpha is in the same byte of a little-endian RGBA, and the rest is treated alike.
    static_assert(SDL_PIXELFORMAT_RGBA32 == SDL_PIXELFORMAT_ABGR8888);
    // This comes before any halving, so that the colour of transparent pixels doesn't bleed into
    // the averages.
    SDL_PremultiplyAlpha(picture->w, picture->h, SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch,
                         SDL_PIXELFORMAT_ARGB8888, picture->pixels, picture->pitch);
    levels_.push_back({std::move(picture), {}});
}

Texture::Texture(int width, int height, Format format) : size_(sizeOf(width, height)) {
    const std::size_t bytesPerPixel = format == Format::Color ? sizeof(Pixel) : 1;
    const std::vector<std::uint8_t> transparent(bytesPerPixel * width * height);
    // There is no surface to halve here, so levelCount_ has to stay 1.
    levels_.push_back({nullptr, upload(width, height, format, transparent.data())});
}

int Texture::levelFor(float texelsPerPixel) const {
    int level = 0;
    // For 5 texels a pixel the ratio falls to 2.5 and then 1.25, which gives level 2.
    for (; level + 1 < levelCount_ && texelsPerPixel > kCleanMinification; ++level)
        texelsPerPixel /= 2;
    return level;
}

Size Texture::extent(int level) const {
    const auto step = static_cast<float>(1 << level);
    // A width of 5 is 2 pixels at level 2, each worth 4, so the coordinate 1 stands for 8 texels
    // and not 5.
    return Size{std::ceil(size_.width / step), std::ceil(size_.height / step)} * step;
}

unsigned Texture::id(int level) {
    // All levels are made before one is uploaded, because uploading gives up the pixels that the
    // next is made from. It also has to precede the reference below, which a growing vector could
    // invalidate.
    makeSmallerLevels();
    auto& [pending, object] = levels_[level];
    // Moving the surface out marks the level as uploaded and frees the pixels when this statement
    // ends.
    if (const Surface picture = std::move(pending))
        object = upload(picture->w, picture->h, Format::Color, picture->pixels);
    return object.id();
}

void Texture::write(const Rect& region, const std::uint8_t* coverage) {
    glBindTexture(GL_TEXTURE_2D, id(0));
    glTexSubImage2D(GL_TEXTURE_2D, 0, static_cast<int>(region.x), static_cast<int>(region.y),
                    static_cast<int>(region.width), static_cast<int>(region.height), GL_RED, GL_UNSIGNED_BYTE,
                    coverage);
}

void Texture::makeSmallerLevels() {
    while (std::ssize(levels_) < levelCount_)
        levels_.push_back({halved(*levels_.back().pending), {}});
}

} // namespace engine
