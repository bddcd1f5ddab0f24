#include "assets/Image.h"

#include <png.h>

#include <stdexcept>

namespace assets {

std::string Image::toPng() const {
    png_image header{};
    header.version = PNG_IMAGE_VERSION;
    header.width = width_;
    header.height = height_;
    header.format = PNG_FORMAT_RGBA;
    // Flat art gains little from row filters, and both packing and loading are quicker without them.
    header.flags = PNG_IMAGE_FLAG_FAST;

    png_alloc_size_t size = PNG_IMAGE_PNG_SIZE_MAX(header);
    std::string png(size, '\0');
    if (!png_image_write_to_memory(&header, png.data(), &size, 0, pixels_.data(), 0, nullptr))
        throw std::runtime_error(header.message);
    return png.substr(0, size);
}

} // namespace assets
