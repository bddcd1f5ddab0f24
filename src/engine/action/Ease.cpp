/*
 * Turns linear progress from 0 to 1 into eased progress. Every curve but the linear one is written
 * once, as the version that starts slowly; `out` and `inOut` derive the other two from it, and
 * `applyEase` picks the combination. Nothing here keeps state.
 */
#include "engine/action/Ease.h"

#include <cmath>
#include <numbers>

namespace engine {
namespace {

using Curve = float (*)(float);

constexpr float kOvershoot = 1.70158f;

float sine(float t) {
    return 1 - std::cos(t * std::numbers::pi_v<float> / 2);
}
float quad(float t) {
    return t * t;
}
float cubic(float t) {
    return t * t * t;
}
float quint(float t) {
    return t * t * t * t * t;
}
float expo(float t) {
    return std::exp2(10 * (t - 1));
}
float circ(float t) {
    // Were t a little above 1, the root of a negative number would give NaN.
    return 1 - std::sqrt(std::fmax(0.f, 1 - t * t));
}
// Negative until t passes overshoot / (overshoot + 1), about 0.63 for `kOvershoot`, so the motion
// first backs away.
float backBy(float overshoot, float t) {
    return t * t * ((overshoot + 1) * t - overshoot);
}
float back(float t) {
    return backBy(kOvershoot, t);
}
// `inOut` halves the dip, so this curve starts with a deeper one.
float wideBack(float t) {
    return backBy(kOvershoot * 1.525f, t);
}

float out(Curve in, float t) {
    return 1 - in(1 - t);
}
// `quad` at 0.75 gives 1 - 0.25 / 2 = 0.875.
float inOut(Curve in, float t) {
    return t < 0.5f ? in(2 * t) / 2 : 1 - in(2 - 2 * t) / 2;
}

} // namespace

float applyEase(Ease ease, float time) {
    // `expo` gives 2^-10 at 0, not 0, so the ends are returned exactly.
    if (time == 0 || time == 1)
        return time;
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return time;
    case Ease::SineIn:     return sine(time);
    case Ease::SineOut:    return out(sine, time);
    case Ease::SineInOut:  return inOut(sine, time);
    case Ease::QuadIn:     return quad(time);
    case Ease::QuadOut:    return out(quad, time);
    case Ease::QuadInOut:  return inOut(quad, time);
    case Ease::CubicIn:    return cubic(time);
    case Ease::CubicOut:   return out(cubic, time);
    case Ease::CubicInOut: return inOut(cubic, time);
    case Ease::QuintIn:    return quint(time);
    case Ease::QuintOut:   return out(quint, time);
    case Ease::QuintInOut: return inOut(quint, time);
    case Ease::ExpoIn:     return expo(time);
    case Ease::ExpoOut:    return out(expo, time);
    case Ease::ExpoInOut:  return inOut(expo, time);
    case Ease::CircIn:     return circ(time);
    case Ease::CircOut:    return out(circ, time);
    case Ease::CircInOut:  return inOut(circ, time);
    case Ease::BackIn:     return back(time);
    case Ease::BackOut:    return out(back, time);
    case Ease::BackInOut:  return inOut(wideBack, time);
    }
    // clang-format on
    return time;
}

} // namespace engine
