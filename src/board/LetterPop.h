#pragma once

#include <functional>

class LetterBox;
class LetterButton;

/// The moments of a pop that a caller can act on. Both run as actions of the tile.
struct LetterPopHooks {
    std::function<void()> atPeak = {}; ///< the tile is at its largest and covers the slot
    std::function<void()> done = {};
};

/// Reveals a hint letter: after `wait` seconds the slot swells and shrinks away, and pops up again with the tile on
/// it. The tile is at scale 0 until then.
void animateLetter(LetterButton* tile, LetterBox* box, float wait, const LetterPopHooks& hooks = {});
