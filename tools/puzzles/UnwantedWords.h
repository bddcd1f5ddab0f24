#pragma once

#include "puzzles/SeenBoard.h"

#include <optional>
#include <string>
#include <string_view>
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
/// A letter with an accent counts as the plain letter where the language's readers take it for the same one, so
/// that an entry also catches the word spelt without its accents, and the plain entry the word spelt with them. What
/// each language takes for the same letter is in `kPlainLetters`; a letter of its own, such as the Spanish Ñ, the
/// German umlauts or the Turkish I, İ, Ç, Ğ, Ö, Ş and Ü, is never taken for another.
class UnwantedWords {
public:
    /// `language` is the code of the language whose boards are read, such as "fr".
    UnwantedWords(std::string_view language, const std::vector<std::u32string>& listed);

    /// The first place where `board` shows a listed word outside an answer; nothing when it is clean.
    std::optional<Sighting> findOn(const SeenBoard& board) const;

private:
    /// A node of the tree of the listed words, letter by letter.
    struct Node {
        std::vector<std::pair<char32_t, int>> next;
        /// The listed word that ends here, if one does.
        int word = -1;
    };

    char32_t plain(char32_t letter) const;
    int follow(int node, char32_t letter) const;
    /// The first listed word that starts the line from its first tile outside an answer; `line` has no word yet.
    std::optional<Sighting> findAlong(const SeenBoard& board, const Sighting& line) const;
    bool isPartOfOneAnswer(const SeenBoard& board, const Sighting& sighting) const;

    /// The language's letters with an accent, and at the same place in `plainLetters` the letter that each reads as.
    std::u32string_view accented;
    std::u32string_view plainLetters;
    std::vector<std::u32string> words;
    std::vector<Node> tree{Node{}};
};

} // namespace puzzles
