#pragma once

#include <chrono>

namespace engine {

/// Tells when the game's fixed steps are due, whatever the display's own rate.
class FramePacer {
public:
    using Time = std::chrono::steady_clock::time_point;

    /// After a stall, the steps beyond these are given up rather than raced through.
    static constexpr int kMostStepsAtOnce = 4;

    /// The first step is due at `start`.
    explicit FramePacer(Time start) : nextStep_(start) {}

    Time nextStep() const { return nextStep_; }
    /// The number of steps to make now, which then count as made.
    int takeDueSteps(Time now);

private:
    Time nextStep_;
};

} // namespace engine
