#pragma once

#include "engine/Geometry.h"

#include <string>

namespace engine {

struct Image;

/// The bits of each channel of the drawing surface.
struct SurfaceFormat {
    int red = 8, green = 8, blue = 8, alpha = 8, depth = 24, stencil = 8, samples = 0;
};

/// A drawing surface whose OpenGL ES context is current on the rendering thread for as long as it lives.
class View {
public:
    virtual ~View() = default;

    virtual std::string title() const = 0;
    /// In pixels. It changes when a window is resized.
    virtual Size frameSize() const = 0;
    /// The pixels at the top that a display cut-out covers.
    virtual float cutoutHeight() const = 0;
    virtual void setIcon(const Image& icon) = 0;
    /// Shows what has been drawn.
    virtual void present() = 0;
};

} // namespace engine
