#pragma once

#include <cmath>
#include <numbers>

/// The shapes behind the easings. Each maps the time gone, from 0 to 1, to the way gone, and starts gently.
namespace engine::curves {

using Curve = double (*)(double);

template <int exponent>
double power(double time) {
    if constexpr (exponent == 1)
        return time;
    else
        return time * power<exponent - 1>(time);
}

inline double sine(double time) {
    return 1 - std::cos(time * std::numbers::pi / 2);
}

inline double expo(double time) {
    return time == 0 ? 0 : std::exp2(10 * (time - 1));
}

inline double circ(double time) {
    return 1 - std::sqrt(std::fmax(0, 1 - time * time));
}

/// Makes `back` draw back by a tenth of the way.
inline constexpr double kOvershoot = 1.70158;

inline double pullBack(double time, double overshoot) {
    return time * time * ((overshoot + 1) * time - overshoot);
}

inline double back(double time) {
    return pullBack(time, kOvershoot);
}

/// For `inOut`, which halves the way and would halve the overshoot with it.
inline double backHalf(double time) {
    return pullBack(time, kOvershoot * 1.525);
}

/// The curve turned round, so that it ends gently.
inline double out(Curve in, double time) {
    return 1 - in(1 - time);
}

/// The curve up to the middle, and its mirror image from there.
inline double inOut(Curve half, double time) {
    return time < 0.5 ? half(2 * time) / 2 : 1 - half(2 - 2 * time) / 2;
}

} // namespace engine::curves
