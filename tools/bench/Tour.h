#pragma once

#include "harness/GameHarness.h"

namespace bench {

/// The game at the bench's size, and the ways through its heaviest screens. Each leg throws when the game doesn't
/// follow it.
class Tour : public GameHarness {
public:
    /// Runs until a returning player's start screen takes input.
    Tour();

    /// While this is set, it is handed each step of the game to carry out.
    std::function<void(const std::function<void()>& step)> aroundStep;
    /// Returns when the frame is completely drawn.
    void drawFrame();

    /// In this order, from the start screen and back to it.
    void openPackList();
    void flingPackList();
    void closePackList();

    /// The last level of the first pack of 7 x 7, with all before it solved.
    void openLargestLevel();
    /// These start and end on a level that takes swipes.
    void openAndCloseStore();
    void throwConfetti();
    void visitOtherOverlays();
    /// Returns as the finger leaves the last word.
    void solveLevel();
    /// Through whichever celebration follows a solved level, until the next takes swipes.
    void celebrate();

private:
    void advance() override;
    void backToBoard();
};

} // namespace bench
