#pragma once

#include "engine/render/ColorLayer.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "scenes/common/Overlay.h"

/// The base of the first-run tutorials: a dim that takes every touch, a pointing hand and a skip button. A step lifts
/// real nodes of the screen above the dim, where they stay usable.
///
/// Delayed steps run as actions of the tutorial or of its own nodes, so that closing can call them all off.
class TutorialView : public Overlay<engine::ColorLayer> {
public:
    bool init(CommonScene* screen);

    /// The tutorial was completed or skipped.
    static bool wasTutorialViewed();
    static void setTutorialViewed();

    /// Skips all tutorials for good. May be called at any moment, and more than once.
    virtual void closeTutorial();
    void navigateBack() override { closeTutorial(); }
    /// Returns every lifted node to its place. The tutorial must do so before it goes, or they would go with it.
    void putBackAll();
    /// Fades the dim, the hand and the skip button out, and calls off the steps to come.
    void lighten(float seconds = kDimTime);

    /// Its position is its fingertip. Unturned, it points to the left.
    engine::ImageView* hand = nullptr;
    engine::Button* skipButton = nullptr;

protected:
    static constexpr int dimAlpha = 100;
    static constexpr float kDimTime = 0.1f;
    static constexpr float kCloseTime = 0.3f;

    /// Fades the hand and the skip button in. The button can't be pressed while it is unseen.
    void showControls(float seconds);
    /// Swings the fingertip to `target` from a point that lies at `angle` degrees from it, anticlockwise.
    void oscillateHand(engine::Vec2 target, float distance, float angle) const;
    void positionSkipButton() const;

    void lift(engine::Node* node);
    bool isLifted(const engine::Node* node) const { return node && node->parent() == this; }
    /// To the parent and the z that it had. Does nothing for a node that isn't lifted.
    void putBack(engine::Node* node);

private:
    struct Lifted {
        engine::Weak<engine::Node> node;
        engine::Weak<engine::Node> home;
    };

    void createSkipButton();
    void onSkipButtonClicked(engine::Widget* sender, engine::TouchPhase phase);

    engine::Layout* container = nullptr;
    std::vector<Lifted> lifted;
};
