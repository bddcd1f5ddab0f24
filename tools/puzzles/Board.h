#pragma once

#include "puzzles/WordList.h"

#include <array>
#include <vector>

namespace puzzles {

/// A cell of a board, as `Board::cellAt` gives it.
using Cell = int;
/// Neighbouring cells in the order in which they are swiped.
using Path = std::vector<Cell>;

/// A square board whose letters rest on the bottom row. Columns count from the left, rows from the bottom.
class Board {
    /// The largest board has a border of empty cells, so that a step never needs a bounds check.
    static constexpr int kStride = 7 + 2;

public:
    /// What to add to a cell to reach each neighbour.
    static constexpr std::array<int, 8> kSteps{-1,           1,           -kStride,   kStride, -kStride - 1,
                                               -kStride + 1, kStride - 1, kStride + 1};

    static constexpr Cell cellAt(int column, int row) { return (column + 1) * kStride + row + 1; }
    static constexpr bool isDiagonal(int step) { return step != 1 && step != -1 && step % kStride != 0; }

    explicit Board(int size) : size(size) {}
    int edge() const { return size; }
    /// A board with the same letter in every cell, for planning paths before the words are known.
    static Board blank(int size);

    bool holds(Cell cell) const { return cells[cell] != kEmpty; }
    char letterAt(Cell cell) const { return cells[cell]; }
    std::vector<Cell> tiles() const;
    /// Whether an empty column parts the tiles. Tiles never move sideways, so such a gap never closes.
    bool isSplit() const;
    /// The letters of a full board, row by row from the top left.
    Letters text() const;

    /// The board after the tiles of `path` have left and those above them have fallen.
    Board without(const Path& path) const;
    /// The reverse of `without`: the board on which `letters` lie along `path`, under the tiles they lift.
    Board with(const Path& path, const Letters& letters) const;

    /// Every path that spells `letters`.
    std::vector<Path> trace(const Letters& letters) const;

    bool operator==(const Board&) const = default;

private:
    static constexpr char kEmpty = 0;

    void follow(Cell cell, const Letters& letters, Path& path, std::vector<Path>& found) const;

    int size;
    std::array<char, kStride * kStride> cells{};
};

} // namespace puzzles
