#pragma once

#include "engine/ui/Button.h"

/// The button that takes a found word back; its title counts those words. It can spin its icon and pulse red to
/// invite a step back.
class UndoButton : public engine::Button {
public:
    static UndoButton* create() { return engine::make<UndoButton>(); }
    bool init();

    /// Switching on starts the turn afresh; switching off lets it finish.
    void revolve(bool on);

    engine::Node* icon = nullptr;

protected:
    void update(float seconds) override;

private:
    static constexpr float startAngle = 0;
    static constexpr float turnAngle = -360;
    static constexpr float turnFrames = 35;

    bool revolving = false;
    float frame = 0;
    float pauseFrame = 0;
};
