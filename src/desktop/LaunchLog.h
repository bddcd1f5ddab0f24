#pragma once

/// Keeps back what the log says while the game launches. A launch that is refused ends with one line that names the
/// file and the cause; the log's own account of the same fault, in the words that a developer searches for, would
/// only hide that line from the player. Once the launch is through, or the game ends without a fault, the lines kept
/// back are shown as the log would have shown them. With LOG_DEBUG in the environment nothing is kept back.
#include <string>

namespace desktop::launch_log {

/// From now on, until `show` or `drop`.
void holdBack();
/// Shows what was kept back, and lets the log through from now on.
void show();
/// Forgets what was kept back, and lets the log through from now on.
void drop();
/// A line for the player on the standard output, such as the sandbox's greeting: shown with what was kept back, or at
/// once when nothing is, and never beside the line of a launch that was refused.
void greet(std::string line);

} // namespace desktop::launch_log
