#pragma once

#include "engine/system/View.h"

#include <memory>
#include <string>

namespace engine {

struct WindowOptions {
    std::string title;
    SurfaceFormat format;
    Size size;              ///< in pixels; empty for a portrait window that fits the screen
    bool offscreen = false; ///< needs no display and shows nothing
    float cutoutHeight = 0; ///< in pixels
};

/// Opens an SDL window with an OpenGL ES context. Throws `FatalError` when it can't.
std::unique_ptr<View> openWindow(const WindowOptions& options);

} // namespace engine
