/*
 * Moves between the home screen and the level selection, in both directions. A press on the play
 * button creates the level view, flies the button up to become the back arrow, sends the menu
 * button off the bottom and raises the pack rows; closing plays the way back and then removes the
 * view. The top panel is handed between contentLayout and the level view's layer along the way.
 * Input goes off when either trip starts and comes back when its animations are over.
 */
#include "menus/start/StartScene.h"

#include "core/PressFeedback.h"
#include "core/SoundManager.h"
#include "core/UIHelper.h"
#include "engine/scene/Input.h"
#include "menus/levels/LevelView.h"
#include "scenes/top_panel/TopPanel.h"
#include "scenes/top_panel/TopPanelGameProgressState.h"
#include "teaching/tutorial/TutorialViewStartScene.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr Ease kEase = Ease::CubicInOut;
constexpr int kLevelViewZ = 8;
constexpr PressScales kBackArrowScales{.released = 0.5f, .pressed = 0.45f};

constexpr float kFlightTime = 0.6f;
constexpr float kButtonFadeTime = 0.24f;
constexpr float kButtonsReturnDelay = 0.4f;
constexpr float kMenuBtnReturnTime = 0.4f;
constexpr float kArrowFadeTime = 0.25f;

constexpr float kRowsDelay = 0.2f;
constexpr float kRowTime = 0.45f;
constexpr float kRowStagger = 0.07f;

} // namespace

void StartScene::onPlayBtnTouch(TouchPhase phase) {
    if (mainMenu || (levelView && levelView->isBusy()))
        return;
    if (!showPress(playBtn, phase, levelView ? kBackArrowScales : PressScales{}))
        return;
    SoundManager::sfx(sound::kClick);
    input().setEnabled(false);

    if (levelView) {
        levelView->navigateBack();
        return;
    }
    // The view must exist first: movePlayButton schedules the entry of the rows on it.
    createLevelView(true);
    movePlayButton();
    moveMenuButton();
    if (tutorial)
        startScreenTutorial()->playButtonClicked();
}

void StartScene::createLevelView(bool animated) {
    levelView = LevelView::create(this, size(), topPanel, std::bind_front(&StartScene::levelViewAnimationStarted, this),
                                  std::bind_front(&StartScene::levelViewClosing, this),
                                  std::bind_front(&StartScene::subcatAnimFinished, this), animated);
    levelView->start(LevelView::findActiveMainLevelIndex());
    contentLayout->addChild(levelView, kLevelViewZ);
    // The back key must still reach the tutorial first.
    if (tutorial)
        tutorial->notifyNavigationController(this);

    moveTopPanel(levelView->contentLayer, levelView->mainList->zOrder() + 1);
    const MainCategoryItem& pack = selectActivePack();
    progressState()->setProgress(topPanel, pack.total, pack.completed, true);
    progressState()->positionGlow();
}

void StartScene::moveTopPanel(Node* parent, int z) {
    // The sparkle is stopped for the change of parent and started again at the new place.
    topPanel->stopSparkle();
    parent->addChild(topPanel, z);
    topPanel->setPosition(size().at(0.5f, 1));
    topPanel->startSparkle();
}

// Without a cutout, a screen 2000 high with a panel 200 high gives y 1932; otherwise the panel's
// own vertical centre is used, counted up from 1800.
Vec2 StartScene::findBackBtnTopPanelPos() const {
    const float y = UIHelper::getCutoutHeight() == 0
                        ? height() - 0.34f * topPanel->height()
                        : height() - topPanel->height() + progressState()->calculateCenterVertical(topPanel);
    return {0.06f * width(), y};
}

void StartScene::movePlayButton() {
    // Lets the button's face fade, from 0.36 s to the end of the flight at 0.6 s, while the icon
    // stays visible as the arrow.
    playBtn->setCascadeOpacity(false);
    playBtn->run(together(
        bezierTo(kFlightTime, {width() / 2, playBtn->y()}, size().at(0.5f, 1), findBackBtnTopPanelPos(), kEase),
        scaleTo(kFlightTime, kBackArrowScales.released, kEase),
        sequence(delay(kFlightTime - kButtonFadeTime), fadeOut(kButtonFadeTime, kEase))));
    playIcon->run(together(tintTo(kFlightTime, kWhite, kEase), rotateTo(kFlightTime, -180, kEase)));
    // The rows start at 0.2 s and take 0.45 s, so input returns at 0.65 s, just after the 0.6 s
    // flight.
    levelView->run(after(kRowsDelay, [this] { enterLevelView(true); }));
}

void StartScene::moveMenuButton() {
    // Input comes back with the rows, which arrive a moment after the button has gone.
    menuBtn->stopActions();
    // The fadeIn completes a fade that stopActions may have cut short.
    menuBtn->run(
        together(moveTo(kFlightTime, {menuBtn->x(), -menuBtn->height() / 2}, Ease::QuintInOut), fadeIn(kFlightTime)));
}

