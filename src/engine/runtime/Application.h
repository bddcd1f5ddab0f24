#pragma once

#include "engine/system/View.h"

namespace engine {

/// The app as the engine drives it. Every hook runs on the rendering thread.
class Application {
public:
    virtual ~Application() = default;

    /// Sets up the screen, the resources and the first scene. May throw `FatalError`.
    virtual bool onLaunch() = 0;
    virtual void onEnterBackground() = 0;
    virtual void onEnterForeground() = 0;
    virtual SurfaceFormat surfaceFormat() const = 0;
};

} // namespace engine
