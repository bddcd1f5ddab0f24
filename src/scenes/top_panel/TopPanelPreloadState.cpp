/*
 * Shows progress as a loading bar that fills the panel up to a border. setUI must run first, as
 * the other methods use the bar it stores in the panel.
 */
#include "scenes/top_panel/TopPanelPreloadState.h"

#include "core/ConfigManager.h"
#include "scenes/top_panel/TopPanel.h"

using namespace engine;

void TopPanelPreloadState::setUI(TopPanel* panel) {
    constexpr float kBorder = 5;
    LoadingBar* bar = LoadingBar::create(imageFile("loading_bar.png"));
    bar->setColor(ConfigManager::preloader_color);
    bar->setSize({panel->width() - 2 * kBorder, panel->height() - 2 * kBorder});
    bar->setPosition(panel->centre());
    panel->addChild(bar, 3);
    panel->loadingBar = bar;
}

void TopPanelPreloadState::hideUI(TopPanel* panel) {
    panel->loadingBar->setPercent(0);
}

void TopPanelPreloadState::setProgress(TopPanel* panel, int total, int solved) {
    // 2 of 8 solved gives 25 percent; a total of 0 gives 0.
    panel->loadingBar->setPercent(100 * share(total, solved));
}
