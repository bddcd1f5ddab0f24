#pragma once

#include "engine/scene/Node.h"
#include "engine/text/Font.h"
#include "engine/text/Paragraph.h"

namespace engine {

/// UTF-8 text in a TrueType font, white and anchored at its middle at first. Its size is always up to date: that of
/// its box where it has one, else that of its text. An empty text is one line high.
class Label : public Node {
public:
    static Label* create(const std::string& text, const Font& font) { return make<Label>(text, font); }
    bool init(const std::string& text, const Font& font);

    const std::string& text() const { return text_; }
    void setText(const std::string& text);
    const Font& font() const { return font_; }
    void setFont(const Font& font);
    /// Multiplied with the node's tint and opacity.
    Color textColor() const { return textColor_; }
    void setTextColor(Color color) { textColor_ = color; }
    void setShadow(Color color, Vec2 offset);

    /// A width or height of 0 follows the text. Lines wrap at the box's width: between words, and inside a word only
    /// when it is wider than the box.
    void setBox(Size box);
    void setWrapping(bool wraps);
    /// Wrapped lines are made as even as their number allows, in place of filling each in turn and leaving the last
    /// with what is over.
    void setBalanced(bool balances);
    /// Top left at first.
    void setAlignment(HAlign horizontal, VAlign vertical = VAlign::Top);
    /// Makes the letters smaller until the text fits the box without a broken word. A box without a height is then
    /// one line of the full font high.
    void setShrinkToFit(bool shrinks);

    /// Of the font at its full size.
    float lineHeight() const { return paragraph_.lineHeight(); }
    int lineCount() const { return paragraph_.lineCount(); }
    /// The font size that is drawn, after shrinking.
    float fittedFontSize() const { return font_.size * paragraph_.shrinkage(); }

    std::string shownText() const override { return text(); }

protected:
    void draw(Renderer& renderer, const DrawState& state) override;

private:
    void reshape();
    void arrange();

    std::string text_;
    Font font_;
    Color textColor_;
    Color shadowColor_ = kBlack.withAlpha(0);
    Vec2 shadowOffset_;
    Paragraph::Format format_;
    Paragraph paragraph_;
};

} // namespace engine
