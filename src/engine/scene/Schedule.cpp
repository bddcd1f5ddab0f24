/*
 * Drives the actions, updates and timers of nodes from one shared list of weak handles. A schedule
 * enlists its node when it gets work; `advanceAll` then runs three phases over that list and
 * afterwards sweeps out stopped entries and idle nodes. Stopping only sets marks, so that a
 * callback can stop or start work while the lists are being walked.
 */
#include "engine/scene/Schedule.h"

#include "engine/scene/Node.h"

#include <algorithm>

namespace engine {
namespace {

std::vector<std::weak_ptr<Node>> busyNodes;
std::uint64_t currentStep = 0;

} // namespace

void Schedule::advanceAll(float seconds) {
    ++currentStep;
    for (const auto phase : {&Schedule::advanceActions, &Schedule::advanceUpdate, &Schedule::advanceTimers}) {
        // By index: the list grows meanwhile.
        for (std::size_t i = 0, count = busyNodes.size(); i < count; ++i) {
            // The lock keeps the node alive through its own callbacks.
            const std::shared_ptr<Node> node = busyNodes[i].lock();
            if (node && node->isOnStage())
                (*node->schedule_.*phase)(seconds);
        }
    }
    // Entries are erased only here, after the phases. A node that is off stage keeps its unstopped
    // work and stays listed.
    std::erase_if(busyNodes, [](const std::weak_ptr<Node>& handle) {
        const std::shared_ptr<Node> node = handle.lock();
        if (!node)
            return true;
        Schedule& schedule = *node->schedule_;
        std::erase_if(schedule.actions_, [](const auto& action) { return action->playback.stopped; });
        std::erase_if(schedule.timers_, [](const auto& timer) { return timer->stopped; });
        schedule.enlisted_ = !schedule.isIdle();
        return !schedule.enlisted_;
    });
}

void Schedule::enlist() {
    // The flag keeps a node from being listed twice, which would advance it twice per step.
    if (!std::exchange(enlisted_, true))
        busyNodes.push_back(node_.weak_from_this());
}

void Schedule::run(const Action& action) {
    actions_.push_back(std::make_unique<RunningAction>(
        RunningAction{Playback{node_}, action.instantiate(), action.duration(), currentStep}));
    enlist();
}

void Schedule::stopActions() {
    for (const auto& action : actions_)
        action->playback.stopped = true;
}

bool Schedule::hasActions() const {
    return std::ranges::any_of(actions_, [](const auto& action) { return !action->playback.stopped; });
}

void Schedule::setUpdating(bool updating) {
    updating_ = updating;
    if (updating)
        enlist();
}

void Schedule::startTimer(const std::string& key, float seconds, std::function<void()> call) {
    // A timer may restart its own key from its call: the old entry is only marked, so the function
    // that is running isn't destroyed.
    stopTimer(key);
    timers_.push_back(std::make_unique<Timer>(Timer{key, seconds, std::move(call), currentStep}));
    enlist();
}

void Schedule::stopTimer(const std::string& key) {
    for (const auto& timer : timers_)
        timer->stopped = timer->stopped || timer->key == key;
}

void Schedule::stopAll() {
    stopActions();
    updating_ = false;
    for (const auto& timer : timers_)
        timer->stopped = true;
}

void Schedule::advanceActions(float seconds) {
    for (std::size_t i = 0, count = actions_.size(); i < count; ++i) {
        RunningAction& action = *actions_[i];
        if (action.playback.stopped || action.startStep == currentStep)
            continue;
        // Begun on the first advance rather than in `run`, so the motion starts from the node's
        // state at that time.
        if (action.elapsed == 0)
            action.motion->begin(node_);
        action.elapsed += seconds;
        const bool ends = hasReached(action.elapsed, action.duration);
        // The last seek gets the exact duration, so a long step can't overshoot.
        action.motion->seek(action.playback, ends ? action.duration : action.elapsed, ends);
        // Keeps a stop that was made during the seek.
        action.playback.stopped = action.playback.stopped || ends;
    }
}

void Schedule::advanceUpdate(float seconds) {
    if (updating_)
        node_.update(seconds);
}

void Schedule::advanceTimers(float seconds) {
    for (std::size_t i = 0, count = timers_.size(); i < count; ++i) {
        Timer& timer = *timers_[i];
        if (timer.stopped || timer.startStep == currentStep)
            continue;
        timer.elapsed += seconds;
        if (hasReached(timer.elapsed, timer.interval)) {
            // The remainder carries over, and there is one call per step at most: with an interval
            // of 0.1, a step of 0.35 calls once and leaves 0.25 for later steps.
            timer.elapsed = std::max(0.0, timer.elapsed - timer.interval);
            timer.call();
        }
    }
}

} // namespace engine
