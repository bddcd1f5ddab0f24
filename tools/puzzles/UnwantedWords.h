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
/// player is still to find: all its tiles belong to that answer and follow each other in it. Where the word reads
/// the way people read, left to right, top down or down a diagonal, they must follow each other in the answer's
/// own order: there the answer laid backwards reads as the word itself. Read right to left or upwards, the word
/// may also be the answer's letters backwards, since the answer then reads forwards the other way. Anywhere else
/// (across two answers, or out of an answer's tiles in another order) it reads as the word itself.
///
/// Ё and Е count as one letter, as Russian is mostly written without the dots.
class UnwantedWords {
public:
    explicit UnwantedWords(const std::vector<std::u32string>& listed);

    /// The first place where `board` shows a listed word outside an answer; nothing when it is clean.
    std::optional<Sighting> findOn(const SeenBoard& board) const;

private:
    /// A node of the tree of the listed words, letter by letter.
    struct Node {
        std::vector<std::pair<char32_t, int>> next;
        /// The listed word that ends here, if one does.
        int word = -1;
    };

    int follow(int node, char32_t letter) const;
    /// The first listed word that starts the line from its first tile outside an answer; `line` has no word yet.
    std::optional<Sighting> findAlong(const SeenBoard& board, const Sighting& line) const;
    bool isPartOfOneAnswer(const SeenBoard& board, const Sighting& sighting) const;

    std::vector<std::u32string> words;
    std::vector<Node> tree{Node{}};
};

} // namespace puzzles
