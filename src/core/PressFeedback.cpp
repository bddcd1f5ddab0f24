/*
 * Scales a widget during a touch, and on a completed press plays the click before running the
 * action.
 */
#include "core/PressFeedback.h"

#include "core/SoundManager.h"

using namespace engine;

bool showPress(Node* node, TouchPhase phase, PressScales scales) {
    // A move keeps the current scale. Phases other than Began and Moved restore the released one,
    // so a press that ends without completing doesn't leave the node small.
    if (phase != TouchPhase::Moved)
        node->setScale(phase == TouchPhase::Began ? scales.pressed : scales.released);
    return phase == TouchPhase::Ended;
}

void setClickAction(Widget* widget, std::function<void()> action, PressScales scales) {
    widget->setTouchEnabled(true);
    widget->setTouchHandler([action = std::move(action), scales](Widget* sender, TouchPhase phase) {
        if (!showPress(sender, phase, scales))
            return;
        SoundManager::sfx(sound::kClick);
        action();
    });
}
