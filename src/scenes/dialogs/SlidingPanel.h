#pragma once

#include "engine/ui/Layout.h"
#include "scenes/common/Overlay.h"

/// A large dialog that slides in from below the screen and out again: a white panel with a coloured header, a title,
/// a close button and a body that is cut to the panel's round corners.
class SlidingPanel : public Overlay<engine::Layout> {
public:
    static constexpr float kSlideTime = 0.6f;

    /// From where it waits below the screen to its middle, or `lift` above that.
    void slideIn(float lift = 0);
    /// Slides out with input off, then `remove`s.
    void navigateBack() override;
    /// Closes at once: the backdrop fades, the screen's background moves again and input is on.
    virtual void remove();
    /// The close button's touch handler.
    void closeDialog(engine::Widget* sender, engine::TouchPhase phase);

protected:
    /// Goes on the back stack, stills the screen behind a backdrop and waits below it. The caller adds the panel.
    bool init(CommonScene* screen, engine::Size size);
    /// What the header leaves of the panel.
    engine::Size bodySize() const;
    /// Builds the panel around `body`, which has `bodySize`, and switches input on.
    void buildFrame(const std::string& title, engine::Node* body);

private:
    void addRim();
    void addBody(engine::Node* body);
    void addHeader(const std::string& title);
};
