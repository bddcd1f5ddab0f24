#include "board/NumContainer.h"

#include "core/Typography.h"
#include "engine/ui/ImageView.h"

#include <algorithm>

using namespace engine;

bool NumContainer::init() {
    setCascadeOpacity(true);
    setAnchor(anchor::kCentre);
    return true;
}

void NumContainer::show(unsigned number, Color color, float diameter) {
    setSize({diameter, diameter});
    setTag(static_cast<int>(number));
    badgeColor = color;

    ImageView* disc = ImageView::create(sheetFrame("dot.png"));
    disc->setColor(color);
    disc->setScale(diameter / disc->width());
    disc->setPosition(centre());
    addChild(disc);

    Label* label = makeLabel(std::to_string(number), {kBoldFontFile, 0.9f * disc->scaledSize().height});
    // On a small tile the disc is narrower than its picture, and two digits would stick out of it.
    fitCentred(label, {std::min(disc->width(), 0.8f * diameter), disc->height()});
    label->setShadow(kBlack, {1, -1});
    label->setPosition(centre());
    addChild(label);
}
