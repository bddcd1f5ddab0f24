#pragma once

#include "engine/Geometry.h"

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const;
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// The pixels of a picture file as RGBA bytes with straight alpha; null when it is none. Safe on any thread.
Surface decodeSurface(const std::string& bytes);
/// In pixels.
Size surfaceSize(const Surface& surface);

} // namespace engine
