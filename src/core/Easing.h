#pragma once

/// Robert Penner's easing equations, for animations that count frames instead of running actions. Each takes the time
/// gone `t`, the start value `b`, the whole change `c` and the duration `d`.
namespace easing {

/// Maps the time gone, from 0 to 1, to the way gone, starting gently.
using Curve = double (*)(double);

template <int exponent>
double power(double time) {
    if constexpr (exponent == 1)
        return time;
    else
        return time * power<exponent - 1>(time);
}

double sine(double time);
double expo(double time);
double circ(double time);
double back(double time);
double backHalf(double time);
double elastic(double time);
double elasticHalf(double time);
double bounce(double time);

/// Easing out is easing in turned round; easing in and out joins a `half` and its mirror image.
template <Curve in, Curve half = in>
struct Family {
    static float easeIn(float t, float b, float c, float d) { return along(in(t / d), b, c); }
    static float easeOut(float t, float b, float c, float d) { return along(1 - in(1.0 - t / d), b, c); }
    static float easeInOut(float t, float b, float c, float d) {
        const double halves = 2.0 * t / d;
        return along(halves < 1 ? half(halves) / 2 : 1 - half(2 - halves) / 2, b, c);
    }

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
