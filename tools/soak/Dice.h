#pragma once

#include <iterator>
#include <random>
#include <stdexcept>

namespace soak {

/// Random choices that a seed repeats with any standard library, which the standard distributions don't promise.
class Dice {
public:
    explicit Dice(std::uint32_t seed) : generator_(seed) {}

    /// Both ends included.
    int between(int lowest, int highest) { return lowest + static_cast<int>(generator_() % (highest - lowest + 1)); }
    bool oneIn(int count) { return between(1, count) == 1; }
    /// From 0 to 1.
    float share() { return static_cast<float>(between(0, 1000)) / 1000; }
    template <class Range>
    auto among(const Range& range) {
        const std::size_t count = std::size(range);
        if (count == 0)
            throw std::logic_error("nothing to choose from");
        return std::data(range)[generator_() % count];
    }
    template <class T>
    T among(std::initializer_list<T> values) {
        return among<std::initializer_list<T>>(values);
    }

private:
    std::mt19937 generator_;
};

} // namespace soak
