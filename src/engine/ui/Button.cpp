/*
 * Shows one of three pictures through a single sprite that is kept at the button's size, with a
 * title label made on first need. Changes of state choose the picture again, and changes of size
 * stretch the sprite and centre the title. The title's text and font set the button's size only
 * while there is no normal picture.
 */
#include "engine/ui/Button.h"

#include "engine/render/Sprite.h"

namespace engine {

Button::Button() : sprite_(Sprite::create()) {
    setAnchor(anchor::kCentre);
    setTouchEnabled(true);
    sprite_->setAnchor(anchor::kBottomLeft);
    addPart(sprite_);
}

bool Button::init(const Picture& normal, const Picture& pressed, const Picture& disabled) {
    normalPicture_ = normal;
    pressedPicture_ = pressed;
    disabledPicture_ = disabled;
    if (normal)
        setSize(normal.size());
    showPicture();
    return true;
}

void Button::setSliced(bool sliced) {
    sprite_->setSliced(sliced);
}

std::string Button::titleText() const {
    // Asking for the text does not create the label.
    return title_ ? title_->text() : std::string{};
}

void Button::setTitleText(const std::string& text) {
    titleLabel()->setText(text);
    fitToTitle();
}

void Button::setTitleFont(const Font& font) {
    titleLabel()->setFont(font);
    fitToTitle();
}

void Button::setTitleColor(Color color) {
    titleLabel()->setTextColor(color);
    // From here on the title no longer takes the button's tint.
    setPartRole(title_, PartRole::OwnColor);
}

Label* Button::titleLabel() {
    if (!title_) {
        title_ = Label::create("", {});
        title_->setAlignment(HAlign::Centre, VAlign::Centre);
        title_->setPosition(centre());
        addPart(title_);
    }
    return title_;
}

std::string Button::shownImage() const {
    return sprite_->shownImage();
}

void Button::onResize() {
    sprite_->setSize(size());
    if (title_)
        title_->setPosition(centre());
}

void Button::onStateChanged() {
    showPicture();
}

void Button::showPicture() {
    // Disabled comes before pressed. A disabled button without a picture for that state falls
    // through to the other cases.
    if (!isEnabled() && disabledPicture_)
        sprite_->setPicture(disabledPicture_);
    else if (isPressed() && pressedPicture_)
        sprite_->setPicture(pressedPicture_);
    else
        sprite_->setPicture(normalPicture_);
    // The sprite covers the button whatever the new picture's own size.
    sprite_->setSize(size());
}

void Button::fitToTitle() {
    // Reads `title_` directly, so callers go through `titleLabel()` first.
    if (!normalPicture_)
        setSize(title_->size());
}

} // namespace engine
