/*
 * Searches a board for listed words by walking a letter tree along straight lines. The constructor
 * builds the tree with accents folded by `plain`, and `follow` folds the board's letters in the
 * same way, so both sides compare alike. `findOn` tries every cell and direction, `findAlong`
 * walks one line, and `isPartOfOneAnswer` decides whether a match is allowed.
 */
#include "puzzles/UnwantedWords.h"

#include "core/ShippedLanguages.h"

#include <algorithm>
#include <array>

namespace puzzles {
namespace {

struct Step {
    int columns;
    int rows;
};

/// Each line both ways: rows, columns, the falling and the rising diagonals.
constexpr std::array<Step, 8> kSteps{{{1, 0}, {-1, 0}, {0, -1}, {0, 1}, {1, -1}, {-1, 1}, {-1, -1}, {1, 1}}};

/// Left to right, top down and down either diagonal: the way that a line is read. The other four read it back.
bool isReadingWay(int columnStep, int rowStep) {
    // Rows count from the bottom, so a row step of -1 goes down.
    return rowStep == -1 || (rowStep == 0 && columnStep == 1);
}

} // namespace

UnwantedWords::UnwantedWords(std::string_view language, const std::vector<std::u32string>& listed) : words(listed) {
    // For a language not found here both strings stay empty, and each letter matches only itself.
    if (const ShippedLanguage* shipped = findShippedLanguage(language)) {
        accented = shipped->accented;
        plainLetters = shipped->plain;
    }
    for (int index = 0; index < std::ssize(words); ++index) {
        int node = 0;
        for (const char32_t letter : words[index]) {
            int child = follow(node, letter);
            if (child < 0) {
                child = static_cast<int>(tree.size());
                // The link is added before the tree grows, since growing may move the nodes. After
                // "car" and "cat", nodes 1 and 2 are shared, and 3 and 4 hold the two endings.
                tree[node].next.emplace_back(plain(letter), child);
                tree.emplace_back();
            }
            node = child;
        }
        tree[node].word = index;
    }
}

char32_t UnwantedWords::plain(char32_t letter) const {
    const auto place = accented.find(letter);
    return place == std::u32string_view::npos ? letter : plainLetters[place];
}

int UnwantedWords::follow(int node, char32_t letter) const {
    const auto& next = tree[node].next;
    const auto child = std::ranges::find(next, plain(letter), &std::pair<char32_t, int>::first);
    return child == next.end() ? -1 : child->second;
}

std::optional<Sighting> UnwantedWords::findOn(const SeenBoard& board) const {
    for (int column = 0; column < board.edge(); ++column)
        for (int row = 0; row < board.edge(); ++row)
            for (const Step step : kSteps)
                if (auto sighting = findAlong(board, {U"", column, row, step.columns, step.rows}))
                    return sighting;
    return std::nullopt;
}

std::optional<Sighting> UnwantedWords::findAlong(const SeenBoard& board, const Sighting& line) const {
    int node = 0;
    for (int k = 0; node >= 0; ++k) {
        // Checked before the next tile is read, when k letters have matched. An allowed match does
        // not end the walk, because a longer word may run on from it into another answer.
        if (tree[node].word >= 0) {
            const Sighting sighting{words[tree[node].word], line.column, line.row, line.columnStep, line.rowStep};
            if (!isPartOfOneAnswer(board, sighting))
                return sighting;
        }
        const SeenTile* tile = board.find(line.column + k * line.columnStep, line.row + k * line.rowStep);
        node = tile == nullptr ? -1 : follow(node, tile->letter);
    }
    return std::nullopt;
}

bool UnwantedWords::isPartOfOneAnswer(const SeenBoard& board, const Sighting& sighting) const {
    const SeenTile& first = *board.find(sighting.column, sighting.row);
    // A word of one letter is never excused, and may have no second tile to look at. The other
    // lookups cannot be null, because `findAlong` has just walked these tiles.
    if (first.answer == SeenTile::kNoAnswer || sighting.word.size() < 2)
        return false;
    const SeenTile& second = *board.find(sighting.column + sighting.columnStep, sighting.row + sighting.rowStep);
    // Places 3, 2, 1 give -1, which passes when read right to left but not left to right.
    const int direction = second.place - first.place;
    const bool mayGoBack = !isReadingWay(sighting.columnStep, sighting.rowStep);
    if (direction != 1 && !(mayGoBack && direction == -1))
        return false;
    for (int k = 1; k < std::ssize(sighting.word); ++k) {
        const SeenTile& tile =
            *board.find(sighting.column + k * sighting.columnStep, sighting.row + k * sighting.rowStep);
        if (tile.answer != first.answer || tile.place != first.place + k * direction)
            return false;
    }
    return true;
}

} // namespace puzzles
