#pragma once

#include "engine/Color.h"
#include "engine/Geometry.h"
#include "engine/scene/Ease.h"

#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace engine {

class Motion;

/// A description of a change over time, built by the functions below and started with `Node::run`. It is a value:
/// one action may run on many nodes, and each starts from what the node shows when its turn comes.
class Action {
public:
    using Factory = std::function<std::unique_ptr<Motion>()>;
    Action(float seconds, Factory factory);

    /// Infinite for an action that repeats for ever.
    float duration() const { return duration_; }
    std::unique_ptr<Motion> instantiate() const;

private:
    float duration_;
    std::shared_ptr<const Factory> factory_;
};

Action delay(float seconds);
/// An empty function is skipped. The function may remove its node, stop its actions or change the scene.
Action call(std::function<void()> function);
/// Short for a delay and then a call.
Action after(float seconds, std::function<void()> function);
Action removeSelf();

Action moveTo(float seconds, Vec2 target, Ease ease = Ease::Linear);
/// Adds to whatever else moves the node meanwhile.
Action moveBy(float seconds, Vec2 offset, Ease ease = Ease::Linear);
/// Along a cubic Bézier curve. All three points are in the parent's space.
Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target, Ease ease = Ease::Linear);
/// Along a Catmull-Rom spline, with the same time from each point to the next.
Action splineThrough(float seconds, std::vector<Vec2> points, Ease ease = Ease::Linear);
Action scaleTo(float seconds, float scale, Ease ease = Ease::Linear);
Action scaleTo(float seconds, Vec2 scale, Ease ease = Ease::Linear);
Action resizeTo(float seconds, Size size, Ease ease = Ease::Linear);
Action rotateTo(float seconds, float degrees, Ease ease = Ease::Linear);
Action rotateBy(float seconds, float degrees, Ease ease = Ease::Linear);
Action fadeTo(float seconds, int opacity, Ease ease = Ease::Linear);
Action fadeIn(float seconds, Ease ease = Ease::Linear);
Action fadeOut(float seconds, Ease ease = Ease::Linear);
Action tintTo(float seconds, Color color, Ease ease = Ease::Linear);
/// Hands `apply` a value in every step, the last of them exactly `to`.
Action tween(float seconds, float from, float to, std::function<void(float)> apply, Ease ease = Ease::Linear);

Action sequence(std::vector<Action> steps);
/// Lasts as long as the longest.
Action together(std::vector<Action> actions);
/// Bends the time of any action, a whole sequence too.
Action eased(Ease ease, Action action);
/// For `Node::run` itself, not for use inside another action.
Action forever(Action action);

template <class... More>
Action sequence(Action first, More... more) {
    return sequence(std::vector<Action>{std::move(first), std::move(more)...});
}

template <class... More>
Action together(Action first, More... more) {
    return together(std::vector<Action>{std::move(first), std::move(more)...});
}

} // namespace engine
