/*
 * Points the hand at the whole-word hint; `wholeWordWillReveal` then gives it for free, a tooltip
 * beside the first slot explains it, and the demonstration follows.
 */
#include "teaching/tutorial/TutorialViewGameSceneLevel_3.h"

#include "core/Text.h"

using namespace engine;

namespace {

constexpr float kHandAngle = 45;
constexpr float kToolTipTime = 2;

} // namespace

void TutorialViewGameSceneLevel_3::start() {
    indicateHintButton(HintType::WholeWord, kHandAngle);
}

void TutorialViewGameSceneLevel_3::wholeWordWillReveal() {
    giveFreeHint([this] { showToolTip(); });
}

void TutorialViewGameSceneLevel_3::showToolTip() {
    showToolTipAt(besideFirstSlot(), Side::Above, Text::kTutorialWholeWord, kToolTipTime,
                  [this] { indicateLetters(); });
}

void TutorialViewGameSceneLevel_3::startSwipingGrid() {
    // A U: down the left column, across, and up the right one.
    swipeAlong({{{0, 1}, {0, 0}, {1, 0}, {1, 1}}});
}
