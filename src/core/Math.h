#pragma once

#include "engine/Geometry.h"

namespace norra {

/// Interpolation, angle units and the random numbers of the effects.
class Math {
public:
    static constexpr float lerp(float a, float b, float t) { return a + (b - a) * t; }
    static constexpr float normalize(float min, float max, float value) { return (value - min) / (max - min); }
    /// Maps a value from one range to another, without clamping.
    static constexpr float scaleNumber(float value, float inMin, float inMax, float outMin, float outMax) {
        return lerp(outMin, outMax, normalize(inMin, inMax, value));
    }
    static constexpr engine::Vec2 pointInLine(engine::Vec2 from, engine::Vec2 to, float t) {
        return from + (to - from) * t;
    }

    static constexpr float toRadians(float degrees) { return degrees * 0.017453289f; }
    static constexpr float toDegrees(float radians) { return radians * 57.29579f; }

    /// A uniform value in [a, b), freshly seeded from the random device.
    static float randomf(float a, float b);
    /// A uniform value from 0 to 1 from the C library's generator, which is never seeded.
    static float randUnit();
};

} // namespace norra
