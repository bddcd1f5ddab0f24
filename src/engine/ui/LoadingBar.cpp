/*
 * Shows progress by resizing a sliced sprite from the left edge, refitted whenever the percentage,
 * the picture or the bar's size changes.
 */
#include "engine/ui/LoadingBar.h"

#include "engine/render/Sprite.h"

#include <algorithm>

namespace engine {

LoadingBar::LoadingBar() : fill_(Sprite::createSliced({}, {})) {
    setAnchor(anchor::kCentre);
    fill_->setAnchor(anchor::kBottomLeft);
    addPart(fill_);
}

bool LoadingBar::init(const Picture& picture) {
    fill_->setPicture(picture);
    setSize(picture.size());
    fitFill();
    return true;
}

void LoadingBar::setPercent(float percent) {
    // Negative values and NaN both fail the comparison and give 0.
    percent_ = percent > 0 ? std::min(percent, 100.f) : 0;
    fitFill();
}

std::string LoadingBar::shownImage() const {
    return fill_->shownImage();
}

void LoadingBar::onResize() {
    fitFill();
}

void LoadingBar::fitFill() {
    fill_->setVisible(percent_ > 0);
    // A bar 200 wide at 25 percent gets a fill 50 wide.
    fill_->setSize({width() * percent_ / 100, height()});
}

} // namespace engine
