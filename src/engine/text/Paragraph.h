#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/text/Font.h"
#include "engine/text/TextMotion.h"

#include <string_view>
#include <vector>

namespace engine {

class Canvas;
class Typeface;

/// Text broken into lines and placed in a box, in points: what a `Label` and a `RichText` show.
class Paragraph {
public:
    /// As the setters of `Label` describe it.
    struct Format {
        Size box;
        HAlign horizontal = HAlign::Left;
        VAlign vertical = VAlign::Top;
        bool wraps = true;
        bool shrinks = false;
        bool balances = false;
    };

    void clear();
    void append(std::string_view text, const Font& font, Color color);
    /// Places what was appended. Returns the size of the box, or of the text where the box has none.
    Size arrange(const Format& format);

    /// Of the largest font, before shrinking.
    float lineHeight() const { return lineHeight_; }
    int lineCount() const { return lineCount_; }
    /// The factor by which the letters were made smaller.
    float shrinkage() const { return shrinkage_; }

    /// `toWorld` is the owner's transform, and `offset` moves the text in the owner's space.
    void draw(Canvas& canvas, const Transform& toWorld, Color color, Vec2 offset = {});

private:
    struct Letter {
        char32_t code;
        Typeface* typeface;
        unsigned glyphIndex;
        float fontSize;
        float advance;
        float kerning; ///< towards the letter before it
        Color color;
        Vec2 pen = {};
    };
    struct Line {
        std::size_t begin, end;
        float width; ///< before shrinking
        bool breaksWord;
    };

    Line lineFrom(std::size_t begin, float maxWidth) const;
    std::vector<Line> breakLines(float maxWidth) const;
    std::vector<Line> balanced(std::vector<Line> lines, float maxWidth) const;
    float fittingShrinkage(Size box, bool wraps) const;

    std::vector<Letter> letters_;
    float lineHeight_ = 0;
    float baseline_ = 0;
    float shrinkage_ = 1;
    int lineCount_ = 1;
    Rect reach_; ///< holds all the ink
    TextMotion motion_;
};

} // namespace engine
