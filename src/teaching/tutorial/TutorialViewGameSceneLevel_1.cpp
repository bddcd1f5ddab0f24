/*
 * Explains the clue first and the swipe second: the clue is lifted under a tooltip, and when that
 * has gone the clue goes back and the board is lifted for the demonstration.
 */
#include "teaching/tutorial/TutorialViewGameSceneLevel_1.h"

#include "board/CategoryDisplay.h"
#include "core/Text.h"
#include "scenes/play/GameScene.h"

using namespace engine;

namespace {

constexpr float kSkipDelay = 0.1f;
constexpr float kSkipFadeTime = 0.1f;
constexpr float kToolTipTime = 2;

} // namespace

void TutorialViewGameSceneLevel_1::start() {
    // The container fades in while the tooltip still shows; the hand stays hidden until the first
    // tile of the demonstration fades it in.
    hand->setOpacity(0);
    indicateCategoryView();
    showToolTip();
    run(after(kSkipDelay, [this] { showControls(kSkipFadeTime); }));
}

void TutorialViewGameSceneLevel_1::indicateCategoryView() {
    lift(gameScene->categoryDisplay);
}

void TutorialViewGameSceneLevel_1::showToolTip() {
    showToolTipAt(gameScene->categoryDisplay->worldBounds(), Side::Below, Text::kTutorialClue, kToolTipTime, [this] {
        putBack(gameScene->categoryDisplay);
        indicateLetters();
    });
}

void TutorialViewGameSceneLevel_1::startSwipingGrid() {
    // A Z: along the upper row, diagonally down to the left, then along the lower row.
    swipeAlong({{{0, 1}, {1, 1}, {0, 0}, {1, 0}}});
}
