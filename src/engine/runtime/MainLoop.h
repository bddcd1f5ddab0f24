#pragma once

namespace engine {

class Application;
class Runtime;

/// Runs a launched app in a window from `openWindow`, in real time, until the window is closed or `quitMainLoop` is
/// called. The left mouse button or a finger is the touch, and a minimised window is the background.
void runMainLoop(Runtime& runtime, Application& app);

/// Ends the main loop, also one that has yet to start. Safe from any thread and from a signal handler.
void quitMainLoop();

} // namespace engine
