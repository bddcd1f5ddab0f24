/*
 * Draws SVG text into an Image through librsvg and cairo. The document's stated size is checked
 * and rounded first, as it sets the size of both the surface and the viewport. The drawing is then
 * converted pixel by pixel, since cairo keeps colours multiplied by alpha and Image does not.
 * Failures are thrown without a source, which the caller adds.
 */
#include "assets/Svg.h"

#include "engine/system/Owned.h"

#include <librsvg/rsvg.h>

#include <cmath>
#include <stdexcept>

namespace assets {
namespace {

// The exception copies the message, so it outlives the GError.
[[noreturn]] void fail(GError* error) {
    const engine::Owned<GError, g_error_free> owned(error);
    throw std::runtime_error(error ? error->message : "cannot be drawn");
}

// Adding half of alpha rounds to the nearest value: a channel of 64 at alpha 128 gives (64 * 255 +
// 64) / 128 = 128. Alpha 0 has to leave early, as it would be the divisor.
Pixel unpremultiply(std::uint32_t argb) {
    const std::uint8_t alpha = argb >> 24;
    if (alpha == 0)
        return {};
    const auto channel = [=](int shift) -> std::uint8_t { return ((argb >> shift & 0xff) * 255 + alpha / 2) / alpha; };
    return {channel(16), channel(8), channel(0), alpha};
}

Image toImage(cairo_surface_t* surface) {
    // Cairo may hold back drawing until a flush, so this must come before the pixels are read
    // directly.
    cairo_surface_flush(surface);
    Image image(cairo_image_surface_get_width(surface), cairo_image_surface_get_height(surface));
    const unsigned char* row = cairo_image_surface_get_data(surface);
    // Rows are a stride apart, which may be more than the width times four bytes.
    for (int y = 0; y < image.height(); ++y, row += cairo_image_surface_get_stride(surface))
        for (int x = 0; x < image.width(); ++x)
            image.at(x, y) = unpremultiply(reinterpret_cast<const std::uint32_t*>(row)[x]);
    return image;
}

RsvgRectangle viewportOf(RsvgHandle* document) {
    double width = 0, height = 0;
    if (!rsvg_handle_get_intrinsic_size_in_pixels(document, &width, &height))
        throw std::runtime_error("the <svg> element needs a width and a height in pixels");
    // Checked before rounding, so 0.6 is refused and not drawn as 1. It also bounds the memory for
    // the surface.
    if (width < 1 || height < 1 || width > kMaxImageSide || height > kMaxImageSide)
        throw std::runtime_error("width and height must be from 1 to " + std::to_string(kMaxImageSide));
    return {0, 0, std::round(width), std::round(height)};
}

} // namespace

Image rasterise(std::string_view svg) {
    GError* error = nullptr;
    const engine::Owned<RsvgHandle, g_object_unref> document(
        rsvg_handle_new_from_data(reinterpret_cast<const guint8*>(svg.data()), svg.size(), &error));
    if (!document)
        fail(error);

    // The document is scaled to the rounded size: one 99.6 pixels wide fills 100, with no partly
    // covered column at the edge.
    const RsvgRectangle viewport = viewportOf(document.get());
    const engine::Owned<cairo_surface_t, cairo_surface_destroy> surface(cairo_image_surface_create(
        CAIRO_FORMAT_ARGB32, static_cast<int>(viewport.width), static_cast<int>(viewport.height)));
    const engine::Owned<cairo_t, cairo_destroy> canvas(cairo_create(surface.get()));
    if (!rsvg_handle_render_document(document.get(), canvas.get(), &viewport, &error))
        fail(error);
    return toImage(surface.get());
}

} // namespace assets
