#pragma once

#include <vector>

/// The clock, the memory gauges and the statistics that all measurements share.
namespace bench {

inline constexpr int kWidth = 540;
inline constexpr int kHeight = 960;

/// On the machine's steady clock, so that the readings of two processes can be compared.
double millisNow();

template <class Work>
double millisOf(Work&& work) {
    const double start = millisNow();
    work();
    return millisNow() - start;
}

/// Of this process, in megabytes.
double residentMemory();
double peakMemory();

/// The files' and folders' syncs that this process has asked for.
long syncsSoFar();

using Samples = std::vector<double>;

/// The least sample that is no smaller than `percent` of them.
double percentile(Samples samples, double percent);
double median(const Samples& samples);
double mean(const Samples& samples);

} // namespace bench
