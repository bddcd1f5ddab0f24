/*
 * Follows a touch from its start to one ended or cancelled notice. `grip_` tells whether the touch
 * still counts, and `pressed_` whether a finger that counts is over the widget now. `followTouch`
 * checks both again at each event, against the widget and its ancestors. A lost touch is never won
 * back: the listener stays to hear its end, which is then reported as cancelled.
 */
#include "engine/ui/Widget.h"

#include <algorithm>

namespace engine {

template <class Predicate>
bool Widget::anyWidgetAbove(Predicate predicate) const {
    for (const Node* node = parent(); node; node = node->parent()) {
        const auto* widget = dynamic_cast<const Widget*>(node);
        if (widget && predicate(*widget))
            return true;
    }
    return false;
}

// Switching on while a touch is down leaves the listener alone, since `listen` would replace the
// one that is waiting for that touch's end.
void Widget::setTouchEnabled(bool enabled) {
    touchEnabled_ = enabled;
    // The listener stays when touches go off, so that a touch under way still gets its end.
    if (!enabled)
        loseTouch();
    else if (grip_ == Grip::None)
        listen();
}

void Widget::setSwallowsTouches(bool swallows) {
    if (swallows_ == swallows)
        return;
    swallows_ = swallows;
    if (listener_ == ListenerId::None)
        return;
    // The listener was given the old setting, so it is replaced, and a touch that began with it is
    // cancelled here.
    listen();
    finishTouch(false);
}

void Widget::setTouchHandler(TouchHandler handler) {
    handler_ = std::move(handler);
}

void Widget::setEnabled(bool enabled) {
    enabled_ = enabled;
    if (!enabled)
        loseTouch();
    onStateChanged();
}

bool Widget::hitTest(Vec2 worldPoint) const {
    const auto cutsOff = [&](const Widget& above) { return above.confinesTouches() && !above.covers(worldPoint); };
    return covers(worldPoint) && !anyWidgetAbove(cutsOff);
}

bool Widget::acceptsTouches() const {
    return touchEnabled_ && enabled_ && isShown() &&
           !anyWidgetAbove([](const Widget& above) { return !above.enabled_; });
}

float Widget::minimumTouchSide() const {
    if (size().width <= 0 || size().height <= 0)
        return 0;
    return minimumTouchSide_ < 0 ? defaultMinimumTouchSide_ : minimumTouchSide_;
}

Rect Widget::touchArea() const {
    const Transform toWorld = toWorldTransform();
    if (toWorld.determinant() == 0)
        return {toWorld.tx, toWorld.ty, 0, 0};
    const Rect content = toWorld.apply(Rect::of(size()));
    const float side = minimumTouchSide();
    // With a side of 44, content 30 by 80 around x = 100 becomes 44 by 80, from 78 to 122.
    const Size grown{std::max(content.width, side), std::max(content.height, side)};
    const Vec2 middle = content.centre();
    return {middle.x - grown.width / 2, middle.y - grown.height / 2, grown.width, grown.height};
}

bool Widget::covers(Vec2 worldPoint) const {
    const Transform toWorld = toWorldTransform();
    if (toWorld.determinant() == 0)
        return false;
    if (Rect::of(size()).contains(toWorld.inverse().apply(worldPoint)))
        return true;
    // Beyond its outline, which may be turned, only where it is grown.
    const Rect content = toWorld.apply(Rect::of(size()));
    // A square of 100 turned by 45 degrees has an upright box about 141 wide. With a side of 44 it
    // isn't grown, so the corners of that box don't count.
    const bool grown = content.width < minimumTouchSide() || content.height < minimumTouchSide();
    return grown && touchArea().contains(worldPoint);
}

void Widget::listen() {
    if (listener_ != ListenerId::None)
        stopListening(listener_);
    listener_ = listenToTouches({
        .began = [this](const Touch& touch) { return beginTouch(touch); },
        .moved = [this](const Touch& touch) { moveTouch(touch); },
        .ended =
            [this](const Touch& touch) {
                // The finger's last position is judged first, since `pressed_` decides between
                // ended and cancelled.
                followTouch(touch.position);
                finishTouch(pressed_);
            },
        .cancelled = [this](const Touch&) { finishTouch(false); },
        .swallows = swallows_,
    });
}

bool Widget::beginTouch(const Touch& touch) {
    if (!acceptsTouches() || !hitTest(touch.position))
        return false;
    // Comes before `followTouch`, which presses only a held touch. If a scroll view above has
    // caught its moving content with this touch, the grip is lost at once, and the widget reports
    // began and later cancelled.
    grip_ = Grip::Held;
    followTouch(touch.position);
    notify(TouchPhase::Began);
    return true;
}

void Widget::moveTouch(const Touch& touch) {
    followTouch(touch.position);
    if (grip_ == Grip::Held)
        notify(TouchPhase::Moved);
}

void Widget::finishTouch(bool released) {
    if (grip_ == Grip::None)
        return;
    // The state is cleared before the handler runs, and the check above keeps a second end from
    // being reported.
    grip_ = Grip::None;
    setPressed(false);
    notify(released ? TouchPhase::Ended : TouchPhase::Cancelled);
}

void Widget::followTouch(Vec2 worldPoint) {
    if (!acceptsTouches() || anyWidgetAbove([](const Widget& above) { return above.hasCapturedTouch(); }))
        loseTouch();
    setPressed(grip_ == Grip::Held && hitTest(worldPoint));
}

void Widget::loseTouch() {
    if (grip_ == Grip::Held)
        grip_ = Grip::Lost;
    setPressed(false);
}

void Widget::setPressed(bool pressed) {
    if (std::exchange(pressed_, pressed) != pressed)
        onStateChanged();
}

void Widget::notify(TouchPhase phase) {
    // A copy, since the handler may replace itself.
    if (const TouchHandler handler = handler_)
        handler(this, phase);
}

} // namespace engine
