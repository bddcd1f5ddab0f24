#pragma once

#include "core/Records.h"
#include "harness/GameHarness.h"
#include "scenes/play/GameScene.h"

/// Playing a level by touches, as a player would. A play screen must be running, except for the first three.
namespace playing {

/// The running play screen; null when another screen is up.
GameScene* screen(const Harness& game);
/// Selects a level, both counted from 1, and pushes the play screen. Launches a returning player's blank game first
/// unless one is running. The board has yet to fly in.
GameScene* pushLevel(GameHarness& game, int pack, int level);
/// The same, and runs until the board takes swipes. Throws when it never does.
GameScene* openLevel(GameHarness& game, int pack, int level);

/// Input is on and the board would take a swipe; a dialog may lie over it.
bool takesSwipes(const Harness& game);
bool awaitBoard(Harness& game, float seconds = 20);

/// Puts the finger down and draws it over the cells, a step for each. Returns where it is.
engine::Vec2 trace(Harness& game, const LetterPath& path);
/// Traces and lifts the finger.
void swipe(Harness& game, const LetterPath& path);
/// Along the word's first path. False, and nothing is touched, when it has none.
bool swipeWord(Harness& game, const std::string& word);
/// Waits for the board and swipes the active word.
bool findActiveWord(Harness& game);
/// Finds the remaining words in their order, and returns as the finger leaves the last.
bool solveLevel(Harness& game);

void pressHint(Harness& game, HintType type);
void pressUndo(Harness& game);

/// The letters on the board, row by row from the top left, with "." for an empty cell.
std::string boardText(const Harness& game);
/// The letters that a word's slots show, with "_" for an empty slot.
std::string slotText(const Harness& game, std::size_t word);

} // namespace playing
