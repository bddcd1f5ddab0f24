#pragma once

#include <cstdint>

namespace engine {

/// The wall clock. It is read from any thread.
class Clock {
public:
    virtual ~Clock() = default;
    virtual std::int64_t microsSinceEpoch() const = 0;
};

/// Replaces the system's clock until it is called with null. The caller keeps `clock` alive.
void setClock(const Clock* clock);

std::int64_t nowMicros();
std::int64_t nowMillis();
std::int64_t nowSeconds();

} // namespace engine
