#pragma once

#include "puzzles/Board.h"
#include "puzzles/Catalogue.h"
#include "puzzles/Random.h"
#include "puzzles/UnwantedWords.h"
#include "puzzles/WordList.h"
#include "puzzles/WordPool.h"

#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace puzzles {

struct Level {
    /// Row by row from the top left.
    std::string grid;
    /// In the order of their clues, which is an order that solves the level.
    std::vector<Word> words;
};

/// Makes the levels of one language, pack after pack.
///
/// A level's paths are planned first, on blank tiles. Words are then laid along them from the last to the first,
/// so each is chosen in view of the very board on which the player will look for it. That lets every word be
/// fair: no other listed word answers its clue there, and no way of tracing it spoils the words after it.
///
/// The player may find the words in any order, though, and trace each along any path that spells it. So a level is
/// kept only when every board that play can reach shows no unwanted word outside an answer.
class LevelMaker {
public:
    /// `language` is the code of the list's language, whose readers the boards are made for.
    LevelMaker(const WordList& list, std::string_view language, std::uint32_t seed);

    /// Nothing when the list has too few words for it. The first pack opens with the tutorial's levels.
    std::optional<std::vector<Level>> makePack(const PackPlan& pack);
    /// How many different boards the player can reach in the levels made so far, the tutorial's aside.
    std::size_t reachableBoards() const { return boardCount; }

private:
    struct Draft {
        Board board;
        std::vector<const Word*> words;
        /// A tag in each cell for the answer and the place in it of the tile that stands there. It is a board of
        /// its own, so that the tags move with the tiles as the letters do.
        Board owners;
    };

    std::vector<Level> makeTutorial();
    std::optional<Level> makeLevel(const PackPlan& pack);
    std::optional<std::vector<int>> chooseLengths(const PackPlan& pack, std::span<const int> demand);
    std::optional<Draft> layWords(int gridSize, const std::vector<Path>& paths) const;
    bool repeatsClue(const Word& word, const Draft& draft) const;
    bool isFair(const Word& word, const Board& before, const Board& after) const;
    /// `toFind` has a bit for each answer still to find; the tiles of the others read as no answer's.
    bool isDecent(const Board& board, const Board& owners, unsigned toFind) const;
    /// The number of boards that the player can reach, or nothing when one of them is not decent.
    std::optional<std::size_t> readEveryBoard(const Draft& draft) const;
    bool isWorthPlaying(const Draft& draft, int gridSize) const;
    Level accept(const Draft& draft);

    const WordList& list;
    UnwantedWords unwanted;
    Random random;
    WordPool pool;
    /// The words by all that the player is told of them: category and length.
    std::map<std::pair<std::string, int>, std::vector<const Word*>> wordsByClue;
    std::set<Letters> grids;
    std::vector<const Word*> previousWords;
    std::size_t boardCount = 0;
};

} // namespace puzzles
