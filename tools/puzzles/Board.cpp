#include "puzzles/Board.h"

#include <algorithm>

namespace puzzles {

Board Board::blank(int size) {
    Board board(size);
    for (int column = 0; column < size; ++column)
        std::fill_n(&board.cells[cellAt(column, 0)], size, 1);
    return board;
}

std::vector<Cell> Board::tiles() const {
    std::vector<Cell> result;
    for (int column = 0; column < size; ++column)
        for (Cell cell = cellAt(column, 0); holds(cell); ++cell)
            result.push_back(cell);
    return result;
}

bool Board::isSplit() const {
    int groups = 0;
    for (int column = 0; column < size; ++column)
        groups += holds(cellAt(column, 0)) && !holds(cellAt(column - 1, 0));
    return groups > 1;
}

Letters Board::text() const {
    Letters letters;
    for (int row = size - 1; row >= 0; --row)
        for (int column = 0; column < size; ++column)
            letters += cells[cellAt(column, row)];
    return letters;
}

Board Board::without(const Path& path) const {
    Board holed = *this;
    for (const Cell cell : path)
        holed.cells[cell] = kEmpty;

    Board fallen(size);
    for (int column = 0; column < size; ++column)
        std::remove_copy(&holed.cells[cellAt(column, 0)], &holed.cells[cellAt(column, size)],
                         &fallen.cells[cellAt(column, 0)], kEmpty);
    return fallen;
}

Board Board::with(const Path& path, const Letters& letters) const {
    Board lifted(size);
    for (std::size_t i = 0; i < path.size(); ++i)
        lifted.cells[path[i]] = letters[i];

    for (int column = 0; column < size; ++column) {
        Cell source = cellAt(column, 0);
        for (Cell cell = source; holds(source); ++cell)
            if (!lifted.holds(cell))
                lifted.cells[cell] = cells[source++];
    }
    return lifted;
}

std::vector<Path> Board::trace(const Letters& letters) const {
    std::vector<Path> found;
    Path path;
    for (Cell cell = cellAt(0, 0); cell < cellAt(size, 0); ++cell)
        follow(cell, letters, path, found);
    return found;
}

void Board::follow(Cell cell, const Letters& letters, Path& path, std::vector<Path>& found) const {
    if (cells[cell] != letters[path.size()] || std::ranges::count(path, cell) > 0)
        return;
    path.push_back(cell);
    if (path.size() == letters.size())
        found.push_back(path);
    else
        for (const int step : kSteps)
            follow(cell + step, letters, path, found);
    path.pop_back();
}

} // namespace puzzles
