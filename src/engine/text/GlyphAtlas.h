#pragma once

#include "engine/Geometry.h"

#include <map>
#include <memory>
#include <tuple>
#include <vector>

namespace engine {

class Texture;
class Typeface;

/// Rasterised glyphs, packed in rows on a few textures. When those are full it starts afresh; what still waits to be
/// drawn keeps its texture alive.
class GlyphAtlas {
public:
    /// Larger text is drawn from glyphs of this size.
    static constexpr float kMaxPixelsPerEm = 512;

    struct Entry {
        std::shared_ptr<Texture> texture; ///< null for a blank
        Rect region;
        Rect box; ///< in pixels from the pen
    };

    /// `shift` moves the glyph to the right by a fraction of a pixel. The entry is good until the next call.
    const Entry& find(Typeface& typeface, unsigned glyphIndex, float pixelsPerEm, float shift);

private:
    /// Finds room on the current page, or on a new one.
    Rect allocate(Size size);

    std::map<std::tuple<const Typeface*, unsigned, float, float>, Entry> entries_;
    std::shared_ptr<Texture> page_;
    int pageCount_ = 0;
    std::vector<Rect> rows_; ///< the filled part of each row of the current page
};

} // namespace engine
