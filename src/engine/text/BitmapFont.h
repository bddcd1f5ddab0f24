#pragma once

#include "engine/render/Picture.h"

#include <string_view>
#include <unordered_map>

namespace engine {

/// The glyphs that a ".fnt" file lists, on one picture. Its measures are in that picture's pixels.
class BitmapFont {
public:
    struct Glyph {
        Rect region;
        Vec2 offset; ///< of its top left corner, rightwards from the pen and down from the top of the line
        float advance = 0;
    };

    /// Null when the file or its picture can't be used, which is logged.
    static std::unique_ptr<BitmapFont> load(const std::string& file);
    /// Whether the text of a ".fnt" file names a picture and lists glyphs. Safe on any thread.
    static bool isBitmapFont(const std::string& text);
    /// Why the text of a ".fnt" file can't draw every character of `needed`, or nothing: it is no bitmap font, it
    /// lists fewer glyphs than it says it holds, or it lacks one of them. Safe on any thread.
    static std::string faultFor(const std::string& text, std::u32string_view needed);

    const Picture& page() const { return page_; }
    float lineHeight() const { return lineHeight_; }
    float pointsPerPixel() const { return page_.size().width / page_.region().width; }
    /// A character that the font lacks gives its replacement mark, or else nothing.
    Glyph glyph(char32_t code) const;

private:
    /// Without its page, which the text names in `pageFile`.
    static std::unique_ptr<BitmapFont> parse(const std::string& text, std::string& pageFile);
    static std::unique_ptr<BitmapFont> parse(const std::string& text, std::string& pageFile, int& statedCount);

    Picture page_;
    float lineHeight_ = 0;
    std::unordered_map<char32_t, Glyph> glyphs_;
};

} // namespace engine
