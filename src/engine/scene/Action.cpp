/*
 * Arranges actions in time: waits, calls, sequences, parallel groups, easing and endless
 * repetition. An `Action` holds a duration and a shared factory, and each run gets a motion of its
 * own, because motions keep state while they play. A motion is begun on its node before it is
 * sought, and then gets times counted from its own start, with `ends` set in the last seek. The
 * composite motions keep to the same protocol towards the motions inside them, and stop passing on
 * time once the playback is stopped.
 */
#include "engine/scene/Action.h"

#include "engine/scene/Motion.h"
#include "engine/scene/Node.h"

#include <algorithm>
#include <cmath>
#include <limits>

// The actions that arrange other actions in time. Those that change a node are in Changes.cpp.
namespace engine {
namespace {

// The factory keeps the arguments and hands copies to each motion, so it can be used any number of
// times.
template <class M, class... Args>
Action actionOf(float seconds, Args... args) {
    return {seconds, [... args = std::move(args)] { return std::make_unique<M>(args...); }};
}

class Wait : public Motion {
    void seek(Playback& /*playback*/, double /*time*/, bool /*ends*/) override {}
};

// Calls on every seek, so it relies on its duration of 0, which makes the first seek the last.
class Call : public Motion {
public:
    explicit Call(std::function<void(Node&)> function) : function_(std::move(function)) {}
    void seek(Playback& playback, double /*time*/, bool /*ends*/) override { function_(playback.node); }

private:
    std::function<void(Node&)> function_;
};

class Sequence : public Motion {
public:
    explicit Sequence(std::vector<Action> steps) : steps_(std::move(steps)) {}

    void seek(Playback& playback, double time, bool ends) override {
        // One seek may finish several steps. With steps of 1, 0 and 2 seconds, a seek to 1.5 ends
        // the first at 1, runs and ends the second, then begins the third and seeks it to 0.5. A
        // step that stops the playback keeps the later ones from starting.
        while (index_ < steps_.size() && !playback.stopped) {
            if (!current_) {
                // Made and begun only when its turn comes, so it reads the node as the earlier
                // steps left it.
                current_ = steps_[index_].instantiate();
                current_->begin(playback.node);
            }
            const double duration = steps_[index_].duration();
            if (!ends && !hasReached(time - stepStart_, duration)) {
                current_->seek(playback, time - stepStart_, false);
                return;
            }
            current_->seek(playback, duration, true);
            current_.reset();
            // Adds the nominal duration, not the time of this seek, so lateness doesn't build up
            // from step to step.
            stepStart_ += duration;
            ++index_;
        }
    }

private:
    std::vector<Action> steps_;
    std::unique_ptr<Motion> current_;
    std::size_t index_ = 0;
    double stepStart_ = 0;
};

class Together : public Motion {
public:
    explicit Together(const std::vector<Action>& actions) {
        for (const Action& action : actions)
            strands_.push_back({action.instantiate(), action.duration()});
    }

    // All strands begin together, before any of them has changed the node.
    void begin(Node& node) override {
        for (const Strand& strand : strands_)
            strand.motion->begin(node);
    }

    void seek(Playback& playback, double time, bool ends) override {
        for (Strand& strand : strands_) {
            // An ended strand isn't sought again, so a call among the strands runs once.
            if (strand.ended || playback.stopped)
                continue;
            strand.ended = ends || hasReached(time, strand.duration);
            strand.motion->seek(playback, strand.ended ? strand.duration : time, strand.ended);
        }
    }

private:
    struct Strand {
        std::unique_ptr<Motion> motion;
        double duration;
        bool ended = false;
    };
    std::vector<Strand> strands_;
};

class Eased : public Motion {
public:
    Eased(Ease ease, const Action& inner) : ease_(ease), inner_(inner.instantiate()), duration_(inner.duration()) {}

    void begin(Node& node) override { inner_->begin(node); }
    void seek(Playback& playback, double time, bool ends) override {
        // The ending seek passes the time on unbent, so the inner motion ends exactly and a
        // duration of 0 is never divided by. Otherwise, 1 second into 2, an ease that yields 0.25
        // there seeks the inner motion to 0.5.
        inner_->seek(playback, ends ? time : duration_ * applyEase(ease_, static_cast<float>(time / duration_)), ends);
    }

private:
    Ease ease_;
    std::unique_ptr<Motion> inner_;
    double duration_;
};

class Forever : public Motion {
public:
    explicit Forever(Action round) : round_(std::move(round)) {}

    void begin(Node& node) override {
        current_ = round_.instantiate();
        current_->begin(node);
    }

    // Ends at most one round per seek. With rounds of 1 second, a seek to 1.25 ends the first at 1
    // and seeks a new one to 0.25.
    void seek(Playback& playback, double time, bool /*ends*/) override {
        const double duration = round_.duration();
        if (hasReached(time - roundStart_, duration)) {
            current_->seek(playback, duration, true);
            if (playback.stopped)
                return;
            roundStart_ += duration;
            // A fresh motion reads the node anew, so a repeated `moveBy` carries on from where the
            // last round left off.
            begin(playback.node);
        }
        // A round shorter than a step still gets a step of its own.
        if (!hasReached(time - roundStart_, duration))
            current_->seek(playback, std::max(0.0, time - roundStart_), false);
    }

private:
    Action round_;
    std::unique_ptr<Motion> current_;
    double roundStart_ = 0;
};

} // namespace

// Negative seconds become 0. Copies of an action share the factory.
Action::Action(float seconds, Factory factory)
    : duration_(std::max(0.f, seconds)), factory_(std::make_shared<const Factory>(std::move(factory))) {}

std::unique_ptr<Motion> Action::instantiate() const {
    return (*factory_)();
}

Action delay(float seconds) {
    return actionOf<Wait>(seconds);
}

Action call(std::function<void()> function) {
    if (!function)
        return delay(0);
    return actionOf<Call>(0, std::function<void(Node&)>([function = std::move(function)](Node&) { function(); }));
}

Action after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Action removeSelf() {
    return actionOf<Call>(0, std::function<void(Node&)>(&Node::removeFromParent));
}

Action sequence(std::vector<Action> steps) {
    float total = 0;
    for (const Action& step : steps)
        total += step.duration();
    // The total is summed in float, the steps' starts in double. A difference in rounding does no
    // harm, since the ending seek finishes all steps that remain.
    return actionOf<Sequence>(total, std::move(steps));
}

Action together(std::vector<Action> actions) {
    float longest = 0;
    for (const Action& action : actions)
        longest = std::max(longest, action.duration());
    return actionOf<Together>(longest, std::move(actions));
}

Action eased(Ease ease, Action action) {
    const float duration = action.duration();
    return actionOf<Eased>(duration, ease, std::move(action));
}

Action forever(Action action) {
    return actionOf<Forever>(std::numeric_limits<float>::infinity(), std::move(action));
}

} // namespace engine
