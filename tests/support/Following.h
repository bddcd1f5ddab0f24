#pragma once

#include "harness/Harness.h"

class TutorialView;

/// Going through the first-run tutorials as a new player would: by watching the hand, and touching only where it
/// points.
namespace following {

/// The running screen's tutorial; null when it has none.
TutorialView* tutorial(const Harness& game);

/// Runs until the hand is in full view. False when it doesn't come.
bool awaitHand(Harness& game, float seconds = 30);
/// Waits for the hand and watches it. Then taps where it points, or swipes as it did, and returns as the finger lifts.
bool followHand(Harness& game);
/// From the start screen until the word of the last tutorial level is found.
bool completeTutorial(Harness& game);

} // namespace following
