#include "scenes/play/GameScene.h"

#include "board/Grid.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "scenes/top_panel/TopPanel.h"

using namespace engine;

namespace {

constexpr int kContentZ = 21;
constexpr float kLeaveTime = 0.4f;

} // namespace

Scene* GameScene::createScene() {
    return Scene::create(create());
}

bool GameScene::init() {
    if (!CommonScene::init())
        return false;
    createContentLayout(kContentZ);
    createSubCategoryView();
    return true;
}

Grid* GameScene::board() {
    return grid;
}

void GameScene::update(float /*seconds*/) {
    emitter.update();
}

void GameScene::onRemoved() {
    forgetTiles();
    // Whatever was switched off for leaving, the next screen starts with input on.
    if (phase == Phase::Leaving)
        input().setEnabled(true);
    CommonScene::onRemoved();
}

void GameScene::setPhase(Phase next) {
    phase = next;
    // A level that waits for its save may be left, and the notice of why it waits dismissed.
    input().setEnabled(isPlaying() || phase == Phase::AwaitingSave);
    topPanel->setEnabled(isPlaying());
    footer->setEnabled(isPlaying());
    menuBtn->setEnabled(isPlaying());
    if (grid && !isPlaying())
        grid->touchEnabled = false;
}

void GameScene::resumePlay() {
    setPhase(Phase::Playing);
    grid->touchEnabled = true;
}

void GameScene::onBackPressed() {
    // The pack's celebration takes input, and the key leaves from there too, as from a next level that can't be read.
    if (!navigateOverlayBack() && (isPlaying() || phase == Phase::AwaitingSave ||
                                   (phase == Phase::Finished && (packFinishedView || presentOnceRead))))
        backToPreviousScene();
}

void GameScene::onBackClick(Widget* /*sender*/, TouchPhase touch) {
    if (!showPress(backBtn, touch, {.released = kBackBtnScale, .pressed = 0.45f}))
        return;
    SoundManager::sfx(sound::kClick);
    backToPreviousScene();
}

void GameScene::backToPreviousScene() {
    if (phase == Phase::Leaving)
        return;
    setPhase(Phase::Leaving);
    stopActions();
    stopTimer(kStarTimer);
    // What could not be stored stays owed, and is tried again from the next screen.
    stopTimer(kSaveTimer);
    stopTimer(kReadTimer);

    menuBtn->setCascadeOpacity(true);
    slideUIOut(false);
    if (grid)
        grid->run(together(scaleTo(kLeaveTime, 0.9f, Ease::CubicInOut), fadeOut(kLeaveTime, Ease::CubicInOut)));
    run(after(kLeaveTime, [] { stage().pop(); }));
}

void GameScene::openMenu(Widget* /*sender*/, TouchPhase touch) {
    handleMenuBtnStates(touch);
    if (touch == TouchPhase::Ended)
        CommonScene::openMenu(this);
}

void GameScene::updateProgressState() {
    changedLanguage = true;
}

void GameScene::clearMenu() {
    CommonScene::clearMenu();
    if (changedLanguage)
        backToPreviousScene();
}
