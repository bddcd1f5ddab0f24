#pragma once

#include <functional>
#include <string>

namespace engine {
class Node;
}

/// A read of the word database that a screen can't go on without, such as the levels of a pack. Another program that
/// holds the file is waited for as for a write that it refuses: the read is tried again on later frames until it goes
/// through, and the player is told when that lasts past `SaveRetry::kPatience`, or at once when the read fails for
/// another reason. The notice is taken back once the read has gone through. On the game's thread.
class PatientRead {
public:
    /// How often a read that failed is tried again, in seconds: about every frame, each try a short one.
    static constexpr float kInterval = 0.02f;

    /// Runs `read`, which answers whether it went through, and then `then`. One that fails is tried again on the
    /// owner's timer `key`, and `then` runs once it goes through. Stopping that timer, removing the owner, or a new
    /// read under the same key gives the wait up.
    static void run(engine::Node* owner, const std::string& key, std::function<bool()> read,
                    std::function<void()> then);
};
