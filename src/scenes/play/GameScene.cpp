#include "scenes/play/GameScene.h"

#include "board/Grid.h"
#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "engine/scene/Input.h"
#include "engine/scene/Stage.h"
#include "scenes/dialogs/Toast.h"
#include "scenes/top_panel/CoinView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"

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
    // A level that waits for its save, or a screen that waits for its next level, may be left, and the notice of why
    // it waits dismissed.
    const bool waitingForLevel = phase == Phase::AwaitingLevel;
    input().setEnabled(isPlaying() || phase == Phase::AwaitingSave || waitingForLevel);
    // Of the top panel, only its back arrow while there is no level for the rest to act on.
    topPanel->setEnabled(isPlaying() || waitingForLevel);
    TopPanelGameProgressState* state = progressState();
    for (Widget* button : {static_cast<Widget*>(state->videoButton), static_cast<Widget*>(state->helpButton),
                           static_cast<Widget*>(topPanel->coinView)})
        if (button)
            button->setEnabled(isPlaying());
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
    // Over a next level that can't be read there is nothing but the notice of why: the key leaves at once, and sends
    // the notice away with the screen.
    if (phase == Phase::AwaitingLevel) {
        if (noticeToast)
            noticeToast->hide();
        backToPreviousScene();
        return;
    }
    // The pack's celebration takes input, and the key leaves from there too.
    if (!navigateOverlayBack() &&
        (isPlaying() || phase == Phase::AwaitingSave || (phase == Phase::Finished && packFinishedView)))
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
