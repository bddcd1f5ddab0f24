#include "teaching/how_to_play/HowToPlayContentBox.h"

#include "teaching/how_to_play/HowToPlay.h"

using namespace engine;

namespace {

constexpr Color kPaperColor{247, 247, 247};

} // namespace

bool HowToPlayContentBox::init(Size size) {
    Layout::init(size);
    setAnchor(anchor::kBottom);
    setCascadeOpacity(true);

    howToPlay = HowToPlay::create(size);
    howToPlay->setX(size.width / 2);
    howToPlay->setBackgroundColor(kPaperColor);
    addChild(howToPlay);
    return true;
}

bool HowToPlayContentBox::onBackPressed() {
    howToPlay->reset();
    return true;
}

void HowToPlayContentBox::updateLabels() {
    howToPlay->updateLabels();
}

void HowToPlayContentBox::onEnterMenuPage() {
    howToPlay->startAnim();
}
