/*
 * Fills the dialog's body with the page view and passes the menu's calls on to it: entering plays
 * the current lesson, going back resets it, and new labels rebuild the pages.
 */
#include "teaching/how_to_play/HowToPlayContentBox.h"

#include "teaching/how_to_play/HowToPlay.h"

using namespace engine;

namespace {

/// Tinted enough for the white tiles and buttons to stand out.
constexpr Color kPaperColor{253, 233, 242};

} // namespace

bool HowToPlayContentBox::init(Size size) {
    Layout::init(size);
    setAnchor(anchor::kBottom);
    // Lets the pages fade together with the box.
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
