/*
 * Drives `Sandbox::poll` from a background thread, about every 50 ms, until the owner is
 * destroyed.
 */
#include "desktop/SandboxThread.h"

#include "desktop/Sandbox.h"

#include <chrono>

namespace desktop {
namespace {

constexpr std::chrono::milliseconds kPollInterval{50};

} // namespace

// The thread's own share keeps the sandbox alive. The destructor of `std::jthread` requests the
// stop and joins, which can take one interval.
SandboxThread::SandboxThread(std::shared_ptr<Sandbox> sandbox)
    : thread_([sandbox = std::move(sandbox)](const std::stop_token& stop) {
          while (!stop.stop_requested()) {
              sandbox->poll();
              std::this_thread::sleep_for(kPollInterval);
          }
      }) {}

} // namespace desktop
