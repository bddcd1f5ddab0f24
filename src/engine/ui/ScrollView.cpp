#include "engine/ui/ScrollView.h"

#include "engine/render/Renderer.h"
#include "engine/scene/Stage.h"
#include "engine/system/Running.h"

#include <algorithm>
#include <limits>

namespace engine {
namespace {

/// How far a finger may stray before a tap becomes a drag, as a share of the stage's width.
constexpr float kSlop = 0.015f;
/// The share of the finger's way that the content follows beyond its ends.
constexpr float kOverscrollGive = 0.4f;
/// The steps over which the speed of a flick is measured.
constexpr std::size_t kTrailSteps = 5;
/// Coasting loses its speed at this rate a second.
constexpr float kFriction = 2.5f;
/// The natural frequency of the critically damped spring at the ends, in radians a second.
constexpr float kSpring = 16;
/// In points a second. Slower content stops; faster content that is touched is caught rather than tapped.
constexpr float kRestSpeed = 12;
constexpr float kCatchSpeed = 150;
constexpr float kRestDistance = 0.5f;
/// How far a line of the mouse wheel scrolls, as a share of the stage's height.
constexpr float kWheelLine = 0.05f;

} // namespace

ScrollView::ScrollView() : content_(Node::create()) {
    setTouchEnabled(true);
    setCascadeOpacity(true);
    content_->setCascadeOpacity(true);
    addChild(content_);

    // Drags are watched from in front of the content, where no widget inside can swallow them.
    Node* sensor = Node::create();
    sensor->listenToTouches({
        .began = [this](const Touch& touch) { return beginDrag(touch); },
        .moved = [this](const Touch& touch) { drag(touch); },
        .ended = [this](const Touch&) { endDrag(true); },
        .cancelled = [this](const Touch&) { endDrag(false); },
        .wheel = [this](Vec2 pointer, float lines) { return turnWheel(pointer, lines); },
    });
    addChild(sensor, std::numeric_limits<int>::max());
}

bool ScrollView::init(Size size, Axis axis) {
    axis_ = axis;
    return Layout::init(size);
}

void ScrollView::setContentExtent(Size size) {
    extent_ = size;
    content_->setSize({std::max(size.width, width()), std::max(size.height, height())});
    scrollTo(0);
}

void ScrollView::scrollTo(float offset) {
    enter(State::Resting);
    setOffset(offset);
}

void ScrollView::glideTo(float offset, float seconds) {
    glide_ = {.from = offset_, .to = offset, .duration = seconds};
    enter(State::Gliding);
}

void ScrollView::onRelease(float /*pull*/, float velocity) {
    // Content that is let go beyond an end only springs back.
    velocity_ = overshoot(offset_) == 0 ? velocity : 0;
    enter(State::Coasting);
}

void ScrollView::onResize() {
    Layout::onResize();
    setContentExtent(extent_);
}

void ScrollView::update(float seconds) {
    if (state_ == State::Dragged) {
        trail_.push_back(offset_);
        if (trail_.size() > kTrailSteps)
            trail_.pop_front();
    } else if (state_ == State::Coasting) {
        coast(seconds);
    } else if (state_ == State::Gliding) {
        glide(seconds);
    }
}

void ScrollView::drawTree(Renderer& renderer, const DrawState& state) {
    renderer.pushClipRect(Rect::of(size()), state.toWorld);
    Layout::drawTree(renderer, state);
    renderer.popClip();
}

bool ScrollView::beginDrag(const Touch& touch) {
    captured_ = false;
    if (!acceptsTouches() || !hitTest(touch.position))
        return false;
    caughtMoving_ = state_ != State::Resting;
    captured_ = state_ == State::Gliding || (state_ == State::Coasting && std::abs(velocity_) > kCatchSpeed);
    enter(State::Touched);
    return true;
}

void ScrollView::drag(const Touch& touch) {
    if (!acceptsTouches()) {
        endDrag(false);
        return;
    }
    if (state_ == State::Touched) {
        const Vec2 way = touch.position - touch.start;
        const float strayed = std::abs(axis_ == Axis::Vertical ? way.y : way.x);
        if (strayed < kSlop * visibleSize().width)
            return;
        const float beyond = overshoot(offset_);
        grab_ = offset_ - beyond + beyond / kOverscrollGive - along(touch.previous);
        dragStart_ = offset_;
        trail_ = {offset_};
        captured_ = true;
        enter(State::Dragged);
    }
    if (state_ == State::Dragged) {
        const float wanted = grab_ + along(touch.position);
        setOffset(wanted - overshoot(wanted) * (bounces_ ? 1 - kOverscrollGive : 1));
    }
}

void ScrollView::endDrag(bool flicks) {
    if (state_ == State::Dragged) {
        const float seconds = static_cast<float>(trail_.size()) * kStepSeconds;
        onRelease(offset_ - dragStart_, flicks && trail_.size() > 1 ? (offset_ - trail_.front()) / seconds : 0);
    } else if (state_ == State::Touched && caughtMoving_) {
        onRelease(0, 0);
    } else if (state_ == State::Touched) {
        enter(State::Resting);
    }
}

bool ScrollView::turnWheel(Vec2 pointer, float lines) {
    if (axis_ != Axis::Vertical || !acceptsTouches() || !hitTest(pointer))
        return false;
    // As a drag of so many lines that comes to a stop before it lets go, from where a finger would hold the content.
    const float beyond = overshoot(offset_);
    const float wanted = offset_ - beyond + beyond / kOverscrollGive - lines * kWheelLine * visibleSize().height;
    const float start = offset_;
    // However far the wheel spins, the content goes no further beyond an end than a drag across the view would.
    const float reach = bounces_ ? kOverscrollGive * height() : 0;
    setOffset(std::clamp(wanted - overshoot(wanted) * (1 - kOverscrollGive), -reach, range() + reach));
    onRelease(offset_ - start, 0);
    return true;
}

void ScrollView::coast(float seconds) {
    const float beyond = overshoot(offset_);
    if (beyond == 0) {
        velocity_ *= std::exp(-kFriction * seconds);
        float next = offset_ + velocity_ * seconds;
        if (!bounces_ && overshoot(next) != 0) {
            next -= overshoot(next);
            velocity_ = 0;
        }
        setOffset(next);
    } else {
        const float decay = std::exp(-kSpring * seconds);
        const float push = (velocity_ + kSpring * beyond) * seconds;
        velocity_ = (velocity_ - kSpring * push) * decay;
        setOffset(offset_ - beyond + (beyond + push) * decay);
    }
    if (std::abs(velocity_) < kRestSpeed && std::abs(overshoot(offset_)) < kRestDistance)
        restAt(std::clamp(offset_, 0.f, range()));
}

void ScrollView::glide(float seconds) {
    glide_.elapsed += seconds;
    if (glide_.elapsed >= glide_.duration)
        restAt(glide_.to);
    else
        setOffset(std::lerp(glide_.from, glide_.to, applyEase(Ease::CubicOut, glide_.elapsed / glide_.duration)));
}

void ScrollView::restAt(float offset) {
    scrollTo(offset);
    onRest();
}

void ScrollView::enter(State state) {
    state_ = state;
    if (state == State::Resting)
        stopUpdates();
    else
        startUpdates();
}

void ScrollView::setOffset(float offset) {
    offset_ = offset;
    const float top = height() - content_->height();
    content_->setPosition(axis_ == Axis::Vertical ? Vec2{0, top + offset} : Vec2{-offset, top});
    onScroll();
}

float ScrollView::along(Vec2 worldPoint) const {
    const Vec2 local = toLocal(worldPoint);
    return axis_ == Axis::Vertical ? local.y : -local.x;
}

float ScrollView::range() const {
    return axis_ == Axis::Vertical ? content_->height() - height() : content_->width() - width();
}

float ScrollView::overshoot(float offset) const {
    return offset - std::clamp(offset, 0.f, range());
}

} // namespace engine
