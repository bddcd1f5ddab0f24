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
    int between(int lowest, int highest) {
        const int count = highest - lowest + 1;
        if (count <= 0)
            throw std::logic_error("nothing to choose from");
        return lowest + static_cast<int>(generator_() % count);
    }
    bool oneIn(int count) { return between(1, count) == 1; }
    /// From 0 to 1.
    float share() { return static_cast<float>(between(0, 1000)) / 1000; }
    template <class Range>
    auto among(const Range& range) {
        return std::data(range)[between(0, static_cast<int>(std::size(range)) - 1)];
    }
    template <class T>
    T among(std::initializer_list<T> values) {
        return among<std::initializer_list<T>>(values);
    }

private:
    std::mt19937 generator_;
};

} // namespace soak
