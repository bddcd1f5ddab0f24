#pragma once

#include "core/Observer.h"
#include "core/PreloadManager.h"
#include "scenes/common/CommonScene.h"

namespace engine {
class Scene;
}

/// The first screen: the logo and a bar that fills while the game loads. The bar then grows into the top panel and
/// the buttons rise, so that the start screen takes over without a seam. Input is off throughout.
class PreloadScene : public CommonScene, public Observer {
public:
    static engine::Scene* createScene();
    bool init();

    void updateView() override;
    void atlasComplete() override;
    void preloadCompleted() override;

protected:
    void onExit() override;

private:
    static std::string chooseLogo();
    void preload();
    /// The logo leaves, and the bar becomes the top panel.
    void postPreloadAnimation_1();
    /// The buttons rise.
    void postPreloadAnimation_2();
    void setTopPanelProgressView();
    void handOver();

    engine::Sprite* logo = nullptr;
    std::vector<engine::Node*> buttons;
    PreloadManager manager;
};
