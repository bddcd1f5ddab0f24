/*
 * Reads the clock and the kernel's memory gauges, and boils samples down to one figure.
 */
#include "Measures.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <fstream>
#include <numeric>
#include <stdexcept>
#include <string>

namespace bench {
namespace {

// The field includes its colon. The kernel gives kilobytes, so "204800 kB" becomes 200.
double megabytesInStatus(const std::string& field) {
    std::ifstream status("/proc/self/status");
    for (std::string line; std::getline(status, line);)
        if (line.starts_with(field))
            return std::stod(line.substr(field.size())) / 1024;
    throw std::runtime_error("the kernel doesn't report " + field);
}

} // namespace

double millisNow() {
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

double residentMemory() {
    return megabytesInStatus("VmRSS:");
}

double peakMemory() {
    return megabytesInStatus("VmHWM:");
}

// Takes a copy, as it sorts. Of 200 samples, 99 percent picks the 198th; with no samples the index
// wraps around and at() throws.
double percentile(Samples samples, double percent) {
    std::ranges::sort(samples);
    return samples.at(static_cast<std::size_t>(std::ceil(static_cast<double>(samples.size()) * percent / 100)) - 1);
}

// With an even count this is the lower of the middle two, not their average.
double median(const Samples& samples) {
    return percentile(samples, 50);
}

double mean(const Samples& samples) {
    return std::reduce(samples.begin(), samples.end()) / static_cast<double>(samples.size());
}

} // namespace bench
