#pragma once

#include <array>

namespace puzzles {

/// A tile as the rule on unwanted words sees it: its letter as a Unicode character, and the answer that it belongs to
/// with its place in that answer's letters.
struct SeenTile {
    char32_t letter = 0;
    int answer = kNoAnswer;
    int place = 0;

    static constexpr int kNoAnswer = -1;
};

/// A board as the player sees it at one moment, by column from the left and row from the bottom. A cell without a
/// tile has the letter 0.
class SeenBoard {
public:
    static constexpr int kLargest = 7;

    explicit SeenBoard(int size) : size(size) {}

    int edge() const { return size; }
    SeenTile& at(int column, int row) { return tiles[column * kLargest + row]; }
    /// The tile in that cell; null outside the board and where no tile stands.
    const SeenTile* find(int column, int row) const;

private:
    int size;
    std::array<SeenTile, kLargest * kLargest> tiles{};
};

} // namespace puzzles
