/*
 * Fits two end caps around a text. setText() measures the label and returns half the width that
 * the pill needs. The caps take it at once through placeCaps(), or slideTo() makes it the target
 * that update() approaches call by call. A slide starts from where the right cap stands, so it can
 * take over from one still under way.
 */
#include "board/CategoryDisplay.h"

#include "core/ConfigManager.h"
#include "core/Easing.h"
#include "core/StringUtil.h"
#include "core/Typography.h"
#include "engine/render/Clip.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kFontSize = 55;
constexpr float kCubicFrames = 11;

} // namespace

bool CategoryDisplay::init(float widestText) {
    maxTextWidth = widestText;
    setCascadeOpacity(true);

    leftCap = ImageView::create(imageFile("cat_disp_left.png"));
    leftCap->setAnchor(anchor::kBottomLeft);
    rightCap = ImageView::create(imageFile("cat_disp_right.png"));
    rightCap->setAnchor(anchor::kBottomRight);
    setSize({leftCap->width() + rightCap->width(), std::max(leftCap->height(), rightCap->height())});
    // At rest the pill is at least as wide as it is high. With a height of 80 the least half width
    // is 40 and the margin 28: a text 100 wide gives 50 + 28 = 78, one 10 wide gives 40 instead of
    // 33.
    minHalfWidth = height() / 2;
    textMargin = 0.7f * minHalfWidth;
    addClipped(leftCap, 0);
    addClipped(rightCap, width() / 2);

    label = makeLabel("", mediumFont(kFontSize), ConfigManager::fail_bg_color);
    label->setAlignment(HAlign::Centre, VAlign::Centre);
    label->setWrapping(false);
    label->setShrinkToFit(true);
    label->setPosition(centre());
    addChild(label);
    placeCaps(minHalfWidth);
    return true;
}

float CategoryDisplay::setText(const std::string& text, bool limitWidth, bool moveCaps) {
    label->setBox({});
    label->setText(text);
    if (limitWidth && label->width() > maxTextWidth)
        label->setBox({maxTextWidth, label->lineHeight()});

    const float halfWidth = std::max(label->width() / 2 + textMargin, minHalfWidth);
    if (moveCaps) {
        stopUpdates(); // a slide under way would drag the caps back to the text before
        placeCaps(halfWidth);
    }
    return halfWidth;
}

void CategoryDisplay::setTextAnimated(const std::string& text) {
    slideTo(text, StringUtil::getUTFLength(text) == 1);
}

void CategoryDisplay::setCategoryTextWidthBackEasing(const std::string& text) {
    slideTo(text, true);
}

void CategoryDisplay::update(float /*seconds*/) {
    // Time counts in calls, not seconds. With 8 frames t runs from 0 to 8, so the ninth call ends
    // the slide.
    const float t = frame++;
    placeCaps(useCubic ? Cubic::easeOut(t, startX, changeX, frames) : Back::easeOut(t, startX, changeX, frames));
    if (frame > frames)
        stopUpdates();
}

void CategoryDisplay::addClipped(Node* cap, float x) {
    Clip* clip = Clip::createRect(Rect::of(cap->size()));
    clip->setCascadeOpacity(true);
    clip->setX(x);
    clip->addChild(cap);
    addChild(clip);
}

void CategoryDisplay::slideTo(const std::string& text, bool switchToCubic) {
    targetX = setText(text, true, false);
    startX = rightCap->x();
    changeX = targetX - startX;
    frame = 0;
    if (switchToCubic) {
        useCubic = true;
        frames = kCubicFrames;
    }
    startUpdates();
}

void CategoryDisplay::placeCaps(float halfWidth) {
    // Each x is relative to the cap's own clip. The right clip starts at half the widget's width,
    // so the half width alone places that cap's right edge.
    leftCap->setX(label->x() - halfWidth);
    rightCap->setX(halfWidth);
}
