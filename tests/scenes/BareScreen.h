/*
 * Builds a minimal screen for scene tests, and a fixture that puts it on the stage before a test
 * begins.
 */
#pragma once

#include "core/GameData.h"
#include "core/UIHelper.h"
#include "engine/scene/Stage.h"
#include "scenes/backgrounds/DynamicBackground.h"
#include "scenes/common/CommonScene.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "support/Fixtures.h"

/// A screen with only what all screens share: the lights, and a top panel at 3 of 10 levels.
class BareScreen : public CommonScene {
public:
    bool init() {
        CommonScene::init();
        createContentLayout();
        createProgressPanel(
            std::make_unique<TopPanelGameProgressState>(10, 3, GameData::getMainCategoryItem()->flag, false, true));
        setLogoScaled();
        return true;
    }

    void onBackPressed() override { navigateOverlayBack(); }
};

class BareScreenTest : public GameTest {
protected:
    void SetUp() override { openScreen(); }

    // Can be called again within a test: it launches anew and points the member at the new screen,
    // so pointers into the earlier one must be dropped. The frame at the end lets the screen run
    // once before it is examined.
    void openScreen() {
        launchBlank();
        screen = engine::make<BareScreen>();
        engine::stage().run(engine::Scene::create(screen));
        step();
    }

    BareScreen* screen = nullptr;
};
