#pragma once

#include <stdexcept>

namespace engine {

/// Something without which the app can't start is missing. The message is one line for the player.
class FatalError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

} // namespace engine
