/*
 * Turns picture files into a plain array of colours and back, with an SDL surface in between.
 */
#include "engine/render/Image.h"

#include "engine/render/Surface.h"

#include <SDL_image.h>

namespace engine {

std::optional<Image> Image::decode(const std::string& bytes) {
    const Surface surface = decodeSurface(bytes);
    if (!surface)
        return std::nullopt;
    // The pixels are copied as one run, so the surface must hold `Color` values with no padding
    // between rows.
    const auto* first = static_cast<const Color*>(surface->pixels);
    return Image{surface->w, surface->h, {first, first + static_cast<std::ptrdiff_t>(surface->w) * surface->h}};
}

bool Image::savePng(const std::string& path) const {
    constexpr int kBytes = sizeof(Color);
    // The surface borrows the vector's memory instead of copying it.
    const Surface surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color*>(pixels.data()), width, height,
                                                             8 * kBytes, width * kBytes, SDL_PIXELFORMAT_RGBA32));
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

} // namespace engine
