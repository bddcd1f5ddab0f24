#pragma once

#include <string>
#include <vector>

namespace puzzles {

/// How a level's words are broken into rows of answer slots under the board.
class SlotRows {
public:
    /// The breaks that give words of these lengths the largest slots, on phones and tablets taken together.
    static SlotRows balance(const std::vector<int>& lengths);

    /// A number that only this arrangement has.
    int id() const { return static_cast<int>(breaks | 1u << (wordCount - 1)); }
    /// Each word's row, as the game reads it: "0#0#1".
    std::string text() const;

private:
    SlotRows(std::size_t wordCount, unsigned breaks) : wordCount(wordCount), breaks(breaks) {}

    bool startsRow(std::size_t word) const { return word == 0 || (breaks >> (word - 1) & 1) != 0; }

    std::size_t wordCount;
    /// Bit i is set when a row ends after word i.
    unsigned breaks;
};

} // namespace puzzles
