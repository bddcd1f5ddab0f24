/*
 * Builds the frame that the cards of both lists share: `setUp` makes the background and a
 * `contentNode` for the subclass's parts, and `onResize` keeps that node centred.
 */
#include "menus/levels/ListItem.h"

using namespace engine;

ListItem::ListItem() {
    setAnchor(anchor::kTop);
    setCascadeOpacity(true);
}

void ListItem::setUp(Size size, const std::string& backgroundFrame) {
    contentNode = Layout::create(size);
    contentNode->setAnchor(anchor::kCentre);
    contentNode->setCascadeOpacity(true);
    addChild(contentNode);

    setSize(size);
    setBackgroundPicture(sheetFrame(backgroundFrame));
    setSwallowsTouches(false);
    setTouchEnabled(true);
}

void ListItem::onResize() {
    Layout::onResize();
    // Null until `setUp` has run.
    if (contentNode)
        contentNode->setPosition(centre());
}
