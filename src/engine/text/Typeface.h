#pragma once

#include "engine/Geometry.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace engine {

/// An opened TrueType file. Its measures are unhinted and in ems, so a layout holds at every pixel size.
class Typeface {
public:
    struct Glyph {
        unsigned index = 0;
        float advance = 0;
    };
    struct Bitmap {
        Rect box; ///< in whole pixels from the pen, with a clear pixel on each side; empty for a blank
        std::vector<std::uint8_t> coverage; ///< row by row from the top
    };

    /// Null when the bytes are not a scalable font.
    static std::unique_ptr<Typeface> open(std::string bytes);
    ~Typeface();

    float lineHeight() const { return lineHeight_; }
    /// The baseline's height in its line, chosen so that capitals stand in the line's middle.
    float baseline() const { return baseline_; }
    /// A character that the font lacks gives the replacement mark.
    Glyph glyph(char32_t code);
    /// Whether the font holds the character and its outline can be read: one that is no space has ink. A font that is
    /// cut short may name glyphs that lie past its end.
    bool draws(char32_t code);
    /// What to add to the advance between two characters.
    float kerning(char32_t left, char32_t right);
    /// `shift` moves the glyph to the right by a fraction of a pixel.
    Bitmap rasterise(unsigned glyphIndex, float pixelsPerEm, float shift);

private:
    Typeface();

    struct State;
    std::unique_ptr<State> state_;
    float lineHeight_ = 0;
    float baseline_ = 0;
};

} // namespace engine
