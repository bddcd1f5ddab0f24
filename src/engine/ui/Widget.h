#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed. It takes a touch that begins inside its content while it and all its ancestors are
/// visible and enabled, whatever its opacity. Its own picture, title and background follow its tint and opacity.
class Widget : public Node {
public:
    /// A release outside the widget, or after the touch has scrolled a view around it, is `Cancelled`.
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    /// Off at first, except for buttons and scroll views.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const;
    /// On at first.
    void setSwallowsTouches(bool swallows);
    /// Replaces the handler, which may be done from inside it. It doesn't switch touches on.
    void setTouchHandler(TouchHandler handler);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const;
    /// A finger that began on the widget is still on it.
    bool isPressed() const;

    bool hitTest(Vec2 worldPoint) const;
};

} // namespace engine
