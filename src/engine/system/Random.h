#pragma once

#include <cstdint>

namespace engine {

/// The source of unpredictable bits.
class RandomDevice {
public:
    virtual ~RandomDevice() = default;
    virtual std::uint32_t next() = 0;
};

/// Replaces the system's device until it is called with null, and seeds the shared generator anew from it.
/// The caller keeps `device` alive.
void setRandomDevice(RandomDevice* device);

/// 32 bits straight from the device.
std::uint32_t randomBits();

/// A uniform value in [low, high) from the shared Mersenne twister. Rendering thread only.
float randomBetween(float low, float high);

} // namespace engine
