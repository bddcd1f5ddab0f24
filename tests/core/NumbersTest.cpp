/*
 * Checks the pure number helpers against values worked out beforehand: easing curves, random
 * numbers, scaling and clock texts. No game is launched. One test puts its own random device in
 * place of the engine's, which is shared by the process, and has to put it back before it ends.
 */
#include "core/Easing.h"
#include "core/LegacyUtil.h"
#include "core/Math.h"
#include "engine/system/Random.h"

#include <gmock/gmock.h>

#include <set>

using namespace testing;

namespace {

/// Checks both ends of the family's curves, and their values after a quarter of the time.
template <class Family>
void expectCurves(float in, float out, float inOut) {
    SCOPED_TRACE(typeid(Family).name());
    // Just the first element names std::pair. The list's type is deduced from it, so it has to
    // stay spelled out.
    for (const auto& [ease, way] :
         {std::pair{&Family::easeIn, in}, {&Family::easeOut, out}, {&Family::easeInOut, inOut}}) {
        EXPECT_NEAR(ease(0, 10, 100, 40), 10, 1e-4);
        // The arguments are time, start, change and duration. Quad's easeIn at 10 of 40 gives 10 +
        // 100 * 0.0625 = 16.25.
        EXPECT_NEAR(ease(10, 10, 100, 40), 10 + 100 * way, 0.01);
        EXPECT_NEAR(ease(40, 10, 100, 40), 110, 1e-4);
    }
    // The second half mirrors the first: Quad has 0.125 after a quarter and so 0.875 after three
    // quarters.
    EXPECT_NEAR(Family::easeInOut(30, 0, 1, 40), 1 - inOut, 1e-4);
}

TEST(EasingTest, FollowsThePublishedEquations) {
    expectCurves<Linear>(0.25f, 0.25f, 0.25f);
    expectCurves<Quad>(0.0625f, 0.4375f, 0.125f);
    expectCurves<Cubic>(0.01563f, 0.57813f, 0.0625f);
    expectCurves<Quart>(0.00391f, 0.68359f, 0.03125f);
    expectCurves<Quint>(0.00098f, 0.7627f, 0.01563f);
    expectCurves<Sine>(0.07612f, 0.38268f, 0.14645f);
    expectCurves<Expo>(0.00552f, 0.82322f, 0.01563f);
    expectCurves<Circ>(0.03175f, 0.66144f, 0.06699f);
    // A negative share means that the curve first swings back below its start: 10 - 6.414 = 3.586.
    expectCurves<Back>(-0.06414f, 0.81741f, -0.09968f);
    expectCurves<Elastic>(-0.00552f, 0.91161f, 0.01197f);
    expectCurves<Bounce>(0.02734f, 0.47266f, 0.11719f);
}

TEST(MathTest, RandomValuesNeverReachTheUpperBound) {
    struct : engine::RandomDevice {
        std::uint32_t next() override { return bits; }
        std::uint32_t bits = 0;
    } device;
    engine::setRandomDevice(&device);

    // From state 1 the generator yields 48271. Less its smallest output, 1, that is the 48270
    // above the line.
    EXPECT_NEAR(norra::Math::randomf(0, 1), 48270 / 2147483646.0, 1e-9) << "a seed of 0 becomes 1";
    device.bits = 247665088; // makes the generator's largest output
    // So close to the bound, rounding to float could give 3 itself, which the helper must not
    // return.
    EXPECT_THAT(norra::Math::randomf(2, 3), AllOf(Gt(2.999f), Lt(3.f)));
    device.bits = 0x80000005;
    EXPECT_EQ(RandomNum(), 6);

    // The device lives on this function's stack, so the engine must let go of it before the test
    // returns.
    engine::setRandomDevice(nullptr);
}

TEST(MathTest, ScalesBetweenRanges) {
    // The target range may run downwards: 7 is halfway from 2 to 12, and halfway from 200 to 100
    // is 150.
    EXPECT_EQ(norra::Math::scaleNumber(7, 2, 12, 200, 100), 150);
    EXPECT_EQ(norra::Math::pointInLine({2, 0}, {4, 8}, 0.25f), (engine::Vec2{2.5f, 2}));
}

TEST(LegacyUtilTest, RandomIntegersIncludeBothBounds) {
    std::set<int> seen;
    // With three possible values, the chance that 200 draws miss one is negligible.
    for (int draw = 0; draw < 200; ++draw)
        seen.insert(RandomInt(-1, 1));
    EXPECT_THAT(seen, ElementsAre(-1, 0, 1));
}

TEST(LegacyUtilTest, ClocksShowHoursFromSixtyOneMinutesOn) {
    char buffer[32];
    // Sixty minutes are still shown as minutes, and one second after 60:59 the hours appear.
    // Milliseconds are shown when they are not zero.
    for (const auto& [milliseconds, text] : {std::pair{65'000.f, "01:05"},
                                             {65'250.f, "01:05.250"},
                                             {3'659'000.f, "60:59"},
                                             {3'660'000.f, "01:01:00"},
                                             {3'661'007.f, "01:01:01.007"}})
        EXPECT_STREQ(GetClockStr(buffer, milliseconds), text);
    EXPECT_STREQ(int2str(-7), "-7");
    EXPECT_STREQ(int2str(7, "%03d"), "007");
}

} // namespace
