#include "engine/runtime/FramePacer.h"

#include "engine/system/Running.h"

namespace engine {
namespace {

constexpr auto kStep = std::chrono::round<std::chrono::nanoseconds>(std::chrono::duration<double>(kStepSeconds));

/// Many "60 Hz" displays run a little slower. Giving way by this much in each late frame lets such a display set the
/// pace, where keeping strictly to the clock would now and then put two steps into one frame.
constexpr auto kGive = kStep / 200;

} // namespace

int FramePacer::takeDueSteps(Time now) {
    if (now < nextStep_)
        return 0;
    const auto lateness = now - nextStep_;
    const auto steps = 1 + lateness / kStep;
    if (steps > kMostStepsAtOnce) {
        nextStep_ = now + kStep;
        return kMostStepsAtOnce;
    }
    nextStep_ += steps * kStep;
    if (steps == 1 && lateness > kStep / 2)
        nextStep_ += kGive;
    return static_cast<int>(steps);
}

} // namespace engine
