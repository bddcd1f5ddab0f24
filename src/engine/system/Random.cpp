#include "engine/system/Random.h"

#include <array>
#include <atomic>
#include <cmath>
#include <cstdlib>
#include <optional>
#include <random>

namespace engine {
namespace {

std::atomic<RandomDevice*> replacement{nullptr};
std::optional<std::mt19937> sharedGenerator;

/// Effects ask for hundreds of values a frame, so the kernel is asked for a block at a time.
std::uint32_t systemBits() {
    thread_local std::array<std::uint32_t, 256> block;
    thread_local std::size_t left = 0;
    if (left == 0) {
        arc4random_buf(block.data(), sizeof block);
        left = block.size();
    }
    return block[--left];
}

} // namespace

void setRandomDevice(RandomDevice* device) {
    replacement = device;
    sharedGenerator.emplace(randomBits());
}

std::uint32_t randomBits() {
    RandomDevice* device = replacement;
    return device ? device->next() : systemBits();
}

float randomBetween(float low, float high) {
    if (!sharedGenerator)
        sharedGenerator.emplace(randomBits());
    const float unit = std::ldexp(static_cast<float>((*sharedGenerator)() >> 8), -24);
    const float value = low + (high - low) * unit;
    return value == high ? low : value; // Rounding can reach the excluded end.
}

} // namespace engine
