#pragma once

#include "assets/Sheet.h"
#include "assets/Source.h"

namespace assets {

/// Some letters of a TrueType font and the replacement mark, drawn in white at one size. The line is laid out so that
/// a capital without an accent sits in its very middle.
class BitmapFont {
public:
    struct Files {
        std::string description; ///< In the text .fnt format.
        Image page;
    };

    /// `size` is the em in pixels and `letters` is UTF-8. A letter that the font lacks is an error.
    BitmapFont(const Path& trueTypeFile, int size, const std::string& letters);

    Files pack(const std::string& pageName) const;

private:
    /// The picture's top left corner (rightwards of the pen and above the baseline) and the pen's step.
    struct Metrics {
        int left, top, advance;
    };

    std::string family_;
    int size_;
    int capitalHeight_ = 0;
    std::map<char32_t, Metrics> metrics_;
    Sheet::Frames pictures_;
};

} // namespace assets
