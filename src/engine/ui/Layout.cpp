/*
 * Places children in a row or column from the top left, and draws an optional fill and picture
 * behind them. Both backgrounds are made on first use at the current size and resized with the
 * layout. Changes of size, children or arrangement lead to `arrange()`, which leaves positions
 * alone when the arrangement is free.
 */
#include "engine/ui/Layout.h"

#include "engine/render/ColorLayer.h"
#include "engine/render/Sprite.h"

namespace engine {

bool Layout::init(Size size) {
    if (size != Size{})
        setSize(size);
    return true;
}

void Layout::setArrangement(Arrangement arrangement) {
    arrangement_ = arrangement;
    arrange();
}

void Layout::arrange() {
    if (arrangement_ == Arrangement::Free)
        return;
    Vec2 topLeft{0, height()};
    for (Node* child : children()) {
        // Turns the wanted top-left corner into the position of the child's anchor. In a layout
        // 100 high, a first child of 40 by 20 anchored at its middle goes to (20, 90).
        child->setPosition(topLeft + child->size().at(child->anchor().x, child->anchor().y - 1));
        topLeft += arrangement_ == Arrangement::Row ? Vec2{child->width(), 0} : Vec2{0, -child->height()};
    }
}

void Layout::setBackgroundColor(Color color) {
    fill()->setVisible(true);
    fill()->setColor(color);
    fill()->setOpacity(color.a);
}

void Layout::setBackgroundPicture(const Picture& picture) {
    backdrop()->setPicture(picture);
}

void Layout::setBackgroundPictureColor(Color tint) {
    backdrop()->setColor(tint);
}

std::string Layout::shownImage() const {
    return backdrop_ ? backdrop_->shownImage() : std::string{};
}

void Layout::onResize() {
    if (fill_)
        fill_->setSize(size());
    if (backdrop_)
        backdrop_->setSize(size());
    // Children hang from the top, so a new height moves them.
    arrange();
}

void Layout::onChildrenChanged() {
    arrange();
}

ColorLayer* Layout::fill() {
    if (!fill_) {
        fill_ = ColorLayer::create(kWhite, size());
        // Hidden until a colour is set, since `backdrop()` may create it just to hold the place
        // beneath the picture.
        fill_->setVisible(false);
        addPart(fill_);
    }
    return fill_;
}

Sprite* Layout::backdrop() {
    if (!backdrop_) {
        fill(); // parts are drawn in the order of arrival
        backdrop_ = Sprite::createSliced({}, size());
        backdrop_->setAnchor(anchor::kBottomLeft);
        addPart(backdrop_);
    }
    return backdrop_;
}

} // namespace engine
