#pragma once

#include "engine/runtime/Application.h"

/// The game as the engine drives it: at launch it sets up the screen's metrics, the resources and the first scene.
class GameApplication : public engine::Application {
public:
    ~GameApplication() override;

    bool onLaunch() override;
    void onEnterBackground() override;
    void onEnterForeground() override;
    engine::SurfaceFormat surfaceFormat() const override;

    /// How much larger than in the art's own proportions the interface is drawn.
    float calculateDeviceScale() const;

private:
    void fitToScreen() const;
};

/// Makes the one application object, in place of any earlier one.
GameApplication& startApplication();
/// Destroys it. Call it before the `engine::Runtime` goes.
void endApplication();
