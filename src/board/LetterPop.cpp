/*
 * Plays the reveal as two separate sequences, one on the slot and one on the tile, which only
 * their shared times keep in step.
 */
#include "board/LetterPop.h"

#include "board/LetterBox.h"
#include "board/LetterButton.h"

using namespace engine;

namespace {

constexpr float kOvershoot = 1.1012f;
constexpr float kSwellTime = 0.14f;
constexpr float kShrinkTime = 0.231f;
constexpr float kPopTime = 0.1862f;
constexpr float kSettleTime = 0.14f;
constexpr float kSlotHold = 0.033f;
constexpr float kTileHold = 0.0231f;

} // namespace

void animateLetter(LetterButton* tile, LetterBox* box, float wait, const LetterPopHooks& hooks) {
    const float boxScale = box->scale();
    box->run(sequence(delay(wait), scaleTo(kSwellTime, boxScale * kOvershoot, Ease::CubicOut),
                      scaleTo(kShrinkTime, 0, Ease::CubicIn), scaleTo(kPopTime, boxScale * kOvershoot, Ease::CubicOut),
                      delay(kSlotHold), scaleTo(kSettleTime, boxScale, Ease::CubicOut)));

    // Read before the scale is set to 0, because the peak and the final scale both derive from it.
    const float tileScale = tile->scale();
    tile->setScale(0);
    // With no wait the tile starts at 0.14 + 0.231 = 0.371 s, just as the slot has shrunk to 0,
    // and both peak at 0.5572 s.
    tile->run(sequence(delay(wait + kSwellTime + kShrinkTime),
                       scaleTo(kPopTime, tileScale * kOvershoot, Ease::CubicOut), after(kTileHold, hooks.atPeak),
                       scaleTo(kSettleTime, tileScale, Ease::CubicOut), call(hooks.done)));
}
