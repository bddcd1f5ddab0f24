#include "board/NumContainer.h"

#include "core/Typography.h"
#include "engine/ui/ImageView.h"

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
    fitCentred(label, disc->size());
    label->setShadow(kBlack, {1, -1});
    label->setPosition(centre());
    addChild(label);
}
