#pragma once

#include "desktop/Options.h"

namespace desktop {

/// Runs the game in a window until that is closed or the process is asked to end. Throws `engine::FatalError` when
/// the game can't start.
void play(const Options& options);

} // namespace desktop
