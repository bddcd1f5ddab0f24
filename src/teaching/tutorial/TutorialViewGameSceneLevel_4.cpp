#include "teaching/tutorial/TutorialViewGameSceneLevel_4.h"

#include "board/Grid.h"
#include "board/WordBoxes.h"
#include "core/Text.h"

using namespace engine;

namespace {

/// From the left, since the button is near the screen's right edge.
constexpr float kHandAngle = 125;
constexpr float kPathToolTipTime = 3;
constexpr float kDotToolTipTime = 5;

} // namespace

void TutorialViewGameSceneLevel_4::start() {
    indicateHintButton(HintType::WordAndLocation, kHandAngle);
}

void TutorialViewGameSceneLevel_4::wholeWordAndLocWillReveal() {
    if (isClosing())
        return;
    // The board shows the path's numbers now, and takes swipes once they are explained.
    lift(gameScene->grid);
    gameScene->grid->touchEnabled = false;
    giveFreeHint([this] { showToolTip_1(); });
}

void TutorialViewGameSceneLevel_4::showToolTip_1() {
    showToolTipAt(besideFirstSlot(), Side::Above, Text::kTutorialWordPath, kPathToolTipTime,
                  [this] { showToolTip_2(); });
}

void TutorialViewGameSceneLevel_4::showToolTip_2() {
    const Node* dot = gameScene->wordBoxes->getLetterWrapperByIndex(0)->childTagged(WordBoxes::kDotTag);
    showToolTipAt(dot->worldBounds(), Side::Above, Text::kTutorialDot, kDotToolTipTime, [this] { indicateLetters(); });
}

void TutorialViewGameSceneLevel_4::startSwipingGrid() {
    swipeAlong({{{0, 0}, {1, 1}, {0, 1}, {1, 0}}});
}
