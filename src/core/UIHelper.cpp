/*
 * Moves nodes between anchors and parents by correcting their positions, and answers questions
 * about the screen's shape.
 */
#include "core/UIHelper.h"

#include "engine/scene/Stage.h"

using namespace engine;

void UIHelper::changeAnchorPoint(Node* node, Vec2 anchor) {
    const Vec2 shift = anchor - node->anchor();
    node->setAnchor(anchor);
    // From anchor (0, 0) to (0.5, 0.5), a node of scaled size 100 by 40 moves by (50, 20).
    node->setPosition(node->position() + node->scaledSize().at(shift.x, shift.y));
}

void UIHelper::changeParent(Node* node, Node* newParent) {
    changeParent(node, newParent, node->zOrder());
}

void UIHelper::changeParent(Node* node, Node* newParent, int localZOrder) {
    // Converted before `addChild`, while the old parent still defines where the node is.
    node->setPosition(node->positionIn(newParent));
    newParent->addChild(node, localZOrder);
}

SpriteBlur* UIHelper::createBlur(Node* node) {
    SpriteBlur* blur = SpriteBlur::create(node);
    blur->setPosition(node->centre());
    blur->setName(kBlurName);
    blur->listenToTouches(TouchHandlers::swallowAll());
    return blur;
}

bool UIHelper::isScreen4over3(Size size) {
    constexpr float kTallestTablet = 1.43f;
    // Expects portrait sizes: 4:3 gives 1.33 and passes, 16:9 gives 1.78 and does not.
    return size.height / size.width < kTallestTablet;
}

float UIHelper::getCutoutHeight() {
    return visibleSize().height - stage().safeArea().top();
}
