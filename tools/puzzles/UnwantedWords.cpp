#include "puzzles/UnwantedWords.h"

#include <array>

namespace puzzles {
namespace {

struct Step {
    int columns;
    int rows;
};

/// Each line both ways: rows, columns, the rising and the falling diagonals.
constexpr std::array<Step, 8> kReadingSteps{{{1, 0}, {-1, 0}, {0, 1}, {0, -1}, {1, 1}, {-1, -1}, {1, -1}, {-1, 1}}};

} // namespace

std::optional<Sighting> UnwantedWords::findOn(const SeenBoard& board) const {
    const auto reads = [&](const std::u32string& word, const Sighting& at) {
        for (std::size_t i = 0; i < word.size(); ++i) {
            const int k = static_cast<int>(i);
            const SeenTile* tile = board.find(at.column + k * at.columnStep, at.row + k * at.rowStep);
            if (tile == nullptr || tile->letter != word[i])
                return false;
        }
        return true;
    };
    for (int column = 0; column < board.edge(); ++column) {
        for (int row = 0; row < board.edge(); ++row) {
            for (const Step step : kReadingSteps) {
                for (const std::u32string& word : words) {
                    const Sighting sighting{word, column, row, step.columns, step.rows};
                    if (reads(word, sighting) && !isPartOfOneAnswer(board, sighting))
                        return sighting;
                }
            }
        }
    }
    return std::nullopt;
}

bool UnwantedWords::isPartOfOneAnswer(const SeenBoard& board, const Sighting& sighting) const {
    const SeenTile& first = *board.find(sighting.column, sighting.row);
    if (first.answer == SeenTile::kNoAnswer || sighting.word.size() < 2)
        return false;
    const SeenTile& second = *board.find(sighting.column + sighting.columnStep, sighting.row + sighting.rowStep);
    const int direction = second.place - first.place;
    if (direction != 1 && direction != -1)
        return false;
    for (int k = 1; k < static_cast<int>(sighting.word.size()); ++k) {
        const SeenTile& tile =
            *board.find(sighting.column + k * sighting.columnStep, sighting.row + k * sighting.rowStep);
        if (tile.answer != first.answer || tile.place != first.place + k * direction)
            return false;
    }
    return true;
}

} // namespace puzzles
