#pragma once

#include <string>
#include <utility>
#include <vector>

class LetterButton;

/// The (column, row) cells that spell a word on the board, rows counted from the bottom.
using LetterPath = std::vector<std::pair<int, int>>;

/// One word of a level: what the database knows of it, and its state in the current play.
struct Word {
    int id = 0;
    std::string word = {};
    std::string category = {}; ///< the clue
    int solved = 0;            ///< was found at some time
    bool foundInPlay = false;
    bool stillToFind = true;
    /// Tiles of the board on screen: those that flew into the word's slots, and those that then fell.
    std::vector<LetterButton*> foundTiles = {};
    std::vector<LetterButton*> collapsedTiles = {};
    int hintCount = 0;    ///< letters revealed from the start of the word
    bool locHint = false; ///< its place on the board was revealed
    std::vector<LetterPath> letterPaths = {};
    int row = 0; ///< in the word boxes
};

/// One level of a pack.
struct SubCategoryItem {
    int id = 0;
    int level = 0; ///< from 1 within its pack
    int solved = 0;
    std::string gridText = {}; ///< row by row from the top left
    int nextHintWordIndex = 0;
    std::string rows = {}; ///< each word's row in the word boxes, with "#" between them
};

/// One pack of levels.
struct MainCategoryItem {
    int id = 0;
    std::string label = {};
    std::string flag = {}; ///< the frame of its icon
    int gridSize = 0;
    int viewOrder = 0;
    int total = 0;
    int completed = 0;
    std::string color = {};

    bool isComplete() const { return completed >= total; }
};

/// One language.
struct Locale {
    int id = 0; ///< 0 for none
    std::string code = {};
    std::string flag = {};
    std::string logo = {};
};
