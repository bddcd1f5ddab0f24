/*
 * Builds the actions that change a node's position, scale, size, rotation, opacity or colour, and
 * the tween that feeds a function. Each builder hands `change` a `Prepare`, which runs when the
 * motion begins, reads the node's start values where it needs them, and returns an `Apply`. Every
 * seek then calls that `Apply` with the eased progress. State such as the start value thus belongs
 * to one run, and the action itself stays reusable.
 */
#include "engine/scene/Action.h"
#include "engine/scene/Motion.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>

// The actions that change a node.
namespace engine {
namespace {

/// Shows a change at a progress that ends at exactly 1.
using Apply = std::function<void(Node&, float progress)>;
/// Reads what the node shows at the start and returns how to go on from there.
using Prepare = std::function<Apply(Node&)>;

class Change : public Motion {
public:
    Change(float seconds, Ease ease, Prepare prepare) : seconds_(seconds), ease_(ease), prepare_(std::move(prepare)) {}

    void begin(Node& node) override { apply_ = prepare_(node); }
    void seek(Playback& playback, double time, bool ends) override {
        // At 0.5 of 2 seconds the ease gets 0.25. The end bypasses both the ease and the division,
        // so the target is met exactly and a duration of 0 works when its first seek is the ending
        // one.
        apply_(playback.node, ends ? 1 : applyEase(ease_, static_cast<float>(time / seconds_)));
    }

private:
    float seconds_;
    Ease ease_;
    Prepare prepare_;
    Apply apply_;
};

Action change(float seconds, Ease ease, Prepare prepare) {
    return {seconds, [=, prepare = std::move(prepare)] { return std::make_unique<Change>(seconds, ease, prepare); }};
}

// `std::lerp` gives exactly `to` at 1, where from + (to - from) * t might miss it by a rounding.
float mix(float from, float to, float t) {
    return std::lerp(from, to, t);
}

Vec2 mix(Vec2 from, Vec2 to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

// Clamped after rounding, so that a value outside a byte doesn't wrap round: from 200 to 255 at a
// progress of 1.2 gives 266, stored as 255.
std::uint8_t mixByte(int from, int to, float t) {
    const float value = mix(static_cast<float>(from), static_cast<float>(to), t);
    return static_cast<std::uint8_t>(std::clamp(std::lround(value), 0L, 255L));
}

// Needs at least one point. With 4 points, a progress of 0.5 gives along = 1.5, hence index 1 and
// t = 0.5, the middle of the second segment. At 1 the index is the last point and t is 0, which
// yields that point itself.
Vec2 splinePoint(const std::vector<Vec2>& points, float progress) {
    const int last = static_cast<int>(points.size()) - 1;
    const float along = std::clamp(progress, 0.f, 1.f) * static_cast<float>(last);
    const int index = static_cast<int>(along);
    const float t = along - static_cast<float>(index);
    // Past either end the outermost point is repeated, so the first and last segments need no
    // special case.
    const auto at = [&](int offset) { return points[std::clamp(index + offset, 0, last)]; };
    const Vec2 leaving = (at(1) - at(-1)) / 2;
    const Vec2 arriving = (at(2) - at(0)) / 2;
    const Vec2 chord = at(1) - at(0);
    // A cubic that gives at(0) for t = 0 and at(0) + chord = at(1) for t = 1. Its slopes there are
    // `leaving` and `arriving`, which neighbouring segments share, so the path has no kinks at the
    // points.
    return at(0) + (leaving + (chord * 3 - leaving * 2 - arriving + (leaving + arriving - chord * 2) * t) * t) * t;
}

} // namespace

Action moveTo(float seconds, Vec2 target, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        return [=, from = start.position()](Node& node, float t) { node.setPosition(mix(from, target, t)); };
    });
}

Action moveBy(float seconds, Vec2 offset, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        return [=, origin = start.position(), shown = start.position()](Node& node, float t) mutable {
            // Whatever else moved the node since the last seek goes into the origin. With an
            // offset of 10, halfway shows 5; if the node is then pushed to 8, the origin becomes 3
            // and the end is 13.
            origin += node.position() - shown;
            shown = origin + offset * t;
            node.setPosition(shown);
        };
    });
}

Action bezierTo(float seconds, Vec2 control1, Vec2 control2, Vec2 target, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        return [=, from = start.position()](Node& node, float t) {
            // Repeated mixing of neighbouring points (de Casteljau). Both halves of the next line
            // use this point.
            const Vec2 middle = mix(control1, control2, t);
            node.setPosition(mix(mix(mix(from, control1, t), middle, t), mix(middle, mix(control2, target, t), t), t));
        };
    });
}

Action splineThrough(float seconds, std::vector<Vec2> points, Ease ease) {
    // Still takes its time, so the steps after it in a sequence aren't moved forward.
    if (points.empty())
        return delay(seconds);
    return change(seconds, ease, [points = std::move(points)](Node&) -> Apply {
        // The node's own position plays no part: it jumps to the first point when the motion
        // starts.
        return [points](Node& node, float t) { node.setPosition(splinePoint(points, t)); };
    });
}

Action scaleTo(float seconds, float scale, Ease ease) {
    return scaleTo(seconds, Vec2{scale, scale}, ease);
}

Action scaleTo(float seconds, Vec2 scale, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        return [=, from = Vec2{start.scaleX(), start.scaleY()}](Node& node, float t) {
            node.setScaleX(mix(from.x, scale.x, t));
            node.setScaleY(mix(from.y, scale.y, t));
        };
    });
}

Action resizeTo(float seconds, Size size, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        return [=, from = start.size()](Node& node, float t) {
            node.setSize({mix(from.width, size.width, t), mix(from.height, size.height, t)});
        };
    });
}

Action rotateTo(float seconds, float degrees, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        // Mixes the plain numbers and doesn't seek the shorter way round: from 350 to 10 turns
        // back by 340 degrees.
        return [=, from = start.rotation()](Node& node, float t) { node.setRotation(mix(from, degrees, t)); };
    });
}

Action rotateBy(float seconds, float degrees, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        // Unlike `moveBy`, this counts from the rotation at the start and overwrites other turns
        // made meanwhile.
        return [=, from = start.rotation()](Node& node, float t) { node.setRotation(from + degrees * t); };
    });
}

Action fadeTo(float seconds, int opacity, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        // The clamp applies to each step, not to the target: from 0 to 300 shows 255 from a
        // progress of 0.85 on.
        return [=, from = start.opacity()](Node& node, float t) { node.setOpacity(mixByte(from, opacity, t)); };
    });
}

Action fadeIn(float seconds, Ease ease) {
    return fadeTo(seconds, 255, ease);
}

Action fadeOut(float seconds, Ease ease) {
    return fadeTo(seconds, 0, ease);
}

Action tintTo(float seconds, Color color, Ease ease) {
    return change(seconds, ease, [=](Node& start) -> Apply {
        return [=, from = start.color()](Node& node, float t) {
            node.setColor({mixByte(from.r, color.r, t), mixByte(from.g, color.g, t), mixByte(from.b, color.b, t)});
        };
    });
}

// The node is ignored. `apply` must not be empty, as it is called without the check that `call`
// makes.
Action tween(float seconds, float from, float to, std::function<void(float)> apply, Ease ease) {
    return change(seconds, ease, [=, apply = std::move(apply)](Node&) -> Apply {
        return [=](Node&, float t) { apply(mix(from, to, t)); };
    });
}

} // namespace engine
