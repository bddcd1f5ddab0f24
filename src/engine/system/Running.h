#pragma once

#include <cstdint>

// What the layers under the `Runtime` know of it: whether it is there and how far its time has come. `Runtime.cpp`
// answers, as it does for the functions that reach its services, such as `input()` and `stage()`.
namespace engine {

/// The game's time advances in steps of this many seconds on every display.
inline constexpr float kStepSeconds = 1.f / 60;

/// Whether a `Runtime` exists, and with it the engine's services.
bool runtimeExists();
/// The steps that the `Runtime` has taken so far.
std::int64_t stepCount();

} // namespace engine