void StartScene::enterLevelView(bool animated) {
    if (!animated) {
        settlePackRows();
        return;
    }
    // The lower a row, the further it has to rise.
    int index = 0;
    // Starts at 1 and grows by 0, 1, 2 and so on: the first five rows begin 1, 1, 2, 4 and 7
    // heights below their place. They share one duration, so lower rows rise faster.
    float rowsDown = 1;
    for (ListItem* row : levelView->mainList->liveItems()) {
        row->setY(row->restY - rowsDown * row->height());
        row->run(together(fadeIn(kRowTime, kEase), moveTo(kRowTime, {row->x(), row->restY}, kEase)));
        rowsDown += index++;
    }
    levelView->mainList->run(after(kRowTime, [this] { packRowsEntered(); }));
}

void StartScene::settlePackRows() {
    for (ListItem* row : levelView->mainList->liveItems()) {
        row->stopActions();
        row->setOpacity(255);
    }
    levelView->mainList->resetItems();
}

void StartScene::packRowsEntered() {
    settlePackRows();
    input().setEnabled(true);
    // The condition is tutorial; the first part only declares packs.
    if (CustomListView* packs = levelView->mainList; tutorial)
        startScreenTutorial()->indicateMainListItem(packs->getItemAt(packs->visibleIndex), packs);
    levelView->mainListAnimFinished();
}

void StartScene::closeLevelSelection() {
    // A second call while the view is leaving would start the animations again, so it ends here.
    if (!levelView || levelView->state() == LevelView::State::Leaving)
        return;
    input().setEnabled(false);
    levelView->leave();
    moveTopPanel(contentLayout, kLevelViewZ + 1);

    // Waits for the slower part: six rows need 5 * 0.07 + 0.45 = 0.8 s, less than the buttons' 1
    // s, but ten rows need 1.08 s.
    levelView->run(after(std::max(dropPackRows(), bringButtonsBack()), [this] {
        levelView->removeFromParent();
        input().setEnabled(true);
    }));
}

float StartScene::dropPackRows() {
    std::vector<ListItem*> rows = levelView->mainList->liveItems();
    std::ranges::reverse(rows);
    // One step below zero, so the first row in the reversed order waits 0 s.
    float wait = -kRowStagger;
    for (ListItem* row : rows) {
        wait += kRowStagger;
        row->run(sequence(delay(wait),
                          together(fadeOut(kRowTime, kEase), moveBy(kRowTime, {0, -row->height() / 2}, kEase))));
    }
    return wait + kRowTime;
}

float StartScene::bringButtonsBack() {
    playBtn->run(
        sequence(delay(kButtonsReturnDelay),
                 together(bezierTo(kFlightTime, size().at(0.5f, 1), {width() / 2, playBtn->y()}, centre(), kEase),
                          scaleTo(kFlightTime, 1.f, kEase), fadeIn(kFlightTime, kEase))));
    // The arrow is on its way to black if a pack was just opening.
    playIcon->stopActions();
    playIcon->run(together(tintTo(kButtonsReturnDelay, kWhite), fadeIn(kButtonsReturnDelay),
                           sequence(delay(kButtonsReturnDelay), rotateTo(kFlightTime, 0, kEase))));
    // The menu button is back at 0.8 s, before the play button at 1 s, so the returned time covers
    // both.
    menuBtn->run(sequence(delay(kButtonsReturnDelay),
                          moveTo(kMenuBtnReturnTime, {menuBtn->x(), menuBtnRestY()}, Ease::QuintInOut),
                          call([this] { progressState()->indicateVideoButton(topPanel); })));
    return kButtonsReturnDelay + kFlightTime;
}

void StartScene::recreateLevelViewWithoutAnimation() {
    // The panel is taken out first, or it would be removed along with the old view.
    moveTopPanel(contentLayout, kLevelViewZ + 1);
    if (levelView)
        levelView->removeFromParent();
    createLevelView(false);
    enterLevelView(false);
    levelView->onMainListItemClick(LevelView::findActiveMainLevelIndex());
    // The active pack was opened without animation; later moves are animated again.
    levelView->setAnimated(true);
}

void StartScene::levelViewAnimationStarted(bool expanded) {
    playIcon->run(tintTo(LevelView::kHeaderTime, expanded ? kBlack : kWhite));
}

void StartScene::levelViewClosing(bool closing) {
    playIcon->run(fadeTo(kArrowFadeTime, closing ? 0 : 255, kEase));
}

void StartScene::subcatAnimFinished(Node* card) {
    // The card must be a ListItem, as the cast does not check it.
    if (tutorial)
        startScreenTutorial()->indicateSubListItem(static_cast<ListItem*>(card), levelView->subList);
}
