#pragma once

#include "engine/system/Running.h"

#include <memory>

namespace engine {

class Application;
class Host;

/// Owns the engine's services and advances them. There is one at a time; while it lives, functions such as
/// `stage()`, `input()` and `files()` reach its services.
class Runtime {
public:
    explicit Runtime(Host& host);
    ~Runtime();
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;

    /// Takes the app's surface format and runs its launch hook.
    bool launch(Application& app);
    /// Advances by one step: completions of background work, actions, updates, timers, a change of scene.
    /// Does nothing while the stage's animation is stopped.
    void step();
    /// Draws the running scene into the view, without presenting it.
    void draw();

    struct Services;

private:
    std::unique_ptr<Services> services_;
};

} // namespace engine
