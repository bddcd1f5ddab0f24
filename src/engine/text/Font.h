#pragma once

#include <string>

namespace engine {

/// A TrueType file at a size in points.
struct Font {
    std::string file; ///< empty for the default font
    float size = 20;
};

enum class HAlign { Left, Centre, Right };
enum class VAlign { Top, Centre, Bottom };

/// Names the file that stands in wherever a font names none.
void setDefaultFont(std::string file);

} // namespace engine
