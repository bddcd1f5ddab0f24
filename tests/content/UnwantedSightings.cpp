#include "UnwantedSightings.h"

#include <bit>
#include <cstdint>
#include <sstream>
#include <unordered_set>

namespace content {
namespace {

/// Past this many ways of tracing the words in their order, a level counts as unreadable.
constexpr int kMostReadings = 1 << 12;

/// The tiles still on the board, a bit for each by its cell at the start, column by column from the bottom. Tiles
/// never leave their column nor pass each other, so these alone fix where each stands.
using Tiles = std::uint64_t;
/// A bit for each word still to find, by its place in the level.
using Words = std::uint32_t;

struct Owner {
    int word = puzzles::SeenTile::kNoAnswer;
    int place = 0;
};

std::string spell(const std::u32string& letters) {
    std::string text;
    for (const char32_t letter : letters) {
        // Enough of UTF-8 for the capitals of the eight languages.
        if (letter < 0x80) {
            text += static_cast<char>(letter);
        } else {
            text += static_cast<char>(0xC0 | letter >> 6);
            text += static_cast<char>(0x80 | (letter & 0x3F));
        }
    }
    return text;
}

class Reader {
public:
    Reader(const Level& level, int size, const puzzles::UnwantedWords& rule) : level(level), size(size), rule(rule) {
        // The grid text lists the rows from the top.
        for (int column = 0; column < size; ++column)
            for (int row = 0; row < size; ++row)
                letters.push_back(level.grid[(size - 1 - row) * size + column]);
        owners.resize(letters.size());
    }

    std::optional<std::string> read() {
        if (std::ssize(level.grid) != size * size || std::ssize(level.words) + size * size > 64)
            return "is no board of " + std::to_string(size) + " by " + std::to_string(size);
        followClues(0, (Tiles{1} << (size * size)) - 1);
        if (clean)
            return std::nullopt;
        if (readings >= kMostReadings)
            return "has too many ways to trace its words";
        return firstProblem.value_or("cannot be solved in its clues' order");
    }

private:
    /// Where each tile stands: the tile's number, or -1 for a cell without one.
    struct Layout {
        std::array<std::array<int, puzzles::SeenBoard::kLargest>, puzzles::SeenBoard::kLargest> cells;
    };

    Layout layOut(Tiles tiles) const {
        Layout layout;
        for (auto& column : layout.cells)
            column.fill(-1);
        for (int column = 0; column < size; ++column)
            for (int start = 0, row = 0; start < size; ++start)
                if ((tiles >> (column * size + start) & 1) != 0)
                    layout.cells[column][row++] = column * size + start;
        return layout;
    }

    /// Calls `use` with each swipe that spells the word, as the tiles in their order.
    template <typename Use>
    void swipe(const Layout& layout, const std::u32string& word, Use&& use) const {
        std::vector<int> path;
        const auto extend = [&](auto& self, int column, int row, Tiles taken) -> void {
            if (column < 0 || row < 0 || column >= size || row >= size)
                return;
            const int tile = layout.cells[column][row];
            if (tile < 0 || (taken >> tile & 1) != 0 || letters[tile] != word[path.size()])
                return;
            path.push_back(tile);
            if (path.size() == word.size()) {
                use(path, taken | Tiles{1} << tile);
            } else {
                for (int dc = -1; dc <= 1; ++dc)
                    for (int dr = -1; dr <= 1; ++dr)
                        if (dc != 0 || dr != 0)
                            self(self, column + dc, row + dr, taken | Tiles{1} << tile);
            }
            path.pop_back();
        };
        for (int column = 0; column < size; ++column)
            for (int row = 0; row < size; ++row)
                extend(extend, column, row, 0);
    }

    /// Finds the words in their order, in every way, and gives each tile its owner on the way.
    void followClues(std::size_t word, Tiles tiles) {
        if (clean || readings >= kMostReadings)
            return;
        if (word == level.words.size()) {
            ++readings;
            clean = readEveryBoard();
            return;
        }
        swipe(layOut(tiles), level.words[word].letters, [&](const std::vector<int>& path, Tiles taken) {
            for (int place = 0; const int tile : path)
                owners[tile] = {static_cast<int>(word), place++};
            followClues(word + 1, tiles & ~taken);
        });
    }

    /// Whether no board that the player can reach with these owners shows an unwanted word.
    bool readEveryBoard() {
        const auto key = [&](Tiles tiles, Words toFind) { return tiles | Tiles{toFind} << (size * size); };
        const Words everyWord = (Words{1} << level.words.size()) - 1;
        std::vector<std::pair<Tiles, Words>> open{{(Tiles{1} << (size * size)) - 1, everyWord}};
        std::unordered_set<Tiles> seen{key(open.front().first, everyWord)};
        while (!open.empty()) {
            const Tiles tiles = open.back().first;
            const Words toFind = open.back().second;
            open.pop_back();
            const Layout layout = layOut(tiles);
            if (const auto sighting = rule.findOn(seenBoard(layout, toFind))) {
                if (!firstProblem)
                    firstProblem = describe(*sighting, toFind);
                return false;
            }
            for (std::size_t word = 0; word < level.words.size(); ++word) {
                if ((toFind >> word & 1) == 0)
                    continue;
                swipe(layout, level.words[word].letters, [&](const std::vector<int>&, Tiles taken) {
                    const Words rest = toFind & ~(Words{1} << word);
                    if (seen.insert(key(tiles & ~taken, rest)).second)
                        open.emplace_back(tiles & ~taken, rest);
                });
            }
        }
        return true;
    }

    puzzles::SeenBoard seenBoard(const Layout& layout, Words toFind) const {
        puzzles::SeenBoard board(size);
        for (int column = 0; column < size; ++column) {
            for (int row = 0; row < size && layout.cells[column][row] >= 0; ++row) {
                const int tile = layout.cells[column][row];
                const Owner owner = owners[tile];
                const bool stillToFind = owner.word >= 0 && (toFind >> owner.word & 1) != 0;
                board.at(column, row) = {letters[tile], stillToFind ? owner.word : puzzles::SeenTile::kNoAnswer,
                                         owner.place};
            }
        }
        return board;
    }

    std::string describe(const puzzles::Sighting& sighting, Words toFind) const {
        std::ostringstream text;
        text << "shows " << spell(sighting.word) << " from column " << sighting.column << ", row " << sighting.row
             << " by steps of (" << sighting.columnStep << ", " << sighting.rowStep << ")";
        const char* joint = " once these are found: ";
        for (std::size_t word = 0; word < level.words.size(); ++word) {
            if ((toFind >> word & 1) == 0) {
                text << joint << level.words[word].text;
                joint = ", ";
            }
        }
        if (std::popcount(toFind) == std::ssize(level.words))
            text << " at the start";
        return text.str();
    }

    const Level& level;
    int size;
    const puzzles::UnwantedWords& rule;
    std::u32string letters;
    std::vector<Owner> owners;
    std::optional<std::string> firstProblem;
    int readings = 0;
    bool clean = false;
};

} // namespace

std::optional<std::string> firstUnwantedSighting(const Level& level, int size, const puzzles::UnwantedWords& rule) {
    return Reader(level, size, rule).read();
}

} // namespace content
