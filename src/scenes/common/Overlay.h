#pragma once

#include "engine/scene/Node.h"
#include "scenes/common/BackNavigator.h"

class SpriteBlur;

/// What all overlays share: an entry in the screen's back stack, a blurred backdrop if they want one, and closing
/// only once. Each overlay minds its own entry and its own backdrop, so any number may be up and leave in any order.
class OverlayBase : public BackNavigator {
public:
    /// A null screen is allowed: the overlay is then on no back stack.
    void notifyNavigationController(CommonScene* screen) override;
    void nullifyBackNavigator() override;

    bool isClosing() const { return closing; }

protected:
    ~OverlayBase() = default;

    /// True the first time only. Every way of closing starts with it.
    bool beginClosing();

    /// Freezes `host` into a blurred picture that takes all touches, and adds it there.
    void showBackdrop(engine::Node* host, int z);
    void fadeOutBackdrop();
    void removeBackdrop();

    /// The overlay lies on this screen, so the screen outlives it.
    CommonScene* scene = nullptr;

private:
    engine::Weak<SpriteBlur> backdrop;
    bool closing = false;
};

/// A node that is an overlay. However it comes to be removed, its entry and its backdrop go with it.
template <class SomeNode>
class Overlay : public SomeNode, public OverlayBase {
protected:
    void onRemoved() override {
        nullifyBackNavigator();
        fadeOutBackdrop();
        SomeNode::onRemoved();
    }
};
