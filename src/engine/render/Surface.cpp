#include "engine/render/Surface.h"

#include <SDL_image.h>
#include <zlib.h>

#include <string_view>

namespace engine {
namespace {

constexpr std::string_view kPngSignature{"\x89PNG\r\n\x1a\n", 8};
constexpr std::string_view kLastChunk{"IEND"};

std::uint32_t bigEndian(std::string_view bytes) {
    std::uint32_t value = 0;
    for (const char byte : bytes.substr(0, 4))
        value = value << 8 | static_cast<std::uint8_t>(byte);
    return value;
}

/// Whether the chunks of a PNG file are whole, each with its checksum, up to its last. The decoder would tell of a
/// broken chunk on the standard error, beside the one line in which a refused launch names the file.
bool isWholePng(std::string_view bytes) {
    std::size_t at = kPngSignature.size();
    while (bytes.size() - at >= 12) {
        const std::uint32_t length = bigEndian(bytes.substr(at));
        if (length > bytes.size() - at - 12)
            return false;
        const std::string_view typeAndData = bytes.substr(at + 4, 4 + std::size_t{length});
        const auto* data = reinterpret_cast<const Bytef*>(typeAndData.data());
        if (crc32(0, data, static_cast<uInt>(typeAndData.size())) != bigEndian(bytes.substr(at + 8 + length)))
            return false;
        if (typeAndData.starts_with(kLastChunk))
            return true;
        at += 12 + std::size_t{length};
    }
    return false;
}

} // namespace

void SurfaceDeleter::operator()(SDL_Surface* surface) const {
    SDL_FreeSurface(surface);
}

Surface decodeSurface(const std::string& bytes) {
    // The library would start its decoders on first use, but not safely from two threads.
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (bytes.starts_with(kPngSignature) && !isWholePng(bytes))
        return nullptr;

    Surface surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), SDL_TRUE));
    if (surface && surface->format->format != SDL_PIXELFORMAT_RGBA32)
        surface.reset(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    return surface;
}

Size surfaceSize(const Surface& surface) {
    return {static_cast<float>(surface->w), static_cast<float>(surface->h)};
}

} // namespace engine
