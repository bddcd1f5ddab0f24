#pragma once

#include "assets/Image.h"

#include <string_view>

namespace assets {

/// Draws an SVG document at the width and height that it states, rounded to whole pixels.
Image rasterise(std::string_view svg);

} // namespace assets
