/*
 * Drives FramePacer with made-up times instead of a clock, so a minute of play is computed at once
 * and gives the same result on each run.
 */
#include "engine/runtime/FramePacer.h"

#include <gtest/gtest.h>

using namespace engine;
using namespace std::chrono_literals;

namespace {

struct Tally {
    int steps = 0;
    int framesWithSeveralSteps = 0;
};

/// A minute of the main loop on a display where showing a frame blocks until the next refresh.
Tally playForAMinute(double hertz) {
    const auto refresh = std::chrono::round<std::chrono::nanoseconds>(1s / hertz);
    const FramePacer::Time start;
    FramePacer pacer(start);
    Tally tally;
    for (FramePacer::Time now = start; now < start + 1min;) {
        const int steps = pacer.takeDueSteps(now);
        tally.steps += steps;
        tally.framesWithSeveralSteps += steps > 1;
        // The first refresh after now. With one every 20 ms and now at 45 ms, 45 / 20 is 2, and
        // the frame shows at 60 ms. A fast display then still waits for the next step.
        const FramePacer::Time shown = start + ((now - start) / refresh + 1) * refresh;
        now = std::max(shown, pacer.nextStep());
    }
    return tally;
}

TEST(FramePacer, MakesSixtyStepsASecondOnAnyDisplay) {
    // Sixty seconds of sixty steps, give or take half a percent.
    for (const double hertz : {30., 50., 59.94, 60., 75., 144., 240.})
        EXPECT_NEAR(playForAMinute(hertz).steps, 3600, 18) << hertz << " Hz";
}

TEST(FramePacer, NeverSkipsAFrameOnADisplayOfAboutSixtyHertz) {
    for (const double hertz : {59.8, 59.94, 60., 60.05})
        EXPECT_EQ(playForAMinute(hertz).framesWithSeveralSteps, 0) << hertz << " Hz";
}

TEST(FramePacer, GivesUpTheTimeLostInALongStall) {
    const FramePacer::Time start;
    FramePacer pacer(start);
    EXPECT_EQ(pacer.takeDueSteps(start + 10s), FramePacer::kMostStepsAtOnce);
    // Ten seconds were worth 600 steps. Those above the limit are dropped, not owed, so a
    // millisecond later none is due.
    EXPECT_EQ(pacer.takeDueSteps(start + 10s + 1ms), 0);
    EXPECT_EQ(pacer.takeDueSteps(start + 10s + 17ms), 1);
}

} // namespace
