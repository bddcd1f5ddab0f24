/*
 * Tells the wall time in microseconds since the epoch, from the replacement clock while one is set
 * and otherwise from the system's, and derives the coarser units from it by whole division.
 */
#include "engine/system/Clock.h"

#include <atomic>
#include <chrono>

namespace engine {
namespace {

std::atomic<const Clock*> replacement{nullptr};

} // namespace

void setClock(const Clock* clock) {
    replacement = clock;
}

std::int64_t nowMicros() {
    // Loaded once, so that a reset to null on another thread can't come between the test and the
    // call.
    if (const Clock* clock = replacement)
        return clock->microsSinceEpoch();
    const auto sinceEpoch = std::chrono::system_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::microseconds>(sinceEpoch).count();
}

std::int64_t nowMillis() {
    return nowMicros() / 1'000;
}

std::int64_t nowSeconds() {
    return nowMicros() / 1'000'000;
}

} // namespace engine
