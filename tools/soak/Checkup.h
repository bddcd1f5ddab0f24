#pragma once

#include "WatchedGame.h"

/// A game can be stuck with its input on. Each of these starts from wherever the game stands, with no finger down,
/// and throws when it doesn't get where a player would expect to.
namespace soak {

/// Right words still finish a level.
void checkLevelsCanBeFinished(WatchedGame& game);
/// The back key closes all that is open. Then all coins have been paid, the board is in order, and each button that
/// should open something does.
void checkScreenComesToRest(WatchedGame& game);
/// The back key leads to the home screen, which comes to rest.
void checkBackLeadsHome(WatchedGame& game);

} // namespace soak
