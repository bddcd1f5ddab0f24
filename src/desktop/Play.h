#pragma once

#include "desktop/Options.h"

namespace engine {
class Host;
}

namespace desktop {

/// Runs the game in a window until that is closed or the process is asked to end. Throws `engine::FatalError` when
/// the game can't start.
void play(const Options& options);
/// The same on a given host.
void play(engine::Host& host, Services services);

} // namespace desktop
