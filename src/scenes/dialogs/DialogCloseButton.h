#pragma once

#include "engine/ui/Button.h"

/// The red button in a dialog's top-right corner, anchored at that corner. Its owner sets the touch handler.
class DialogCloseButton : public engine::Button {
public:
    static constexpr engine::Color normalColor{174, 0, 0};
    static constexpr engine::Color pressedColor{145, 3, 3};

    static DialogCloseButton* create() { return engine::make<DialogCloseButton>(); }
    bool init();

    /// For use in the touch handler: takes the colour for the phase, and tells whether the press was completed.
    bool showPress(engine::TouchPhase phase);
};
