#include "teaching/tutorial/HintTutorial.h"

#include "board/LetterBox.h"
#include "board/WordBoxes.h"
#include "core/GameData.h"

#include <algorithm>

using namespace engine;

namespace {

constexpr float kHandDelay = 0.3f;
constexpr float kHandFadeTime = 0.3f;
constexpr float kHintDelay = 0.2f;
constexpr float kToolTipDelay = 0.5f;
/// From the first slot's middle to that of the room beside it, in slot widths.
constexpr float kPastFirstSlot = 1.5f;

} // namespace

Button* HintTutorial::hintButton() const {
    return hintType == HintType::SingleLetter ? gameScene->singleHintBtn
           : hintType == HintType::WholeWord  ? gameScene->multipleHintBtn
                                              : gameScene->revealWordAndLocBtn;
}

void HintTutorial::indicateHintButton(HintType type, float handAngle) {
    hintType = type;
    lift(hintButton());
    // On the hand, so that a quick press calls the pointing off and leaves the skip button to come.
    hand->run(after(kHandDelay,
                    [this, handAngle] { oscillateHand(hintButton()->position(), hintButton()->height(), handAngle); }));
    run(after(kHandDelay, [this] { showControls(kHandFadeTime); }));
}

void HintTutorial::giveFreeHint(std::function<void()> explain) {
    if (isClosing())
        return;
    hintButton()->setEnabled(false);
    lift(gameScene->wordBoxes);
    fadeOutHand();
    run(sequence(after(kHintDelay, [this] { deliverHint(); }),
                 after(kToolTipDelay,
                       [this] {
                           putBack(hintButton());
                           hintButton()->setEnabled(true);
                       }),
                 call(std::move(explain))));
}

bool HintTutorial::isHintShown() const {
    const std::vector<LetterBox*> slots = gameScene->wordBoxes->letterBoxes(0);
    if (hintType == HintType::WordAndLocation)
        return GameData::wordsToFind.front().locHint;
    return (hintType == HintType::SingleLetter ? slots.front() : slots.back())->getHintLB() != nullptr;
}

void HintTutorial::deliverHint() {
    // With the hint left from an earlier visit, the screen would show another letter, or complain.
    if (isHintShown())
        return;
    if (hintType == HintType::SingleLetter)
        gameScene->onSingleHintClick(hintButton(), TouchPhase::Ended);
    else if (hintType == HintType::WholeWord)
        gameScene->onMultipleHintClick(hintButton(), TouchPhase::Ended);
    else
        gameScene->onRevealWordAndLocClick(hintButton(), TouchPhase::Ended);
    hintGiven = true;
}

Rect HintTutorial::slotsBounds(std::size_t count) const {
    // By the slots' places and their size at rest: they are still popping up with the hint.
    const std::vector<LetterBox*> slots = gameScene->wordBoxes->letterBoxes(0);
    const Vec2 first = slots.front()->worldPosition();
    const Vec2 last = slots[std::min(count, slots.size()) - 1]->worldPosition();
    const Size slot = slots.front()->size();
    return {first.x - slot.width / 2, first.y - slot.height / 2, last.x - first.x + slot.width, slot.height};
}

Rect HintTutorial::besideFirstSlot() const {
    // Level 2's tooltip points at the first letter alone; these point on from it, into the rest of the word.
    Rect room = slotsBounds(1);
    room.x += kPastFirstSlot * room.width;
    return room;
}

void HintTutorial::storeGivenHint() const {
    if (hintGiven)
        gameScene->persistHintCountForWordsAndNextHintIndex(0, hintType == HintType::WordAndLocation);
}

void HintTutorial::closeTutorial() {
    if (isClosing())
        return;
    storeGivenHint();
    // Switching it off drops a finger that is on it, which was promised a free hint and would now buy one.
    hintButton()->setEnabled(false);
    hintButton()->setEnabled(true);
    TutorialViewGameScene::closeTutorial();
}
