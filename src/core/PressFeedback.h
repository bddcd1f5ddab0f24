#pragma once

#include "engine/ui/Widget.h"

/// How buttons answer a finger: they shrink a little while it is down.

struct PressScales {
    float released = 1;
    float pressed = 0.95f;
};

/// For a button that shows a press by its picture, or not at all.
inline constexpr PressScales kUnscaled{1, 1};

/// For use in a touch handler: scales the node for the phase, and tells whether the press was completed.
bool showPress(engine::Node* node, engine::TouchPhase phase, PressScales scales = {});

/// Makes the widget show presses, and play the click and run `action` for each that is completed.
void setClickAction(engine::Widget* widget, std::function<void()> action, PressScales scales = {});
