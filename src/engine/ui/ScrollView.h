#pragma once

#include "engine/ui/Layout.h"

#include <deque>

namespace engine {

/// A window onto larger content that is dragged along one axis and coasts on. What lies outside the window is
/// neither drawn nor touched. A drag that starts on a widget inside scrolls too, and so does the mouse wheel over a
/// vertical one.
class ScrollView : public Layout {
public:
    enum class Axis { Vertical, Horizontal };

    static ScrollView* create(Size size, Axis axis) { return make<ScrollView>(size, axis); }
    bool init(Size size, Axis axis);

    ScrollView();

    /// The node to add the content to. It follows the view's opacity and hands it on.
    Node* content() const { return content_; }
    /// Never smaller than the view. Shows the content's top left.
    void setContentExtent(Size size);
    /// Lets the content be dragged past its ends and spring back.
    void setBounces(bool bounces) { bounces_ = bounces; }

    /// How far the content is scrolled from its top or left end. Out of range while it bounces.
    float offset() const { return offset_; }

protected:
    /// Jumps there and stops all motion.
    void scrollTo(float offset);
    void glideTo(float offset, float seconds);

    /// The finger has let go of the content, having added `pull` to the offset, at the end at `velocity` points a
    /// second. The content coasts on.
    virtual void onRelease(float pull, float velocity);
    virtual void onScroll() {}
    /// The motion that followed a release has ended.
    virtual void onRest() {}

    void onResize() override;
    void update(float seconds) override;
    void drawTree(Renderer& renderer, const DrawState& state) override;
    bool confinesTouches() const override { return true; }
    bool hasCapturedTouch() const override { return captured_; }

private:
    /// `Touched` is a finger that is down but has not moved far enough to drag.
    enum class State { Resting, Touched, Dragged, Coasting, Gliding };

    struct Glide {
        float from = 0;
        float to = 0;
        float duration = 0;
        float elapsed = 0;
    };

    bool beginDrag(const Touch& touch);
    void drag(const Touch& touch);
    void endDrag(bool flicks);
    /// Only a vertical view takes the wheel.
    bool turnWheel(Vec2 pointer, float lines);
    void coast(float seconds);
    void glide(float seconds);
    void restAt(float offset);
    void enter(State state);
    void setOffset(float offset);
    float along(Vec2 worldPoint) const;
    float range() const;
    float overshoot(float offset) const;

    Node* content_;
    Size extent_;
    Axis axis_ = Axis::Vertical;
    State state_ = State::Resting;
    bool bounces_ = false;
    bool captured_ = false;
    bool caughtMoving_ = false; ///< the touch interrupted a motion, which its end has to finish
    float offset_ = 0;
    float velocity_ = 0;
    float dragStart_ = 0;
    float grab_ = 0;          ///< the offset that the drag would give with the finger at 0
    std::deque<float> trail_; ///< the offsets of the last steps of a drag, oldest first
    Glide glide_;
};

} // namespace engine
