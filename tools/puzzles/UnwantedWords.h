#pragma once

#include "puzzles/SeenBoard.h"

#include <optional>
#include <string>
#include <vector>

namespace puzzles {

/// Where a board shows an unwanted word: its first tile and the step to the next, in columns and rows.
struct Sighting {
    std::u32string word;
    int column;
    int row;
    int columnStep;
    int rowStep;
};

/// The one rule that keeps rude words off the boards, for the generator that deals the levels and for the test that
/// reads them back.
///
/// A player's eye runs along every straight line: rows, columns and both diagonals, each either way, since swipes
/// go in all eight directions. A listed word may show along such a line only as a part of one answer that the
/// player is still to find: all its tiles belong to that answer and follow each other in it, forwards or
/// backwards. There it is clearly a piece of the word to find. Anywhere else (across two answers, or out of an
/// answer's tiles in another order) it reads as the word itself.
class UnwantedWords {
public:
    explicit UnwantedWords(std::vector<std::u32string> words) : words(std::move(words)) {}

    /// The first place where `board` shows a listed word outside an answer; nothing when it is clean.
    std::optional<Sighting> findOn(const SeenBoard& board) const;

private:
    bool isPartOfOneAnswer(const SeenBoard& board, const Sighting& sighting) const;

    std::vector<std::u32string> words;
};

} // namespace puzzles
