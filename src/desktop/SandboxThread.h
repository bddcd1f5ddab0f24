#pragma once

#include <memory>
#include <thread>

namespace desktop {

class Sandbox;

/// Polls a sandbox from a thread of its own for as long as it lives, so that payments are confirmed the way a real
/// store does it.
class SandboxThread {
public:
    explicit SandboxThread(std::shared_ptr<Sandbox> sandbox);

private:
    std::jthread thread_;
};

} // namespace desktop
