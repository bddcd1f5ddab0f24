/*
 * Draws random floats, from a newly seeded generator or from the C library's.
 */
#include "core/Math.h"

#include "engine/system/Random.h"

#include <cstdlib>
#include <random>

float norra::Math::randomf(float a, float b) {
    std::minstd_rand generator(engine::randomBits());
    // The generator's smallest value is 1, so the fraction starts at 0 and stays below 1.
    const double fraction = static_cast<double>(generator() - 1) / std::minstd_rand::max();
    const auto value = static_cast<float>(a + (b - a) * fraction);
    return value == b ? std::nextafter(b, a) : value; // rounding may reach the open end
}

float norra::Math::randUnit() {
    return static_cast<float>(std::rand() / (RAND_MAX + 1.0));
}
