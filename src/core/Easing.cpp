#include "core/Easing.h"

#include <cmath>
#include <numbers>

namespace easing {

namespace {

using std::numbers::pi;

constexpr double kPeriod = 0.3;
constexpr double kHalfPeriod = 0.45;

double swing(double time, double period) {
    return expo(time) * std::cos((time - 1) * 2 * pi / period);
}

} // namespace

double elastic(double time) {
    return swing(time, kPeriod);
}

double elasticHalf(double time) {
    return swing(time, kHalfPeriod);
}

double bounce(double time) {
    // Seen from the end: a fall that takes one unit of time, then three ever lower hops.
    const double units = (1 - time) * 2.75;
    const auto hop = [units](double peakTime, double height) { return height - power<2>(units - peakTime); };
    if (units < 1)
        return hop(0, 1);
    if (units < 2)
        return hop(1.5, 1 / 4.0);
    if (units < 2.5)
        return hop(2.25, 1 / 16.0);
    return hop(2.625, 1 / 64.0);
}

} // namespace easing
