#pragma once

#include "desktop/Options.h"

#include <functional>

namespace engine {
class Host;
}

namespace desktop {

/// Runs the game in a window until that is closed or the process is asked to end. Throws `engine::FatalError` when
/// the game can't start.
void play(const Options& options);
/// The same on a given host.
void play(engine::Host& host, Services services);

/// Runs the program, and returns its exit status. Whatever ends it early, a `engine::FatalError` or anything else, is
/// told in one line on the standard error.
int runToTheEnd(const std::function<void()>& program);

} // namespace desktop
