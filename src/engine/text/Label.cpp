/*
 * Keeps a paragraph in step with the label's text, font and format. A new text or font rebuilds
 * the letters and then lays them out, while a change of format only lays them out again; both set
 * the node's size. Colours and the shadow act only when drawing.
 */
#include "engine/text/Label.h"

#include "engine/render/Renderer.h"

namespace engine {

bool Label::init(const std::string& text, const Font& font) {
    text_ = text;
    font_ = font;
    setAnchor(anchor::kCentre);
    reshape();
    return true;
}

void Label::setText(const std::string& text) {
    if (text == text_)
        return;
    text_ = text;
    reshape();
}

void Label::setFont(const Font& font) {
    font_ = font;
    reshape();
}

void Label::setShadow(Color color, Vec2 offset) {
    shadowColor_ = color;
    shadowOffset_ = offset;
}

void Label::setBox(Size box) {
    format_.box = box;
    arrange();
}

void Label::setWrapping(bool wraps) {
    format_.wraps = wraps;
    arrange();
}

void Label::setBalanced(bool balances) {
    format_.balances = balances;
    arrange();
}

void Label::setAlignment(HAlign horizontal, VAlign vertical) {
    format_.horizontal = horizontal;
    format_.vertical = vertical;
    arrange();
}

void Label::setShrinkToFit(bool shrinks) {
    format_.shrinks = shrinks;
    arrange();
}

void Label::draw(Renderer& renderer, const DrawState& state) {
    // The shadow goes first to lie beneath the text, and the node's tint applies to it too. The
    // initial alpha of 0 skips it.
    if (shadowColor_.a > 0)
        paragraph_.draw(renderer.canvas(), state.toWorld, state.color * shadowColor_, shadowOffset_);
    paragraph_.draw(renderer.canvas(), state.toWorld, state.color * textColor_);
}

void Label::reshape() {
    paragraph_.clear();
    // White letters let the text colour be multiplied in when drawing, so changing it needs no new
    // layout.
    paragraph_.append(text_, font_, kWhite);
    arrange();
}

void Label::arrange() {
    setSize(paragraph_.arrange(format_));
}

} // namespace engine
