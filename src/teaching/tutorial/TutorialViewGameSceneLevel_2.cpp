/*
 * Points the hand at the single-letter hint; `singleLetterWillReveal` then gives it for free, a
 * tooltip explains the first slot, and the demonstration follows.
 */
#include "teaching/tutorial/TutorialViewGameSceneLevel_2.h"

#include "core/Text.h"

using namespace engine;

namespace {

constexpr float kHandAngle = 45;
constexpr float kToolTipTime = 2;

} // namespace

void TutorialViewGameSceneLevel_2::start() {
    indicateHintButton(HintType::SingleLetter, kHandAngle);
}

void TutorialViewGameSceneLevel_2::singleLetterWillReveal() {
    giveFreeHint([this] { showToolTip(); });
}

void TutorialViewGameSceneLevel_2::showToolTip() {
    showToolTipAt(slotsBounds(1), Side::Above, Text::kTutorialFirstLetter, kToolTipTime, [this] { indicateLetters(); });
}

void TutorialViewGameSceneLevel_2::startSwipingGrid() {
    // Anticlockwise from the lower left tile, ending above it.
    swipeAlong({{{0, 0}, {1, 0}, {1, 1}, {0, 1}}});
}
