#pragma once

#include <cstdint>
#include <numeric>
#include <random>
#include <span>
#include <utility>
#include <vector>

namespace puzzles {

/// Random choices that come out the same with every standard library. The standard fixes what its engines
/// produce, but not what its distributions and `std::shuffle` make of that.
class Random {
public:
    explicit Random(std::uint32_t seed) : engine(seed) {}

    /// A number from 0 to `bound` - 1.
    std::size_t below(std::size_t bound) { return engine() % bound; }

    /// An index into `weights`, each as likely as its weight. At least one weight must be positive.
    std::size_t weighted(std::span<const int> weights) {
        auto rest = static_cast<int>(below(std::reduce(weights.begin(), weights.end())));
        std::size_t index = 0;
        while (rest >= weights[index])
            rest -= weights[index++];
        return index;
    }

    template <typename T>
    void shuffle(std::vector<T>& items) {
        for (std::size_t count = items.size(); count > 1; --count)
            std::swap(items[count - 1], items[below(count)]);
    }

private:
    std::mt19937 engine;
};

} // namespace puzzles
