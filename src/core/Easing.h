#pragma once

#include "engine/scene/Curves.h"

/// Robert Penner's easing equations, for animations that count frames instead of running actions. Each takes the time
/// gone `t`, the start value `b`, the whole change `c` and the duration `d`.
namespace easing {

using namespace engine::curves;

double elastic(double time);
double elasticHalf(double time);
double bounce(double time);

template <Curve in, Curve half = in>
struct Family {
    static float easeIn(float t, float b, float c, float d) { return along(in(t / d), b, c); }
    static float easeOut(float t, float b, float c, float d) { return along(out(in, t / d), b, c); }
    static float easeInOut(float t, float b, float c, float d) { return along(inOut(half, t / d), b, c); }

private:
    static float along(double way, float b, float c) { return static_cast<float>(b + c * way); }
};

} // namespace easing

struct Linear : easing::Family<easing::power<1>> {
    static float easeNone(float t, float b, float c, float d) { return easeIn(t, b, c, d); }
};
struct Quad : easing::Family<easing::power<2>> {};
struct Cubic : easing::Family<easing::power<3>> {};
struct Quart : easing::Family<easing::power<4>> {};
struct Quint : easing::Family<easing::power<5>> {};
struct Sine : easing::Family<easing::sine> {};
struct Expo : easing::Family<easing::expo> {};
struct Circ : easing::Family<easing::circ> {};
struct Back : easing::Family<easing::back, easing::backHalf> {};
struct Elastic : easing::Family<easing::elastic, easing::elasticHalf> {};
struct Bounce : easing::Family<easing::bounce> {};
