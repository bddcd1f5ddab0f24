#include "UnwantedSightings.h"

#include "Solver.h"

#include <map>
#include <sstream>

namespace content {
namespace {

/// A tile's mark on the board that follows the tiles in place of their letters. Above the space that `Stacks`
/// leaves where a tile has gone.
constexpr char32_t kFirstTileMark = 0x100;
/// Past this many ways of tracing the words, a level counts as unreadable.
constexpr int kMostReadings = 1 << 12;

class Reader {
public:
    Reader(const Level& level, int size, const puzzles::UnwantedWords& rule) : level(level), size(size), rule(rule) {}

    std::optional<std::string> read() {
        std::u32string marks;
        for (int i = 0; i < size * size; ++i)
            marks += kFirstTileMark + static_cast<char32_t>(i);
        follow(0, Stacks(level.grid, size), Stacks(marks, size));
        if (clean)
            return std::nullopt;
        if (readings >= kMostReadings)
            return "has too many ways to trace its words";
        return firstProblem.value_or("cannot be solved");
    }

private:
    struct Stage {
        Stacks letters;
        Stacks marks;
    };

    void follow(std::size_t word, const Stacks& letters, const Stacks& marks) {
        if (clean || readings >= kMostReadings)
            return;
        if (word == level.words.size()) {
            ++readings;
            judge();
            return;
        }
        stages.push_back({letters, marks});
        for (const Swipe& swipe : letters.swipesFor(level.words[word].letters)) {
            for (int place = 0; const Place tile : swipe)
                owners[marks.stacks()[tile.column][tile.row]] = {static_cast<int>(word), place++};
            follow(word + 1, letters.after(swipe), marks.after(swipe));
        }
        stages.pop_back();
    }

    /// Every tile has its owner now that the words are all found.
    void judge() {
        for (std::size_t word = 0; word < stages.size(); ++word) {
            const Stage& stage = stages[word];
            puzzles::SeenBoard board(size);
            for (int column = 0; column < size; ++column) {
                for (int row = 0; row < std::ssize(stage.letters.stacks()[column]); ++row) {
                    const auto [answer, place] = owners.at(stage.marks.stacks()[column][row]);
                    board.at(column, row) = {stage.letters.stacks()[column][row], answer, place};
                }
            }
            if (const auto sighting = rule.findOn(board)) {
                if (!firstProblem)
                    firstProblem = describe(*sighting, level.words[word].text);
                return;
            }
        }
        clean = true;
    }

    static std::string describe(const puzzles::Sighting& sighting, const std::string& nextWord) {
        std::string word;
        for (const char32_t letter : sighting.word) {
            // Enough of UTF-8 for the capitals of the eight languages.
            if (letter < 0x80) {
                word += static_cast<char>(letter);
            } else {
                word += static_cast<char>(0xC0 | letter >> 6);
                word += static_cast<char>(0x80 | (letter & 0x3F));
            }
        }
        std::ostringstream text;
        text << "shows " << word << " from column " << sighting.column << ", row " << sighting.row << " by steps of ("
             << sighting.columnStep << ", " << sighting.rowStep << ") before " << nextWord;
        return text.str();
    }

    const Level& level;
    int size;
    const puzzles::UnwantedWords& rule;
    std::vector<Stage> stages;
    std::map<char32_t, std::pair<int, int>> owners;
    std::optional<std::string> firstProblem;
    int readings = 0;
    bool clean = false;
};

} // namespace

std::optional<std::string> firstUnwantedSighting(const Level& level, int size, const puzzles::UnwantedWords& rule) {
    return Reader(level, size, rule).read();
}

} // namespace content
