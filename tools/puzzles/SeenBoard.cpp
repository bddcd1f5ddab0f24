/*
 * Looks up tiles, checking the edges first, so that a line may be followed off the board.
 */
#include "puzzles/SeenBoard.h"

namespace puzzles {

const SeenTile* SeenBoard::find(int column, int row) const {
    if (column < 0 || row < 0 || column >= size || row >= size)
        return nullptr;
    const SeenTile& tile = tiles[column * kLargest + row];
    return tile.letter == 0 ? nullptr : &tile;
}

} // namespace puzzles
