/*
 * Turns text into letters with measures at full font size, breaks them into lines and gives each
 * letter its pen position. Appending only collects letters, so positions, size and line count are
 * right only after arranging again. Shrinking leaves the stored measures alone: lines are broken
 * at a width divided by the shrinkage, and the results are multiplied by it. Fitting and balancing
 * both search by repeating the line breaking with other widths.
 */
#include "engine/text/Paragraph.h"

#include "engine/text/Fonts.h"
#include "engine/text/Typeface.h"
#include "engine/text/Utf8.h"

#include <algorithm>
#include <limits>
#include <optional>

namespace engine {
namespace {

constexpr float kUnlimited = std::numeric_limits<float>::infinity();
/// Lets a text fit a box that was computed from its own size.
constexpr float kSlack = 0.01f;
constexpr char32_t kNoBreakSpace = U'\u00A0';

/// The share of the free room that goes before the text.
template <class Align>
float leadingShare(Align align) {
    // Relies on the order of the enumerators: 0, 1 and 2 give 0, a half and 1.
    return static_cast<float>(align) / 2;
}

float limit(float length) {
    return length > 0 ? length + kSlack : kUnlimited;
}

} // namespace

void Paragraph::clear() {
    letters_.clear();
    lineHeight_ = 0;
    baseline_ = 0;
}

void Paragraph::append(std::string_view text, const Font& font, Color color) {
    Typeface* typeface = fonts().typeface(font.file);
    if (!typeface || font.size <= 0)
        return;
    // The tallest font sets the line height and the baseline. This comes before the letters, so an
    // empty text still gets its height.
    if (const float height = typeface->lineHeight() * font.size; height > lineHeight_) {
        lineHeight_ = height;
        baseline_ = typeface->baseline() * font.size;
    }
    // Kerning starts anew with each call, so none is applied between two appended parts.
    char32_t previous = 0;
    for (const char32_t code : decodeUtf8(text)) {
        if (code == '\r')
            continue;
        // Control characters and the no-break space are shown as spaces, but the letter keeps its
        // own code, so that line breaking can tell them apart.
        const char32_t shown = code < ' ' || code == kNoBreakSpace ? U' ' : code;
        const Typeface::Glyph glyph = typeface->glyph(shown);
        const float kerning = previous ? typeface->kerning(previous, shown) : 0;
        letters_.push_back(
            {code, typeface, glyph.index, font.size, glyph.advance * font.size, kerning * font.size, color});
        previous = shown;
    }
}

Size Paragraph::arrange(const Format& format) {
    Size box = format.box;
    VAlign vertical = format.vertical;
    bool wraps = format.wraps;
    // One line, or two lines at half the size would count as fitting.
    if (format.shrinks && box.width > 0 && box.height <= 0) {
        box.height = lineHeight_;
        vertical = VAlign::Centre;
        wraps = false;
    }
    shrinkage_ = format.shrinks ? fittingShrinkage(box, wraps) : 1;
    // A box 100 wide at a shrinkage of 0.5 holds about 200 of full-size letters.
    const float maxWidth = wraps ? limit(box.width) / shrinkage_ : kUnlimited;
    std::vector<Line> lines = breakLines(maxWidth);
    if (format.balances)
        lines = balanced(std::move(lines), maxWidth);
    lineCount_ = static_cast<int>(lines.size());

    const Size text =
        Size{std::ranges::max(lines, {}, &Line::width).width, lineHeight_ * static_cast<float>(lineCount_)} *
        shrinkage_;
    const Size size{box.width > 0 ? box.width : text.width, box.height > 0 ? box.height : text.height};
    const auto leftOf = [&](float width) { return (size.width - width) * leadingShare(format.horizontal); };
    // Measured upwards: text 60 high, centred in a box of 100, has its top at 80. Text higher than
    // the box makes the free room negative and sticks out.
    float top = size.height - (size.height - text.height) * leadingShare(vertical);

    const float overhang = lineHeight_ * shrinkage_ / 2;
    reach_ = {leftOf(text.width) - overhang, top - text.height - overhang, text.width + 2 * overhang,
              text.height + 2 * overhang};
    for (const Line& line : lines) {
        top -= lineHeight_ * shrinkage_;
        Vec2 pen{leftOf(line.width * shrinkage_), top + baseline_ * shrinkage_};
        for (std::size_t i = line.begin; i < line.end; ++i) {
            Letter& letter = letters_[i];
            // A line's first letter drops its kerning, as it did when the line was measured.
            pen.x += i > line.begin ? letter.kerning * shrinkage_ : 0;
            letter.pen = pen;
            pen.x += letter.advance * shrinkage_;
        }
    }
    return size;
}

/// A line takes the line break or the spaces that end it, but they don't count in its width.
Paragraph::Line Paragraph::lineFrom(std::size_t begin, float maxWidth) const {
    std::optional<Line> lastBreak;
    float width = 0;
    float inkWidth = 0;
    for (std::size_t i = begin; i < letters_.size(); ++i) {
        const Letter& letter = letters_[i];
        if (letter.code == '\n')
            return {begin, i + 1, inkWidth, false};
        width += letter.advance + (i > begin ? letter.kerning : 0);
        if (letter.code != ' ') {
            // Asking for ink before the overflow lets a line take at least one letter, even one
            // wider than the limit, so that breaking always moves on. With advances of 10, no
            // kerning and a limit of 45, "one two" overflows at the t and breaks after the space,
            // with a width of 30.
            if (width > maxWidth && inkWidth > 0)
                return lastBreak.value_or(Line{begin, i, inkWidth, true});
            inkWidth = width;
        }
        // A hyphen that follows a space, as a minus sign may, offers no break and stays with its
        // number.
        const bool joinsWords = letter.code == '-' && i > begin && letters_[i - 1].code != ' ';
        if ((letter.code == ' ' && inkWidth > 0) || joinsWords)
            lastBreak = {begin, i + 1, inkWidth, false};
    }
    // The last line counts its trailing spaces as long as they fit.
    return {begin, letters_.size(), width <= maxWidth ? width : inkWidth, false};
}

std::vector<Paragraph::Line> Paragraph::breakLines(float maxWidth) const {
    std::vector<Line> lines{lineFrom(0, maxWidth)};
    // A final line break ends its line without starting an empty one, while an empty text still
    // has one line.
    while (lines.back().end < letters_.size())
        lines.push_back(lineFrom(lines.back().end, maxWidth));
    return lines;
}

/// The same number of lines, broken at the least width that keeps it, so that no line is left with a word or two.
std::vector<Paragraph::Line> Paragraph::balanced(std::vector<Line> lines, float maxWidth) const {
    const auto breaksWord = [](const std::vector<Line>& tried) {
        return std::ranges::any_of(tried, &Line::breaksWord);
    };
    if (lines.size() < 2 || maxWidth == kUnlimited || breaksWord(lines))
        return lines;
    constexpr int kHalvings = 12;
    float tooNarrow = 0;
    float keeps = maxWidth;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (tooNarrow + keeps) / 2;
        std::vector<Line> tried = breakLines(middle);
        // `lines` always belongs to `keeps`, the least width that has worked so far. Twelve
        // halvings bring a width of 400 to within about 0.1.
        if (tried.size() == lines.size() && !breaksWord(tried)) {
            keeps = middle;
            lines = std::move(tried);
        } else {
            tooNarrow = middle;
        }
    }
    return lines;
}

float Paragraph::fittingShrinkage(Size box, bool wraps) const {
    // Lines that don't wrap, or that hold a single wide letter, can exceed the width without a
    // broken word, so the width is tested as well.
    const auto fits = [&](float shrinkage) {
        const float maxWidth = limit(box.width) / shrinkage;
        const std::vector<Line> lines = breakLines(wraps ? maxWidth : kUnlimited);
        return static_cast<float>(lines.size()) * lineHeight_ * shrinkage <= limit(box.height) &&
               std::ranges::none_of(lines, [&](const Line& line) { return line.breaksWord || line.width > maxWidth; });
    };
    // Tested apart, because the halving only approaches 1 and would shrink a text that fits.
    if (fits(1))
        return 1;
    constexpr int kHalvings = 8;
    // This lower bound is returned untested if nothing larger fits. Eight halvings leave a gap of
    // under 0.004, and the result is its lower end.
    float fitting = 0.02f;
    float tooLarge = 1;
    for (int i = 0; i < kHalvings; ++i) {
        const float middle = (fitting + tooLarge) / 2;
        (fits(middle) ? fitting : tooLarge) = middle;
    }
    return fitting;
}

} // namespace engine
