/*
 * Wraps the help centre as a page: it is built twice as wide as the page, and answers for its
 * animation and back steps.
 */
#include "menus/side_menu/HelpCenterContentBox.h"

#include "core/Language.h"
#include "menus/side_menu/HelpCenter.h"

using namespace engine;

bool HelpCenterContentBox::init(Size size) {
    initPage(size);
    setOpacity(0);
    titleHeight = height() * calculateAccordionTitleHeight();
    createCenter();
    return true;
}

void HelpCenterContentBox::createCenter() {
    center = HelpCenter::create(Language::getLabel(Text::kHelpDocument), {2 * width(), height()}, titleHeight);
    addChild(center);
}

bool HelpCenterContentBox::isAnimRunning() {
    return center->busy;
}

void HelpCenterContentBox::updateLabels() {
    // The texts are fixed when the centre is built, so other labels need a new one.
    center->removeFromParent();
    createCenter();
}

bool HelpCenterContentBox::onBackPressed() {
    return center->stepBack();
}
