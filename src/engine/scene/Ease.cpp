/*
 * Works out an easing by picking one of the shapes in Curves.h. `applyEase` answers for the two
 * ends itself and leaves the times between to `wayGone`, which takes a shape as it is for the In
 * easings, through `out` for the Out ones and through `inOut` for the InOut ones.
 */
#include "engine/scene/Ease.h"

#include "engine/scene/Curves.h"

namespace engine {

namespace {

double wayGone(Ease ease, double time) {
    using namespace curves;
    // clang-format off
    switch (ease) {
    case Ease::Linear:     return time;
    case Ease::SineIn:     return sine(time);
    case Ease::SineOut:    return out(sine, time);
    case Ease::SineInOut:  return inOut(sine, time);
    case Ease::QuadIn:     return power<2>(time);
    case Ease::QuadOut:    return out(power<2>, time);
    // At 0.25 this gives power<2>(0.5) / 2 = 0.125, and at 0.75 the mirrored 1 - 0.125 = 0.875.
    case Ease::QuadInOut:  return inOut(power<2>, time);
    case Ease::CubicIn:    return power<3>(time);
    case Ease::CubicOut:   return out(power<3>, time);
    case Ease::CubicInOut: return inOut(power<3>, time);
    case Ease::QuintIn:    return power<5>(time);
    case Ease::QuintOut:   return out(power<5>, time);
    case Ease::QuintInOut: return inOut(power<5>, time);
    case Ease::ExpoIn:     return expo(time);
    case Ease::ExpoOut:    return out(expo, time);
    case Ease::ExpoInOut:  return inOut(expo, time);
    case Ease::CircIn:     return circ(time);
    case Ease::CircOut:    return out(circ, time);
    case Ease::CircInOut:  return inOut(circ, time);
    case Ease::BackIn:     return back(time);
    case Ease::BackOut:    return out(back, time);
    case Ease::BackInOut:  return inOut(backHalf, time);
    }
    // clang-format on
    return time;
}

} // namespace

// The ends are returned as they came, so that being exact there doesn't depend on the rounding
// inside a curve.
float applyEase(Ease ease, float time) {
    return time == 0 || time == 1 ? time : static_cast<float>(wayGone(ease, time));
}

} // namespace engine
