/*
 * Keeps an overlay's back stack entry and backdrop, and lets either be taken away repeatedly
 * without effect.
 */
#include "scenes/common/Overlay.h"

#include "core/SpriteBlur.h"
#include "core/UIHelper.h"
#include "scenes/common/CommonScene.h"

void OverlayBase::notifyNavigationController(CommonScene* screen) {
    // Leaves the earlier stack first, so the overlay never has two entries.
    nullifyBackNavigator();
    scene = screen;
    if (scene)
        scene->backStack.push_back(this);
}

void OverlayBase::nullifyBackNavigator() {
    if (scene)
        std::erase(scene->backStack, this);
}

bool OverlayBase::beginClosing() {
    // exchange returns the old value: false on the first call, true afterwards.
    return !std::exchange(closing, true);
}

void OverlayBase::showBackdrop(engine::Node* host, int z) {
    backdrop = UIHelper::createBlur(host);
    if (backdrop)
        host->addChild(backdrop, z);
}

void OverlayBase::fadeOutBackdrop() {
    // Emptied before disposal, so a later call finds nothing.
    if (SpriteBlur* blur = std::exchange(backdrop, {}))
        blur->dispose();
}

void OverlayBase::removeBackdrop() {
    if (SpriteBlur* blur = std::exchange(backdrop, {}))
        blur->removeFromParent();
}
