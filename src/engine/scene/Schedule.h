#pragma once

#include "engine/scene/Motion.h"

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace engine {

class Action;
class Node;

/// What one node does as time passes: its actions, its update and its timers. An action or timer started during a step
/// first runs in the next one.
class Schedule {
public:
    explicit Schedule(Node& node) : node_(node) {}

    /// Advances every node on stage: first all actions, then all updates, then all timers.
    static void advanceAll(float seconds);

    void run(const Action& action);
    void stopActions();
    bool hasActions() const;

    void setUpdating(bool updating);
    bool isUpdating() const { return updating_; }

    void startTimer(const std::string& key, float seconds, std::function<void()> call);
    void stopTimer(const std::string& key);

    void stopAll();

private:
    struct RunningAction {
        Playback playback;
        std::unique_ptr<Motion> motion;
        float duration;
        std::uint64_t startStep;
        double elapsed = 0;
    };
    struct Timer {
        std::string key;
        float interval;
        std::function<void()> call;
        std::uint64_t startStep;
        double elapsed = 0;
        bool stopped = false;
    };

    void enlist();
    bool isIdle() const { return actions_.empty() && timers_.empty() && !updating_; }
    void advanceActions(float seconds);
    void advanceUpdate(float seconds);
    void advanceTimers(float seconds);

    Node& node_;
    // Entries keep their addresses and are only marked when stopped, since their callbacks may change these lists.
    std::vector<std::unique_ptr<RunningAction>> actions_;
    std::vector<std::unique_ptr<Timer>> timers_;
    bool updating_ = false;
    bool enlisted_ = false;
};

} // namespace engine
