#pragma once

#include "harness/GameHarness.h"

class CustomListView;
class ListItem;

/// Ways from the start screen into a level by touches alone, with no tutorial or dialog in the way. Packs and levels
/// are counted from 0. Each step waits until its transition is over, and is false when it didn't come about.

/// From the home screen.
bool openLevelSelection(GameHarness& game);
/// From the list of packs.
bool openPack(GameHarness& game, int pack);
/// From a pack's list of levels, until the play screen takes input.
bool startLevel(GameHarness& game, int level);
/// All three.
bool enterLevel(GameHarness& game, int pack = 0, int level = 0);

/// Drags the list until the row is wholly in sight and at rest. Null when there is no such row.
ListItem* scrollToRow(GameHarness& game, CustomListView* list, int row);

/// Marks all levels before that one as solved in the database, in every language. A launch must have made it.
void solveLevelsBefore(GameHarness& game, int pack, int level = 0);
