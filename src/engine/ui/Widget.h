#pragma once

#include "engine/scene/Node.h"

namespace engine {

/// A node that can be pressed. It takes a touch that begins inside its content while it and all its ancestors are
/// visible and enabled, whatever its opacity. Its own picture, title and background follow its tint and opacity.
class Widget : public Node {
public:
    /// A release is `Cancelled` when it is outside the widget, when the touch has scrolled a view around it, or when
    /// the widget was hidden, disabled or switched off meanwhile.
    using TouchHandler = std::function<void(Widget* sender, TouchPhase phase)>;

    /// Off at first, except for buttons and scroll views.
    void setTouchEnabled(bool enabled);
    bool isTouchEnabled() const { return touchEnabled_; }
    /// On at first.
    void setSwallowsTouches(bool swallows);
    /// Replaces the handler, which may be done from inside it. It doesn't switch touches on.
    void setTouchHandler(TouchHandler handler);

    virtual void setEnabled(bool enabled);
    bool isEnabled() const { return enabled_; }
    /// A finger that began on the widget is still on it.
    bool isPressed() const { return pressed_; }

    /// Inside the touch area, and not cut off by a scroll view around it.
    bool hitTest(Vec2 worldPoint) const;
    /// A widget that shows smaller than this, in world points, or is shrunk below it for a while, can still be hit
    /// anywhere in a square of this side around its middle. Its picture keeps its size. One without a size has no
    /// touch area to grow.
    void setMinimumTouchSide(float side) { minimumTouchSide_ = side; }
    /// The side of every widget that has none of its own. 0 at first.
    static void setDefaultMinimumTouchSide(float side) { defaultMinimumTouchSide_ = side; }
    /// Where a touch may begin, in world space: the upright box around the content, grown about its middle to the
    /// minimum side. Empty while the widget is flattened to nothing.
    Rect touchArea() const;

protected:
    /// Visible, enabled and switched on, with no hidden or disabled ancestor.
    bool acceptsTouches() const;

    /// `isPressed` or `isEnabled` has changed.
    virtual void onStateChanged() {}
    /// Whether the widgets below this one can be hit only inside its content.
    virtual bool confinesTouches() const { return false; }
    /// Whether the current touch belongs to this widget and no longer to those below it.
    virtual bool hasCapturedTouch() const { return false; }

private:
    /// A `Lost` touch is still down, but can only end as cancelled.
    enum class Grip { None, Held, Lost };

    template <class Predicate>
    bool anyWidgetAbove(Predicate predicate) const;
    bool covers(Vec2 worldPoint) const;
    void listen();
    bool beginTouch(const Touch& touch);
    void moveTouch(const Touch& touch);
    void finishTouch(bool released);
    void followTouch(Vec2 worldPoint);
    void loseTouch();
    void setPressed(bool pressed);
    void notify(TouchPhase phase);

    TouchHandler handler_;
    ListenerId listener_ = ListenerId::None;
    Grip grip_ = Grip::None;
    bool touchEnabled_ = false;
    bool swallows_ = true;
    bool enabled_ = true;
    bool pressed_ = false;
    /// The grown area's side: the widget's own, or the default when it is negative.
    float minimumTouchSide() const;

    static inline float defaultMinimumTouchSide_ = 0;
    float minimumTouchSide_ = -1;
};

} // namespace engine
