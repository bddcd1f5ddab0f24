#pragma once

#include "scenes/common/CommonScene.h"
#include "scenes/common/LocaleAware.h"

namespace engine {
class Scene;
}
class TutorialViewStartScene;
struct MainCategoryItem;

/// The home screen. Its play button opens the level selection in place and becomes that view's back arrow. The screen
/// stays under the play screen, and shows the active pack's levels again when that one is left.
class StartScene : public CommonScene, public LocaleAware {
public:
    static engine::Scene* createScene();
    static StartScene* create() { return engine::make<StartScene>(); }
    bool init();

    /// Builds the screen. Input is off until its first dialog has been decided.
    void initScene(bool animated);
    using CommonScene::setPlayBtn;
    void setPlayBtn();
    void setMenuBtn() override;
    void onBackPressed() override;
    /// Reads the packs again and shows the active one in the top panel.
    void updateProgressState() override;

    /// Starts the tutorial, or asks for a review and offers the daily reward.
    void determineDialog();
    void startTutorial();

    void createLevelView(bool animated);
    void movePlayButton();
    void moveMenuButton();
    void enterLevelView(bool animated);
    void closeLevelSelection();
    void recreateLevelViewWithoutAnimation();
    engine::Vec2 findBackBtnTopPanelPos() const;

    /// What the level view reports.
    void levelViewAnimationStarted(bool expanded);
    void levelViewClosing(bool closing);
    void subcatAnimFinished(engine::Node* card);
    /// Goes on to the play screen with the level that `GameData` holds.
    void gotoNextScene();

protected:
    void onEnter() override;

private:
    /// An empty pack when there are none.
    static const MainCategoryItem& selectActivePack();
    void createTopPanel();
    /// Reads the packs again, and builds the screen anew with them.
    void rebuild();
    void showPacks();
    /// In the top panel.
    void showActivePack();
    void returnFromPlay();
    TutorialViewStartScene* startScreenTutorial() const;

    void onPlayBtnTouch(engine::TouchPhase phase);
    void settlePackRows();
    void packRowsEntered();
    void moveTopPanel(engine::Node* parent, int z);
    /// Both return the time that they take.
    float dropPackRows();
    float bringButtonsBack();
};
